/*
 * Hands its object's position to the world's sound when enabled and again in each late update,
 * holding no state itself.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

void AudioListener::OnEnable() {
    Hear();
}

void AudioListener::LateUpdate() {
    Hear();
}

void AudioListener::Hear() {
    world().GetSystem<AudioSystem>().audio().SetListenerPosition(transform().Position());
}

}  // namespace engine

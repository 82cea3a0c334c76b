/*
 * Owns the run's Audio, feeding it frame time and pause changes once it exists; asking for it
 * before Open creates one with default options.
 */
#include "engine/audio/audio_system.h"

#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : System(world) {}

AudioSystem::~AudioSystem() = default;

Audio& AudioSystem::Open(Audio::Options options) {
    audio_.reset();  // the device is one per process: let it go before opening it again
    audio_ = std::make_unique<Audio>(std::move(options));
    // The world may already be paused, and a pause reported earlier had no Audio to reach.
    audio_->SetSuspended(world().Paused());
    return *audio_;
}

Audio& AudioSystem::audio() {
    if (!audio_) {
        spdlog::warn("sound used before it was opened: no clips can be found");
        Open({});
    }
    return *audio_;
}

void AudioSystem::LateUpdate() {
    if (audio_) audio_->Update(world().time().unscaledDeltaTime);
}

void AudioSystem::OnApplicationPause(bool paused) {
    if (audio_) audio_->SetSuspended(paused);
}

}  // namespace engine

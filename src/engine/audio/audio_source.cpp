/*
 * Forwards playback to a SoundSource made on first use, ignoring play requests while the component
 * is not active and enabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

SoundSource& AudioSource::Sound() const {
    if (!sound_) sound_ = std::make_unique<SoundSource>(world().GetSystem<AudioSystem>().audio());
    return *sound_;
}

void AudioSource::Play() {
    if (ActiveAndEnabled()) Sound().Play();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (ActiveAndEnabled()) Sound().PlayOneShot(clip, volumeScale);
}

void AudioSource::OnDisable() {
    // Tests the pointer instead of calling Sound(), which would create a source only to stop it.
    if (sound_) sound_->Stop();
}

void AudioSource::OnDestroy() {
    if (sound_) sound_->Stop();
}

}  // namespace engine

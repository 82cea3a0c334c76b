/*
 * Starts voices in Audio and keeps their ids, one for its own clip and a list for one-shots.
 * Voices are started with the same settings_, so a setter changes that object and then has Audio
 * refresh the voices. Calls into Audio are made only after audioLife_ reports it alive, which lets
 * a source be stopped or destroyed after its Audio is gone.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace engine {

SoundSource::SoundSource(Audio& audio) : audio_(audio), audioLife_(audio) {}

SoundSource::~SoundSource() {
    Stop();
}

template <class F>
void SoundSource::EachVoice(F&& f) {
    if (!audioLife_.Alive()) return;
    if (voice_.Valid()) f(voice_);
    for (VoiceId id : oneShots_) f(id);
}

void SoundSource::Refresh() {
    EachVoice([&](VoiceId id) { audio_.RefreshVoice(id); });
}

void SoundSource::Prune() {
    if (!audioLife_.Alive()) return;
    // Drops the ids of finished one-shots, which would otherwise pile up until Stop.
    std::erase_if(oneShots_, [&](VoiceId id) { return !audio_.VoiceActive(id); });
}

void SoundSource::SetVolume(float volume) {
    settings_->volume = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void SoundSource::SetMute(bool mute) {
    settings_->mute = mute;
    Refresh();
}

void SoundSource::SetOutputGroup(const MixerGroup* group) {
    settings_->group = group;
    Refresh();
}

void SoundSource::SetIgnoreListenerVolume(bool ignore) {
    settings_->ignoreListenerVolume = ignore;
    Refresh();
}

void SoundSource::SetIgnoreListenerPause(bool ignore) {
    settings_->ignoreListenerPause = ignore;
    Refresh();
}

void SoundSource::Play() {
    if (!audioLife_.Alive()) return;
    // Clears the pause first, since IsPlaying would stay false otherwise; paused one-shots resume
    // too.
    if (paused_) UnPause();
    audio_.StopVoice(voice_);
    voice_ = audio_.StartVoice(clip_, settings_, 1.0f, loop_, std::nullopt);
}

void SoundSource::Stop() {
    EachVoice([&](VoiceId id) { audio_.StopVoice(id); });
    // Runs even when Audio is gone, so no stale id is kept.
    voice_ = {};
    oneShots_.clear();
    paused_ = false;
}

void SoundSource::Pause() {
    paused_ = true;
    EachVoice([&](VoiceId id) { audio_.PauseVoice(id, true); });
}

void SoundSource::UnPause() {
    paused_ = false;
    EachVoice([&](VoiceId id) { audio_.PauseVoice(id, false); });
}

bool SoundSource::IsPlaying() const {
    if (paused_ || !audioLife_.Alive()) return false;
    if (audio_.VoiceActive(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](VoiceId id) { return audio_.VoiceActive(id); });
}

double SoundSource::Time() const {
    return !audioLife_.Alive() ? 0.0 : audio_.VoiceTime(voice_);
}

void SoundSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!audioLife_.Alive()) return;
    Prune();
    const VoiceId id = audio_.StartVoice(clip, settings_, volumeScale, false, std::nullopt);
    if (!id.Valid()) return;
    // A one-shot started during a pause is held at once and waits for UnPause with the others.
    if (paused_) audio_.PauseVoice(id, true);
    oneShots_.push_back(id);
}

}  // namespace engine

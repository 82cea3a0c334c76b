/*
 * Plays music and effects through two sources routed into one mixer, with the music source's mute
 * flag deciding whether effects may start. Awake builds the sources and looks up the mixer and its
 * snapshots, which the other methods then use. Effects pass through the clip cache to one shared
 * source, while the music is raised and lowered by moving the mixer between snapshots. Timed steps
 * run as routines that resume later and act on whatever state they then find.
 */
#include "core/sound/audio_manager.h"

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"

namespace {

const std::string kEnableSoundKey(Prefs::GamePrefs::EnableSound);
constexpr std::int32_t kSoundOn = 1;
constexpr std::int32_t kSoundOff = 0;

}  // namespace

void AudioManager::Awake() {
    Singleton::Awake();
    clips_.clear();

    engine::Object& sources = world().CreateObject(kSourcesObject, &object());
    sfxSource_ = &sources.Add<engine::AudioSource>();
    bgSource_ = &sources.Add<engine::AudioSource>();

    engine::Audio& audio = world().GetSystem<engine::AudioSystem>().audio();
    audioLife_ = engine::LifeWatch(audio);
    mixer_ = audio.Mixer(Paths::AudioPaths::MIXER);
    if (mixer_) {
        sfxSource_->SetOutputGroup(mixer_->FindGroup(Paths::AudioPaths::SFX_MIXER_GROUP));
        bgSource_->SetOutputGroup(mixer_->FindGroup(Paths::AudioPaths::BG_MIXER_GROUP));
        bgOn_ = mixer_->FindSnapshot(Paths::AudioPaths::BG_ON_SNAPSHOT);
        bgOff_ = mixer_->FindSnapshot(Paths::AudioPaths::BG_OFF_SNAPSHOT);
        bgFadeReduce_ = mixer_->FindSnapshot(Paths::AudioPaths::BG_FADE_REDUCE);
        if (!bgOn_ || !bgOff_ || !bgFadeReduce_)
            spdlog::warn("sound mixer {} lacks one of its snapshots", Paths::AudioPaths::MIXER);
    }

    bgSource_->SetLoop(true);
    bgSource_->SetVolume(kBgVolume);
    bgSource_->SetIgnoreListenerPause(true);
    bgSource_->SetIgnoreListenerVolume(true);
    // A missing key counts as sound on, and any stored value other than 1 mutes.
    bgSource_->SetMute(run_host::Preferences().GetInt(kEnableSoundKey, kSoundOn) != kSoundOn);
    // The mixer starts in the off snapshot without a fade, so the first PlayBgClip has silence to
    // rise from.
    TransitionTo(bgOff_, 0.0);
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetAudioClip(std::string_view path) {
    // The map's std::less<> lets a string_view be looked up without building a string. A hit may
    // hold null, for a path that was not found before.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    // The sound reports a clip it cannot find, once.
    std::shared_ptr<const engine::AudioClip> clip = world().GetSystem<engine::AudioSystem>().audio().Clip(path);
    if (!clip->Found()) clip.reset();
    clips_.emplace(std::string(path), clip);
    return clip;
}

bool AudioManager::Muted() const {
    // A missing source counts as muted, so effects are refused when there is nothing to read the
    // flag from.
    return !bgSource_ || bgSource_->Mute();
}

engine::AudioMixer* AudioManager::Mixer() const {
    // The raw pointer would dangle once the audio it came from is gone. TransitionTo asks here
    // first, which protects the snapshot pointers in the same way.
    return audioLife_.Alive() ? mixer_ : nullptr;
}

void AudioManager::TransitionTo(const engine::MixerSnapshot* snapshot, double seconds) {
    engine::AudioMixer* mixer = Mixer();
    if (mixer && snapshot) mixer->TransitionTo(*snapshot, seconds);
}

void AudioManager::PlayOnce(std::string_view path, float volume) {
    auto clip = GetAudioClip(path);
    if (!clip || !sfxSource_) return;
    // The volume belongs to the source, not to the one-shot, so setting it here would also change
    // a loop that is playing.
    if (!dontChangeVolume_) sfxSource_->SetVolume(volume);
    sfxSource_->PlayOneShot(clip);
}

void AudioManager::PlayClip(std::string_view path, float volume) {
    if (Muted()) return;
    PlayOnce(path, volume);
}

void AudioManager::PlayClipInLoop(std::string_view path, float volume, float playTime) {
    if (Muted() || !sfxSource_) return;
    sfxSource_->SetVolume(volume);
    dontChangeVolume_ = true;
    sfxSource_->SetClip(GetAudioClip(path));
    sfxSource_->SetLoop(true);
    sfxSource_->Play();
    StartRoutine(StopLoopAfter(playTime));
}

engine::Routine AudioManager::StopLoopAfter(double seconds) {
    co_await engine::RealSeconds(seconds);
    // The source is tested again because it may have gone during the wait.
    if (sfxSource_) {
        sfxSource_->Stop();
        sfxSource_->SetLoop(false);
    }
    dontChangeVolume_ = false;
}

void AudioManager::PlayLocalisedClip(std::string_view path, float volume, glm::vec3 position) {
    if (Muted()) return;
    if (auto clip = GetAudioClip(path))
        world().GetSystem<engine::AudioSystem>().audio().PlayClipAtPoint(clip, position, volume);
}

void AudioManager::PlayClipAndReduceBG(std::string_view path, float volume) {
    if (Muted()) return;
    TransitionTo(bgFadeReduce_, kReduceSeconds);
    PlayOnce(path, volume);
    const auto clip = GetAudioClip(path);
    // A 4 s clip holds the music down for 1 s, counted from this call, and with the default
    // fadeTime the return takes 0.24 s. A missing clip gives a hold of zero.
    const double length = clip ? clip->Length() : 0.0;
    StartRoutine(ReturnFromReduce(length * kReduceHoldShare));
}

engine::Routine AudioManager::ReturnFromReduce(double seconds) {
    co_await engine::RealSeconds(seconds);
    TransitionTo(bgOn_, fadeTime * kReduceReturnShare);
}

void AudioManager::PlayBgClip() {
    if (!bgSource_) return;
    bgSource_->SetClip(GetAudioClip(Paths::AudioPaths::BG_CLIP));
    // Playback starts even while muted, so that unmuting later needs only the flag and a snapshot.
    bgSource_->Play();
    TransitionTo(Muted() ? bgOff_ : bgOn_, fadeTime);
}

void AudioManager::MuteSound(bool mute) {
    run_host::Preferences().SetInt(kEnableSoundKey, mute ? kSoundOff : kSoundOn);
    // The flag changes before the event goes out, so a listener that asks Muted gets the new
    // answer.
    if (bgSource_) bgSource_->SetMute(mute);
    TransitionTo(mute ? bgOff_ : bgOn_, fadeTime);
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::OnMute, mute);
}

void AudioManager::StopBgMusic() {
    TransitionTo(bgOff_, fadeTime);
}

void AudioManager::ToggleBgMusic() {
    if (!bgSource_) return;
    bgSource_->SetMute(!bgSource_->Mute());
    // The jump to off makes an unmute fade up from silence.
    TransitionTo(bgOff_, 0.0);
    if (!bgSource_->Mute()) TransitionTo(bgOn_, fadeTime);
}

#pragma once
// The game's music and sound effects. Two sources on a child object of the service: the music, which loops quietly,
// and the effects, played one-shot at the volume each call gives. Both go through the mixer
// "Audio/Mixers/RegulateBgMusic", whose snapshots turn the music on, off or down. One switch, stored in the
// platform's preference store as "enable_sound", mutes everything: while the music is muted no effect plays either.
// Clips are loaded by resource path (Paths::AudioPaths) and kept.
//
//     if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, 0.27f);
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/services/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/life.h"
#include "engine/core/routine.h"

namespace engine {
class Audio;
class AudioMixer;
struct MixerSnapshot;
}  // namespace engine

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr float kBgVolume = 0.2f;
    static constexpr float kFadeTime = 1.2f;           // seconds of a snapshot transition
    static constexpr float kReduceSeconds = 0.1f;      // the music goes down under a clip this fast
    static constexpr float kReduceHoldShare = 0.25f;   // and stays down for this share of the clip's length
    static constexpr float kReduceReturnShare = 0.2f;  // then comes back over this share of kFadeTime
    static constexpr const char* kSourcesObject = "AudioSources";

    // From the cache, or loaded and kept; null when no clip of that path exists (kept as such, reported once).
    std::shared_ptr<const engine::AudioClip> GetAudioClip(std::string_view path);

    // Once on the effects source, at `volume` unless a looping effect holds the volume.
    void PlayClip(std::string_view path, float volume);
    // Loops the clip on the effects source at `volume` for `playTime` seconds, holding that volume meanwhile.
    void PlayClipInLoop(std::string_view path, float volume, float playTime);
    // Once at a world point, on a source of its own.
    void PlayLocalisedClip(std::string_view path, float volume, glm::vec3 position);
    // Once on the effects source, with the music lowered for the first quarter of the clip.
    void PlayClipAndReduceBG(std::string_view path, float volume);

    // Starts the looping music; the mixer fades to music on, or to music off while muted.
    void PlayBgClip();
    // Stores the switch, mutes or unmutes the music, fades the mixer and raises "on-mute".
    void MuteSound(bool mute);
    // Fades the music out; the music keeps playing under the off snapshot.
    void StopBgMusic();
    // Flips the music's mute flag without storing it or telling anyone.
    void ToggleBgMusic();

    bool Muted() const;
    engine::AudioSource* BgSource() const { return bgSource_.Get(); }
    engine::AudioSource* SfxSource() const { return sfxSource_.Get(); }
    // Null when the mixer could not be loaded.
    engine::AudioMixer* Mixer() const;

    float fadeTime = kFadeTime;

protected:
    void Awake() override;

private:
    // Moves the mixer to the snapshot, at once for zero seconds; nothing without a mixer.
    void TransitionTo(const engine::MixerSnapshot* snapshot, double seconds);
    void PlayOnce(std::string_view path, float volume);
    engine::Routine StopLoopAfter(double seconds);
    engine::Routine ReturnFromReduce(double seconds);

    engine::Handle<engine::AudioSource> bgSource_;
    engine::Handle<engine::AudioSource> sfxSource_;
    engine::LifeWatch audioLife_;  // the mixer and snapshots below belong to the run's sound
    engine::AudioMixer* mixer_ = nullptr;
    const engine::MixerSnapshot* bgOn_ = nullptr;
    const engine::MixerSnapshot* bgOff_ = nullptr;
    const engine::MixerSnapshot* bgFadeReduce_ = nullptr;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips_;
    bool dontChangeVolume_ = false;  // a looping effect holds the effects volume
};

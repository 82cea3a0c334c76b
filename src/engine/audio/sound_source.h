#pragma once
// Plays clips for one owner: its own clip (Play, Stop, Pause, loop) and any number of one-shots on top, all at the
// source's volume, through its output group, and silenced by its mute switch. Changes to these reach what is already
// playing. Everything it started stops when it is destroyed.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_id.h"
#include "engine/audio/voice_settings.h"
#include "engine/core/life.h"

namespace engine {

class Audio;
class MixerGroup;

class SoundSource {
public:
    explicit SoundSource(Audio& audio);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // The clip Play starts; one already playing plays on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    float Volume() const { return settings_->volume; }
    void SetVolume(float volume);  // amplitude, clamped to 0..1
    bool Mute() const { return settings_->mute; }
    void SetMute(bool mute);
    const MixerGroup* OutputGroup() const { return settings_->group; }
    void SetOutputGroup(const MixerGroup* group);  // null: straight to the output
    bool IgnoreListenerVolume() const { return settings_->ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore);
    bool IgnoreListenerPause() const { return settings_->ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore);

    // Starts the clip from its beginning, or again from the beginning when it is playing, and ends a pause.
    // One-shots play on.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and every one-shot where they are, and lets them go on.
    void Pause();
    void UnPause();
    // Whether the clip or a one-shot is sounding (not paused).
    bool IsPlaying() const;
    // Seconds into the clip: from 0 to its length, around again while looping; 0 when it is not playing.
    double Time() const;

    // Plays a clip once over whatever else plays, at the source's volume times `volumeScale`; on a paused source it
    // waits for UnPause.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

private:
    template <class F>
    void EachVoice(F&& f);
    void Refresh();
    void Prune();

    Audio& audio_;
    LifeWatch audioLife_;
    std::shared_ptr<VoiceSettings> settings_ = std::make_shared<VoiceSettings>();
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool paused_ = false;
    VoiceId voice_;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine

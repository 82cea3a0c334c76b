#pragma once
// A component that plays clips for its object through the world's sound: its own clip (looping or not) and one-shots
// on top, at its volume, through its output group, silenced by its mute switch. It plays only while active and
// enabled, and everything it started stops when it is disabled or destroyed, alone or with its object. What it
// plays holds nothing of it, so nothing it started outlives it.
#include <memory>

#include "engine/audio/sound_source.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return Sound().Clip(); }
    void SetClip(std::shared_ptr<const AudioClip> clip) { Sound().SetClip(std::move(clip)); }
    bool Loop() const { return Sound().Loop(); }
    void SetLoop(bool loop) { Sound().SetLoop(loop); }
    float Volume() const { return Sound().Volume(); }
    void SetVolume(float volume) { Sound().SetVolume(volume); }
    bool Mute() const { return Sound().Mute(); }
    void SetMute(bool mute) { Sound().SetMute(mute); }
    const MixerGroup* OutputGroup() const { return Sound().OutputGroup(); }
    void SetOutputGroup(const MixerGroup* group) { Sound().SetOutputGroup(group); }
    bool IgnoreListenerVolume() const { return Sound().IgnoreListenerVolume(); }
    void SetIgnoreListenerVolume(bool ignore) { Sound().SetIgnoreListenerVolume(ignore); }
    bool IgnoreListenerPause() const { return Sound().IgnoreListenerPause(); }
    void SetIgnoreListenerPause(bool ignore) { Sound().SetIgnoreListenerPause(ignore); }

    // As SoundSource's, doing nothing while the component is not active and enabled.
    void Play();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    void Stop() { Sound().Stop(); }
    void Pause() { Sound().Pause(); }
    void UnPause() { Sound().UnPause(); }
    bool IsPlaying() const { return Sound().IsPlaying(); }
    double Time() const { return Sound().Time(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Made on first use, once the component knows its world.
    SoundSource& Sound() const;
    mutable std::unique_ptr<SoundSource> sound_;
};

}  // namespace engine

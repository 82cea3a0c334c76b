#pragma once
// The sound of a run: the device, the clips and mixers loaded by resource path, the voices that play, and where the
// listener stands. One object owns it for the run (the world's AudioSystem) and calls Update once a frame with real
// seconds. Sources watch its life, so one that outlives it does nothing.
//
// Voices keep time by Update alone, with or without a sound device: a clip plays for its length and then ends, so
// code that waits on a clip behaves the same in a silent run, in a test on a simulated clock, and on a phone. The
// device only renders what the voices say; a clip it is still playing out when its voice ends is left to finish.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/roll_off.h"
#include "engine/audio/voice_id.h"
#include "engine/audio/voice_settings.h"
#include "engine/core/life.h"

namespace engine {

class Audio : public Lived {
public:
    struct Options {
        std::filesystem::path assetDir;  // resource paths are looked up below it; empty: there are no assets
        bool openDevice = true;          // false: a silent run
    };

    explicit Audio(Options options);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool Silent() const { return device_.Silent(); }
    const AudioDevice& Device() const { return device_; }

    // The clip at a resource path such as "Audio/Clips/tap": the .ogg or .wav file of that name, or the file itself
    // when the path has an extension. Loaded on first use and kept for the run; a missing one is logged once and
    // comes back as a clip that is not Found.
    std::shared_ptr<const AudioClip> Clip(std::string_view path);
    // The mixer at a resource path such as "Audio/Mixers/Main" (its .json file), loaded on first use and kept for
    // the run; null, logged once, when it is missing or invalid. Its transitions move on with Update.
    AudioMixer* Mixer(std::string_view path);

    // Plays a clip once at a world point, panned and attenuated from the listener (see RollOff), through `group`.
    // Nothing holds it: it ends with its clip.
    void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, glm::vec3 position, float volume = 1.0f,
                         const MixerGroup* group = nullptr);

    // The listener: where positioned clips are heard from, a volume over every voice, and a pause of every voice,
    // each unless a source says it ignores them.
    glm::vec3 ListenerPosition() const { return listener_; }
    void SetListenerPosition(glm::vec3 position) { listener_ = position; }
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);
    const RollOff& GetRollOff() const { return rollOff_; }
    void SetRollOff(const RollOff& rollOff) { rollOff_ = rollOff; }

    // Holds every voice, whatever its source ignores, while the game is in the background.
    bool Suspended() const { return suspended_; }
    void SetSuspended(bool suspended);

    // Moves mixer transitions and voices on by `seconds` of real time.
    void Update(double seconds);

    // Voices still playing (paused ones included).
    int ActiveVoices() const;

private:
    friend class SoundSource;

    struct Voice {
        std::uint32_t generation = 0;
        bool active = false;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const VoiceSettings> settings;
        float scale = 1.0f;
        bool loop = false;
        bool paused = false;
        bool devicePaused = false;
        std::optional<glm::vec3> position;
        double elapsed = 0.0;
        int channel = -1;
    };

    // Starts a voice; an invalid id when the clip has no length to play.
    VoiceId StartVoice(const std::shared_ptr<const AudioClip>& clip, std::shared_ptr<const VoiceSettings> settings,
                       float scale, bool loop, std::optional<glm::vec3> position);
    void StopVoice(VoiceId id);
    void PauseVoice(VoiceId id, bool paused);
    bool VoiceActive(VoiceId id) const;
    bool VoicePaused(VoiceId id) const;
    double VoiceTime(VoiceId id) const;
    // Brings a voice's gain and pause to what its settings say now.
    void RefreshVoice(VoiceId id);

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    bool Held(const Voice& voice) const;
    void Apply(Voice& voice);
    void ApplyAll();
    StereoGain GainOf(const Voice& voice) const;
    void End(Voice& voice, bool playOut);

    Options options_;
    AudioDevice device_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
    std::vector<Voice> voices_;
    std::vector<std::uint32_t> freeVoices_;

    glm::vec3 listener_{0.0f};
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    bool suspended_ = false;
    RollOff rollOff_;
};

}  // namespace engine

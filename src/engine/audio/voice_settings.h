#pragma once
// What every voice of one source follows while it plays: the source's volume, mute switch, output group and whether
// it heeds the listener's volume and pause.
namespace engine {

class MixerGroup;

struct VoiceSettings {
    float volume = 1.0f;  // amplitude, 0 to 1
    bool mute = false;
    const MixerGroup* group = nullptr;  // null: straight to the output
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
};

}  // namespace engine

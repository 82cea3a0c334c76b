#pragma once
// Owns the sound device of a run: opens it in stereo (48 kHz, or the rate the device prefers), decodes clips into its
// format and hands out mixing channels, each with a gain per ear that it follows smoothly.
//
// When no device can be opened (no sound hardware, no driver, or another run holds it), it logs one line and stays
// silent: it decodes nothing, hands out no channel, and every call is cheap and does nothing.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/stereo_gain.h"

namespace engine {

struct ClipSamples;
struct ChannelGain;

class AudioDevice {
public:
    // With `open` false the device is silent from the start (a run that wants no sound).
    explicit AudioDevice(bool open = true);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Silent() const { return !open_; }
    // Frames per second of the output; 0 when silent.
    int Frequency() const { return frequency_; }

    // The file's samples in the device's format, with their length in seconds; null when silent or undecodable.
    std::shared_ptr<const ClipSamples> Decode(const std::filesystem::path& file, double& seconds) const;

    // Starts samples on a free channel, looping them without a gap when asked; -1 when silent or every channel is
    // taken. The channel is the caller's until it halts or releases it.
    int Start(const ClipSamples& samples, bool loop, StereoGain gain);
    void SetGain(int channel, StereoGain gain);
    void Pause(int channel);
    void Resume(int channel);
    // Stops the channel at once and frees it.
    void Halt(int channel);
    // The caller is done with the channel: whatever is left of its clip plays out, then the channel is free again.
    // A looping channel stops at once.
    void Release(int channel);
    void HaltAll();

    // Channels in use, for tests and diagnostics.
    int ChannelsInUse() const;

private:
    int FreeChannel();

    bool open_ = false;
    int frequency_ = 0;
    std::vector<bool> owned_;
    std::vector<bool> looping_;
    std::vector<std::unique_ptr<ChannelGain>> gains_;  // one per channel, read by the mixing thread
};

}  // namespace engine

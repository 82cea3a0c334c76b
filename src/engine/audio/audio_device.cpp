/*
 * Renders clips on SDL_mixer channels. Start finds a free channel, sets its gain and plays; the
 * caller then steers it by number until Halt or Release gives it up. The vectors owned_, looping_
 * and gains_ are indexed by channel and grow together. Gains cross to the mixing thread through
 * atomics, where ApplyGain turns them into ramps. When the device isn't open, playing and decoding
 * do nothing and report that through -1 or null.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace engine {

// Holds a decoded clip. Freeing a chunk also stops every channel still playing it, so this is safe at any time.
struct ClipSamples {
    Mix_Chunk* chunk = nullptr;
    ~ClipSamples() { Mix_FreeChunk(chunk); }
};

// The gain a channel should have, set by the game, and the gain it had at the end of the last buffer, kept by the
// mixing thread so that a change becomes a ramp across one buffer rather than a click.
struct ChannelGain {
    std::atomic<float> left{1.0f};
    std::atomic<float> right{1.0f};
    std::atomic<float> appliedLeft{1.0f};
    std::atomic<float> appliedRight{1.0f};
};

namespace {

constexpr int kPreferredFrequency = 48000;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz
constexpr int kFirstChannelCount = 32;
constexpr int kMostChannels = 256;
// Two channels of two bytes each, so 4 bytes per frame.
constexpr int kBytesPerFrame = kOutputChannels * static_cast<int>(sizeof(std::int16_t));

// SDL_mixer drives one device per process.
bool deviceTaken = false;

// Clamped before the cast because a float outside the 16-bit range has no defined conversion:
// 30000 at gain 1.5 is 45000 and becomes 32767.
std::int16_t Scaled(std::int16_t sample, float gain) {
    const float v = static_cast<float>(sample) * gain;
    return static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
}

// Runs on the mixing thread for each playing channel, on its samples before they are mixed in.
void ApplyGain(int /*channel*/, void* stream, int length, void* data) {
    auto& gain = *static_cast<ChannelGain*>(data);
    auto* samples = static_cast<std::int16_t*>(stream);
    const int frames = length / kBytesPerFrame;
    if (frames <= 0) return;
    // Relaxed order is enough, as each gain is a value on its own and no other data is published
    // through it. The targets are read once, so a change during this buffer waits for the next.
    const float fromL = gain.appliedLeft.load(std::memory_order_relaxed);
    const float fromR = gain.appliedRight.load(std::memory_order_relaxed);
    const float toL = gain.left.load(std::memory_order_relaxed);
    const float toR = gain.right.load(std::memory_order_relaxed);
    const float stepL = (toL - fromL) / static_cast<float>(frames);
    const float stepR = (toR - fromR) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        // Counting from 1 makes the last frame land on the target: from 0 to 1 over four frames
        // gives 0.25, 0.5, 0.75 and 1.
        const float k = static_cast<float>(i + 1);
        samples[2 * i] = Scaled(samples[2 * i], fromL + stepL * k);
        samples[2 * i + 1] = Scaled(samples[2 * i + 1], fromR + stepR * k);
    }
    // The next buffer's ramp starts where this one ended.
    gain.appliedLeft.store(toL, std::memory_order_relaxed);
    gain.appliedRight.store(toR, std::memory_order_relaxed);
}

}  // namespace

// Each early return leaves open_ false, and the object then stays silent for its whole life.
AudioDevice::AudioDevice(bool open) {
    if (!open) return;
    if (deviceTaken) {
        spdlog::warn("sound device already in use by another run; this one is silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("no sound device ({}); the game runs silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Only the frequency may differ from the request. Sample format and channel count must stay as
    // asked, because ApplyGain and Decode count in 16-bit stereo frames.
    if (Mix_OpenAudioDevice(kPreferredFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        spdlog::info("no sound device ({}); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    // Reads the frequency actually granted, which Decode needs to turn frames into seconds.
    Mix_QuerySpec(&frequency_, &format, &channels);
    Mix_AllocateChannels(kFirstChannelCount);
    owned_.assign(kFirstChannelCount, false);
    looping_.assign(kFirstChannelCount, false);
    // Each gain is allocated on its own so that its address survives growth of the vector; the
    // mixing thread holds that address as effect data.
    for (int i = 0; i < kFirstChannelCount; ++i) gains_.push_back(std::make_unique<ChannelGain>());
    open_ = true;
    deviceTaken = true;
    spdlog::debug("sound device open: {} Hz, {} channels to mix", frequency_, kFirstChannelCount);
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    // Stops the channels before the members go, since ApplyGain uses the gains for as long as a
    // channel plays.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

// Writes seconds only on success; on failure the caller's value is left alone.
std::shared_ptr<const ClipSamples> AudioDevice::Decode(const std::filesystem::path& file, double& seconds) const {
    if (!open_) return nullptr;
    // The final 1 makes SDL_mixer close the file stream, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        spdlog::warn("cannot decode sound {}: {}", file.string(), Mix_GetError());
        return nullptr;
    }
    auto samples = std::make_shared<ClipSamples>();
    samples->chunk = chunk;
    // The chunk is already converted to the device's format, so its byte count gives the playing
    // time: 192000 bytes are 48000 frames, or one second at 48 kHz.
    seconds = static_cast<double>(chunk->alen / kBytesPerFrame) / frequency_;
    return samples;
}

// A channel is free only when no voice owns it and nothing sounds on it, which protects a released
// tail that is still playing out.
int AudioDevice::FreeChannel() {
    const int count = static_cast<int>(owned_.size());
    for (int i = 0; i < count; ++i) {
        if (!owned_[i] && !Mix_Playing(i)) return i;
    }
    if (count >= kMostChannels) return -1;
    // Doubles from 32 through 64 and 128 up to the limit of 256. The first of the new channels, at
    // the old count, is the one returned.
    const int grown = std::min(count * 2, kMostChannels);
    Mix_AllocateChannels(grown);
    owned_.resize(grown, false);
    looping_.resize(grown, false);
    while (static_cast<int>(gains_.size()) < grown) gains_.push_back(std::make_unique<ChannelGain>());
    return count;
}

// Returns -1 when nothing could be started; the other calls accept that number and ignore it.
int AudioDevice::Start(const ClipSamples& samples, bool loop, StereoGain gain) {
    if (!open_ || !samples.chunk) return -1;
    const int channel = FreeChannel();
    if (channel < 0) {
        spdlog::debug("all {} sound channels busy; a clip plays silent", owned_.size());
        return -1;
    }
    ChannelGain& g = *gains_[channel];
    // Target and applied gain start equal, so a new sound begins at its level without ramping from
    // whatever the channel's last sound left behind.
    g.left = g.appliedLeft = gain.left;
    g.right = g.appliedRight = gain.right;
    // Effects are dropped whenever a channel finishes, so each start registers the gain again.
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, ApplyGain, nullptr, &g);
    // The channel's own volume stays at full because ApplyGain does all the scaling.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(channel, samples.chunk, loop ? -1 : 0) < 0) {
        spdlog::warn("cannot play a sound: {}", Mix_GetError());
        return -1;
    }
    // Marked only after playing has begun, so a failed start leaves the channel free.
    owned_[channel] = true;
    looping_[channel] = loop;
    return channel;
}

// Just stores the target; the mixing thread ramps to it over its next buffer.
void AudioDevice::SetGain(int channel, StereoGain gain) {
    if (channel < 0 || channel >= static_cast<int>(gains_.size())) return;
    gains_[channel]->left.store(gain.left, std::memory_order_relaxed);
    gains_[channel]->right.store(gain.right, std::memory_order_relaxed);
}

void AudioDevice::Pause(int channel) {
    if (open_ && channel >= 0) Mix_Pause(channel);
}

void AudioDevice::Resume(int channel) {
    if (open_ && channel >= 0) Mix_Resume(channel);
}

void AudioDevice::Halt(int channel) {
    if (!open_ || channel < 0 || channel >= static_cast<int>(owned_.size())) return;
    Mix_HaltChannel(channel);
    owned_[channel] = false;
}

// Gives the channel up without cutting the sound. FreeChannel won't hand it out again until the
// clip has finished.
void AudioDevice::Release(int channel) {
    if (!open_ || channel < 0 || channel >= static_cast<int>(owned_.size())) return;
    if (looping_[channel]) Mix_HaltChannel(channel);  // a loop would never play out
    owned_[channel] = false;
}

void AudioDevice::HaltAll() {
    if (!open_) return;
    // Passing -1 addresses every channel, including released ones still playing out.
    Mix_HaltChannel(-1);
    std::fill(owned_.begin(), owned_.end(), false);
}

int AudioDevice::ChannelsInUse() const {
    if (!open_) return 0;
    int used = 0;
    for (size_t i = 0; i < owned_.size(); ++i) {
        // Counts released tails as well, so the number can exceed that of the channels owned by
        // voices.
        if (owned_[i] || Mix_Playing(static_cast<int>(i))) ++used;
    }
    return used;
}

}  // namespace engine

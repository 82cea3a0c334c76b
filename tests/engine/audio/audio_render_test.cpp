// Listens to what the mixer renders on the test driver's device, which plays in real time into nowhere: the samples
// are caught after the final mix, just before they would reach a speaker.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

#include "audio_fixtures.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"

using namespace engine;
using namespace audio_test;

namespace {

struct Capture {
    std::mutex lock;
    std::vector<std::int16_t> samples;  // left, right, left, right...
};

void Catch(void* data, Uint8* stream, int bytes) {
    auto& capture = *static_cast<Capture*>(data);
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    std::lock_guard guard(capture.lock);
    capture.samples.insert(capture.samples.end(), s, s + bytes / 2);
}

constexpr double kFullScale = 32767.0;
constexpr const char* kMixer = R"({
  "root": { "name": "Master", "children": [
    { "name": "Sfx", "volumeDb": -6.0206 }, { "name": "Music" } ] },
  "snapshots": { "MusicOff": { "Master/Music": -80 } }
})";

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Write("Audio/Mixers/Main.json", std::string(kMixer));
        audio = std::make_unique<Audio>(Audio::Options{.assetDir = assets.dir});
        if (audio->Silent()) GTEST_SKIP() << "no sound driver here";
        rate = audio->Device().Frequency();
        Mix_SetPostMix(Catch, &capture);
    }
    void TearDown() override {
        if (audio && !audio->Silent()) Mix_SetPostMix(nullptr, nullptr);
    }

    std::shared_ptr<const AudioClip> Square(const std::string& name, double seconds, double amplitude) {
        assets.Write("Audio/Clips/" + name + ".wav", SquareWav(seconds, amplitude, rate));
        return audio->Clip("Audio/Clips/" + name);
    }

    // Runs the clock in real time for `seconds`, as a frame loop would, and hands back what was mixed meanwhile.
    std::vector<std::int16_t> Listen(double seconds) {
        {
            std::lock_guard guard(capture.lock);
            capture.samples.clear();
        }
        auto last = std::chrono::steady_clock::now();
        const auto end = last + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = std::chrono::steady_clock::now();
            audio->Update(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        std::lock_guard guard(capture.lock);
        return capture.samples;
    }

    // The middle level, as a fraction of full scale, of one ear's samples that are not silent.
    static double Level(const std::vector<std::int16_t>& samples, int ear) {
        std::vector<int> heard;
        for (size_t i = ear; i < samples.size(); i += 2) {
            if (samples[i] != 0) heard.push_back(std::abs(samples[i]));
        }
        if (heard.empty()) return 0.0;
        std::nth_element(heard.begin(), heard.begin() + heard.size() / 2, heard.end());
        return heard[heard.size() / 2] / kFullScale;
    }

    TempAssets assets;
    std::unique_ptr<Audio> audio;
    Capture capture;
    int rate = 0;
};

}  // namespace

TEST_F(Render, APlayedClipSoundsAtItsSourceAndGroupVolume) {
    auto clip = Square("tone", 0.2, 0.5);
    SoundSource source(*audio);
    source.SetOutputGroup(audio->Mixer("Audio/Mixers/Main")->FindGroup("Sfx"));
    source.SetVolume(0.5f);
    source.SetClip(clip);
    source.Play();
    const auto heard = Listen(0.4);
    EXPECT_NEAR(Level(heard, 0), 0.5 * 0.5 * 0.5, 0.01);  // clip, source, group
    EXPECT_NEAR(Level(heard, 1), 0.125, 0.01);
    const auto sounding = std::count_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; });
    EXPECT_NEAR(static_cast<double>(sounding), 0.2 * rate * 2, 0.02 * rate);  // for the clip's length

    source.SetMute(true);
    source.Play();
    EXPECT_EQ(Level(Listen(0.3), 0), 0.0);
}

TEST_F(Render, ALoopComesAroundWithoutAGap) {
    SoundSource source(*audio);
    source.SetClip(Square("turn", 0.05, 0.4));
    source.SetLoop(true);
    source.Play();
    const auto heard = Listen(0.4);
    source.Stop();
    auto first = std::find_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(first, heard.end());
    // Eight turns and more, every sample of them at the square's level.
    const auto run = std::find(first, heard.end(), std::int16_t{0}) - first;
    EXPECT_GE(run, static_cast<long>(0.3 * rate * 2));
    EXPECT_EQ(std::find(first, heard.end(), std::int16_t{0}), heard.end());
    EXPECT_NEAR(Level(heard, 0), 0.4, 0.01);
}

TEST_F(Render, APositionedClipLeansToItsSide) {
    audio->SetRollOff({.fullDistance = 20.0f, .silentDistance = 40.0f, .panDistance = 10.0f, .maxPan = 0.5f});
    audio->SetListenerPosition({100.0f, 50.0f, -10.0f});
    audio->PlayClipAtPoint(Square("ping", 0.2, 0.5), {90.0f, 50.0f, 0.0f}, 0.8f);  // to the left, within full volume
    const auto heard = Listen(0.35);
    EXPECT_NEAR(Level(heard, 0), 0.5 * 0.8, 0.01);
    EXPECT_NEAR(Level(heard, 1), 0.5 * 0.8 * 0.5, 0.01);
}

TEST_F(Render, MusicFollowsItsGroupThroughASnapshotTransition) {
    AudioMixer& mixer = *audio->Mixer("Audio/Mixers/Main");
    SoundSource music(*audio);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    music.SetClip(Square("bg", 0.1, 0.5));
    music.SetLoop(true);
    music.Play();
    EXPECT_NEAR(Level(Listen(0.15), 0), 0.5, 0.01);
    mixer.TransitionTo(*mixer.FindSnapshot("MusicOff"), 0.2);
    const auto fading = Listen(0.2);
    const auto off = Listen(0.15);
    EXPECT_TRUE(music.IsPlaying());
    // Falling while it fades: the second half of the fade is quieter than the first.
    const std::vector<std::int16_t> early(fading.begin(), fading.begin() + fading.size() / 2);
    const std::vector<std::int16_t> late(fading.begin() + fading.size() / 2, fading.end());
    EXPECT_LT(Level(late, 0), Level(early, 0));
    // Silent once it has landed, after the buffer that was already mixed.
    const std::vector<std::int16_t> tail(off.begin() + off.size() / 2, off.end());
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](std::int16_t s) { return s == 0; }));
}

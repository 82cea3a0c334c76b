/*
 * Checks that sounds keep the right time, voice count and lifetime whether or not a device is
 * open. The fixture writes two square-wave clips, points an Audio at their folder and moves its
 * clock only through Update, so results depend on the frames given and not on real time. Tests
 * start voices through a SoundSource or PlayClipAtPoint and read them back through IsPlaying, Time
 * and ActiveVoices. The plain TEST cases build their own Audio, because they choose the driver,
 * the folder or the number of instances themselves.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_fixtures.h"
#include "engine/audio/sound_source.h"

using namespace engine;
using namespace audio_test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Every case runs twice: with no sound device, and on the test driver's device, where voices must keep the same time.
class AudioRun : public ::testing::TestWithParam<bool> {
protected:
    AudioRun() {
        assets.Write("Audio/Clips/one.wav", SquareWav(1.0, 0.2));
        assets.Write("Audio/Clips/short.wav", SquareWav(0.25, 0.2));
        audio = std::make_unique<Audio>(Audio::Options{.assetDir = assets.dir, .openDevice = GetParam()});
    }
    // The tolerance keeps rounding in the summed t from adding a frame: 0.5 s must be 30 updates,
    // not 31. A span that is no multiple of a frame is rounded up to the next whole one.
    void Advance(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) audio->Update(kFrame);
    }

    // Declared before audio, so it is destroyed after it and the folder object outlasts the Audio
    // that was pointed at it.
    TempAssets assets;
    std::unique_ptr<Audio> audio;
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

}  // namespace

TEST_P(AudioRun, OpensTheDeviceOnlyWhenAsked) {
    EXPECT_EQ(audio->Silent(), !GetParam());
    if (GetParam()) {
        EXPECT_TRUE(audio->Device().Frequency() == 44100 || audio->Device().Frequency() == 48000);
    }
}

TEST_P(AudioRun, ClipsAreLoadedOnceByResourcePath) {
    auto clip = audio->Clip("Audio/Clips/one");
    EXPECT_TRUE(clip->Found());
    EXPECT_EQ(clip->Path(), "Audio/Clips/one");
    EXPECT_NEAR(clip->Length(), 1.0, 1e-3);
    EXPECT_EQ(audio->Clip("Audio/Clips/one"), clip);
    EXPECT_TRUE(audio->Clip("Audio/Clips/one.wav")->Found());  // a path may name the file itself
    // The length is known in both runs, but samples exist only when a device was opened to play
    // them.
    EXPECT_EQ(clip->Samples() != nullptr, GetParam());
}

TEST_P(AudioRun, MissingClipIsLoggedOnceAndPlaysAsSilence) {
    LogCapture log;
    // A failed lookup still yields a clip object, and the second lookup returns that same object,
    // which is why one log line covers both.
    auto clip = audio->Clip("Audio/Clips/nowhere");
    EXPECT_EQ(audio->Clip("Audio/Clips/nowhere"), clip);
    EXPECT_EQ(log.Count("Audio/Clips/nowhere"), 1) << log.Text();
    EXPECT_FALSE(clip->Found());
    EXPECT_EQ(clip->Length(), 0.0);

    SoundSource source(*audio);
    source.SetClip(clip);
    // None of the three ways to start a sound may create a voice for a missing clip.
    source.Play();
    source.PlayOneShot(clip);
    audio->PlayClipAtPoint(clip, {1, 2, 0});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_P(AudioRun, AClipPlaysForItsLengthOnTheClock) {
    SoundSource source(*audio);
    source.SetClip(audio->Clip("Audio/Clips/one"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The three advances are 30, 27 and 3 frames, 60 in all, which is exactly the one-second clip.
    // It must still play at 0.95 s and be over at 1.0 s.
    Advance(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);
    Advance(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.05);
    EXPECT_FALSE(source.IsPlaying());
    // Ending by itself puts the position back to 0 instead of leaving it at the clip's length.
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_P(AudioRun, PlayAgainRestartsAndLoopsGoAround) {
    SoundSource source(*audio);
    source.SetClip(audio->Clip("Audio/Clips/short"));
    source.Play();
    Advance(0.2);
    // The clip is still running at 0.2 of 0.25 s, so this restarts its voice instead of adding a
    // second one.
    source.Play();
    EXPECT_NEAR(source.Time(), 0.0, 1e-9);
    EXPECT_EQ(audio->ActiveVoices(), 1);

    source.SetLoop(true);
    source.Play();
    Advance(0.3);  // past one turn of 0.25 s
    EXPECT_TRUE(source.IsPlaying());
    // 0.3 s into a 0.25 s loop is one full turn plus 0.05 s; the position wraps and does not keep
    // growing.
    EXPECT_NEAR(source.Time(), 0.05, 1e-6);
    Advance(10.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_P(AudioRun, PauseHoldsTheClipAndItsOneShots) {
    SoundSource source(*audio);
    source.SetClip(audio->Clip("Audio/Clips/one"));
    source.Play();
    source.PlayOneShot(audio->Clip("Audio/Clips/short"), 0.5f);
    Advance(0.1);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Held voices still count as active, so both are there after three seconds of pause, although
    // the one-shot alone would have ended long before.
    Advance(3.0);
    EXPECT_NEAR(source.Time(), 0.1, 1e-6);
    EXPECT_EQ(audio->ActiveVoices(), 2);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // Only unpaused time counts: 0.1 s before the pause and 0.2 s after it make 0.3 s, past the
    // one-shot's 0.25 s but well within the one-second clip.
    Advance(0.2);
    EXPECT_EQ(audio->ActiveVoices(), 1);  // the one-shot, 0.25 s long, is done
    EXPECT_NEAR(source.Time(), 0.3, 1e-6);
}

TEST_P(AudioRun, OneShotsKeepTheSourcePlayingAndStopWithIt) {
    SoundSource source(*audio);
    auto shortClip = audio->Clip("Audio/Clips/short");
    // No clip is set on the source, so IsPlaying is true here because of the one-shots alone. The
    // same clip twice gives two overlapping voices.
    source.PlayOneShot(shortClip);
    source.PlayOneShot(shortClip);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio->ActiveVoices(), 2);
    Advance(0.3);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(shortClip);
    source.Stop();
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_P(AudioRun, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
    SoundSource effects(*audio);
    SoundSource music(*audio);
    music.SetIgnoreListenerPause(true);
    effects.SetClip(audio->Clip("Audio/Clips/one"));
    music.SetClip(audio->Clip("Audio/Clips/one"));
    effects.Play();
    music.Play();
    // The pause comes after both sources have started, so it has to hold a voice that is already
    // running.
    audio->SetListenerPaused(true);
    Advance(0.5);
    EXPECT_NEAR(effects.Time(), 0.0, 1e-9);
    EXPECT_NEAR(music.Time(), 0.5, 1e-6);
    audio->SetSuspended(true);  // the background holds everything
    Advance(0.5);
    EXPECT_NEAR(music.Time(), 0.5, 1e-6);
    audio->SetSuspended(false);
    audio->SetListenerPaused(false);
    Advance(0.25);
    // Effects gained time only in the last stretch, 0.25 s. Music ran through the listener pause
    // but not the suspension: 0.5 + 0.25 = 0.75 s.
    EXPECT_NEAR(effects.Time(), 0.25, 1e-6);
    EXPECT_NEAR(music.Time(), 0.75, 1e-6);
}

TEST_P(AudioRun, PositionedClipsPlayOutUnheld) {
    // No source owns this voice and the test keeps nothing that refers to it; it has to be counted
    // and then end on its own.
    audio->PlayClipAtPoint(audio->Clip("Audio/Clips/short"), {3, 4, 0}, 0.5f);
    EXPECT_EQ(audio->ActiveVoices(), 1);
    Advance(0.3);
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_P(AudioRun, SourcesEndTheirVoicesAndOutliveTheAudioSafely) {
    auto source = std::make_unique<SoundSource>(*audio);
    source->SetClip(audio->Clip("Audio/Clips/one"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(audio->Clip("Audio/Clips/short"));
    // The looping clip would never end by itself, so the source's destructor has to end it, along
    // with the one-shot, and give back the device channels.
    source.reset();
    EXPECT_EQ(audio->ActiveVoices(), 0);
    EXPECT_EQ(audio->Device().ChannelsInUse(), 0);

    SoundSource orphan(*audio);
    orphan.SetClip(audio->Clip("Audio/Clips/one"));
    orphan.Play();
    // The source now outlives its Audio, and its destructor also runs later than this. Each call
    // below must do nothing instead of reaching for the Audio that is gone.
    audio.reset();
    orphan.Stop();
    orphan.Play();
    orphan.PlayOneShot(nullptr);
    orphan.SetVolume(0.5f);
    EXPECT_FALSE(orphan.IsPlaying());
}

TEST_P(AudioRun, MixerFilesAreLoadedOnceAndDriveTheirTransitions) {
    assets.Write("Audio/Mixers/Main.json", std::string(R"({"root": {"name": "Master", "children": [{"name": "Music"}]},
        "snapshots": {"Off": {"Master/Music": -80}}})"));
    assets.Write("Audio/Mixers/Broken.json", std::string(R"({"root": 3})"));
    LogCapture log;
    AudioMixer* mixer = audio->Mixer("Audio/Mixers/Main");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(audio->Mixer("Audio/Mixers/Main"), mixer);
    // A file that cannot be used gives null, and the failure is remembered: the second request
    // adds no log line.
    EXPECT_FALSE(audio->Mixer("Audio/Mixers/Broken"));
    EXPECT_FALSE(audio->Mixer("Audio/Mixers/Broken"));
    EXPECT_FALSE(audio->Mixer("Audio/Mixers/Gone"));
    EXPECT_EQ(log.Count("Audio/Mixers/Broken"), 1);
    EXPECT_EQ(log.Count("Audio/Mixers/Gone"), 1);

    mixer->TransitionTo(*mixer->FindSnapshot("Off"), 1.0);
    // Half of a one-second transition towards -80 dB gives -40 dB, so the fade runs evenly in
    // decibels from 0 and not in linear gain.
    audio->Update(0.5);
    EXPECT_NEAR(mixer->FindGroup("Music")->VolumeDb(), -40.0f, 1e-4);
}

TEST(AudioDevice, NoDriverAtAllRunsSilentWithOneLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable. Afterwards, before only tells whether there was a value.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempAssets assets;
    assets.Write("Audio/Clips/one.wav", SquareWav(1.0, 0.2));
    {
        LogCapture log;
        Audio audio({.assetDir = assets.dir});
        EXPECT_TRUE(audio.Silent());
        EXPECT_EQ(log.Count("no sound device"), 1) << log.Text();
        SoundSource source(audio);
        source.SetClip(audio.Clip("Audio/Clips/one"));
        source.Play();
        // Time still runs without a device: 0.9 s leaves the one-second clip playing and the next
        // 0.1 s ends it.
        audio.Update(0.9);
        EXPECT_TRUE(source.IsPlaying());
        audio.Update(0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
    // A variable that was unset is removed again, since an empty value is not the same as none.
    before ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDevice, ChannelsGrowWithTheVoicesUpToALimitPastWhichClipsPlaySilent) {
    TempAssets assets;
    assets.Write("Audio/Clips/one.wav", SquareWav(1.0, 0.2));
    Audio audio({.assetDir = assets.dir});
    if (audio.Silent()) GTEST_SKIP() << "no sound driver here";
    SoundSource source(audio);
    auto clip = audio.Clip("Audio/Clips/one");
    for (int i = 0; i < 40; ++i) source.PlayOneShot(clip);
    EXPECT_EQ(audio.Device().ChannelsInUse(), 40);
    // This makes 300 voices on 256 channels. The 44 without a channel are still counted as active
    // and end on the clock like the others.
    for (int i = 0; i < 260; ++i) source.PlayOneShot(clip);
    EXPECT_EQ(audio.Device().ChannelsInUse(), 256);
    EXPECT_EQ(audio.ActiveVoices(), 300);
    audio.Update(1.0);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(AudioDevice, WithoutAnAssetFolderEveryClipIsMissing) {
    TempAssets assets;
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(assets.dir);  // not looked up from wherever the program runs
    assets.Write("Audio/Clips/one.wav", SquareWav(1.0, 0.2));
    Audio audio({.openDevice = false});
    EXPECT_FALSE(audio.Clip("Audio/Clips/one")->Found());
    // The working folder belongs to the whole process, so it is put back for later tests. The
    // check above is an EXPECT, so this line is reached even when it fails.
    std::filesystem::current_path(here);
}

TEST(AudioDevice, ASecondRunWhileTheFirstHoldsTheDeviceIsSilent) {
    Audio first({});
    Audio second({});
    if (first.Silent()) GTEST_SKIP() << "no sound driver here";
    // Both objects are alive at this point, so the first still holds the device; the second falls
    // back to silence instead of failing.
    EXPECT_TRUE(second.Silent());
}

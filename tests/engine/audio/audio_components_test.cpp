/*
 * Checks how audio components follow the world they live in: frame time, pausing, enabling,
 * destruction and the listener's position. The fixture opens the audio system on a throw-away
 * folder with no device, so playback moves only as frames are run and positions can be worked out
 * from frame counts. Most checks count active voices, which shows whether a source left something
 * playing.
 */
#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/sim_run.h"

using namespace engine;
using namespace audio_test;

namespace {

struct AudioWorld : ::testing::Test {
    AudioWorld() {
        // One second long, which is 60 frames; the frame counts in the tests rest on this.
        assets.Write("Audio/Clips/one.wav", SquareWav(1.0, 0.2));
        audio = &run.world.GetSystem<AudioSystem>().Open({.assetDir = assets.dir, .openDevice = false});
        run.Frames(1);  // the first frame has no length
    }
    AudioSource& Source(Object& o) {
        auto& source = o.Add<AudioSource>();
        source.SetClip(audio->Clip("Audio/Clips/one"));
        return source;
    }
    TempAssets assets;  // outlives the run
    SimRun run;
    Audio* audio = nullptr;
};

}  // namespace

TEST_F(AudioWorld, TheFrameLoopMovesSoundOnRealTime) {
    AudioSource& source = Source(run.world.CreateObject("speaker"));
    source.Play();
    run.world.time().timeScale = 0.0;  // the game stands still; sound does not
    // 59 frames are about 0.983 s of the one-second clip, so it still plays; the next frame
    // completes it.
    run.Frames(59);
    EXPECT_TRUE(source.IsPlaying());
    run.Frames(1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    run.world.SetPaused(true);  // in the background nothing plays on, music included
    EXPECT_TRUE(audio->Suspended());
    run.world.SetPaused(false);
    // One frame without length and 30 of 1/60 s make 0.5 s.
    run.Frames(31);  // the frame after the return has no length
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);
}

TEST_F(AudioWorld, SourceFallsSilentWhenDisabledOrItsObjectGoes) {
    Object& o = run.world.CreateObject("speaker");
    AudioSource& source = Source(o);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(source.Clip());
    // The looping clip and the one-shot each take a voice of their own.
    EXPECT_EQ(audio->ActiveVoices(), 2);
    source.SetEnabled(false);
    EXPECT_EQ(audio->ActiveVoices(), 0);
    source.Play();  // a disabled source plays nothing
    source.PlayOneShot(source.Clip());
    EXPECT_EQ(audio->ActiveVoices(), 0);

    source.SetEnabled(true);
    source.Play();
    o.SetActive(false);
    EXPECT_EQ(audio->ActiveVoices(), 0);
    o.SetActive(true);

    // Taken while the source is alive, to show that the handle reads as empty once the object is
    // gone.
    Handle<AudioSource> held(source);
    source.Play();
    source.PlayOneShot(source.Clip());
    o.Destroy();
    run.Frames(1);
    EXPECT_FALSE(held);
    EXPECT_EQ(audio->ActiveVoices(), 0);
    if (AudioSource* gone = held.Get()) gone->Stop();  // what a holder of the handle does: nothing to stop
}

TEST_F(AudioWorld, SourceDestroyedAloneStopsItsVoices) {
    Object& o = run.world.CreateObject("speaker");
    AudioSource& source = Source(o);
    source.Play();
    // Only the component goes; its object stays in the world.
    source.Destroy();
    run.Frames(1);
    EXPECT_EQ(audio->ActiveVoices(), 0);
}

TEST_F(AudioWorld, ListenerHearsFromItsObject) {
    Object& camera = run.world.CreateObject("camera");
    camera.transform().SetPosition({4.0f, -2.0f, -10.0f});
    camera.Add<AudioListener>();
    // Holds right after the listener is added, before a frame has run. The later move is read
    // after one frame.
    EXPECT_EQ(audio->ListenerPosition(), glm::vec3(4.0f, -2.0f, -10.0f));
    camera.transform().SetPosition({7.0f, 1.0f, -10.0f});
    run.Frames(1);
    EXPECT_EQ(audio->ListenerPosition(), glm::vec3(7.0f, 1.0f, -10.0f));
}

// There is no expectation here: the test passes if both worlds can be torn down in mid-play, with
// and without a device asked for. The folder is declared outside the loop so that it outlives each
// run.
TEST(AudioWorldEnd, ARunEndsWithSourcesStillPlaying) {
    TempAssets assets;
    assets.Write("Audio/Clips/one.wav", SquareWav(1.0, 0.2));
    for (bool device : {false, true}) {
        SimRun run;
        Audio& audio = run.world.GetSystem<AudioSystem>().Open({.assetDir = assets.dir, .openDevice = device});
        auto& source = run.world.CreateObject("speaker").Add<AudioSource>();
        source.SetClip(audio.Clip("Audio/Clips/one"));
        source.SetLoop(true);
        source.Play();
        source.PlayOneShot(source.Clip());
        // A voice that no source component started, beside the loop and the one-shot.
        audio.PlayClipAtPoint(source.Clip(), {1, 1, 0});
        run.Frames(2);
    }
}

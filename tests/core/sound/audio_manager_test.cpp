/*
 * Checks the audio manager with the built clips and mixer: which calls start a voice, how loud the
 * music is at a given moment, and what muting stores and announces. The tests read the number of
 * active voices, the level of the music's mixer group in decibels, the effects source and the
 * stored sound switch. Fades are measured by running frames through Seconds and reading the level
 * in between. The last test closes modals on a ModalStage to check the tap of the button.
 */
#include "core/sound/audio_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/core_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_stage.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/render/log_capture.h"
#include "platform/preferences.h"

namespace {

namespace AudioPaths = Paths::AudioPaths;
constexpr double kFrame = 1.0 / 60.0;
const std::string kEnableSound(Prefs::GamePrefs::EnableSound);

struct Sound : ::testing::Test {
    CoreRun run;

    Sound() {
        // A fatal assertion cannot be used in a constructor. This marks the test as failed and
        // lets it run on.
        if (!std::getenv("VM_ASSET_DIR")) ADD_FAILURE() << "the tests need the built assets";
    }

    engine::Audio& Audio() { return run.world().GetSystem<engine::AudioSystem>().audio(); }
    platform::Preferences& Preferences() { return *run.world().GetHost().preferences; }
    float MusicDb() { return AudioManager::Instance()->Mixer()->FindGroup(AudioPaths::BG_MIXER_GROUP)->VolumeDb(); }
    // The added half rounds to the nearest frame, so 0.15 s is 9 frames even if the division falls
    // just short of 9.
    void Seconds(double seconds) { run.Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
};

TEST_F(Sound, EveryClipTheGameNamesIsAmongTheBuiltClips) {
    std::vector<std::string> paths = {
        std::string(AudioPaths::BG_CLIP),         std::string(AudioPaths::BUBBLE_BURST_CLIP),
        std::string(AudioPaths::COLLECT_CLIP),    std::string(AudioPaths::TAP_CLIP),
        std::string(AudioPaths::CLEANING_CLIP),   std::string(AudioPaths::TRUCK_CLIP),
        std::string(AudioPaths::TIMER_SKIP_CLIP), std::string(AudioPaths::SPAWN_TAP),
        std::string(AudioPaths::SPAWNER_COLLECT), std::string(AudioPaths::SPAWNER_DROP),
        std::string(AudioPaths::AREA_UNLOCK),     std::string(AudioPaths::ITEM_READY),
    };
    for (int level = 1; level <= 10; ++level) paths.push_back(AudioPaths::MERGE_CLIP(level));
    for (const std::string& path : paths) {
        auto clip = AudioManager::Instance()->GetAudioClip(path);
        EXPECT_TRUE(clip && clip->Length() > 0.0) << path;
    }
    ASSERT_NE(AudioManager::Instance()->Mixer(), nullptr);
}

TEST_F(Sound, WithSoundStoredOffNothingPlaysUntilUnmutedAndThenTheMusicFadesIn) {
    // Stored before the first call of Instance, so the manager starts with sound switched off.
    Preferences().SetInt(kEnableSound, 0);
    AudioManager& audio = *AudioManager::Instance();
    std::vector<bool> mutes;
    engine::Connection heard =
        EventMonitor::Instance()->Listen(events::OnMute, [&](const EventDataBool& e) { mutes.push_back(e.value); });

    // Kept as a list so that the same four calls are made twice: muted they start no voice,
    // unmuted one each.
    const std::vector<std::function<void()>> effects = {
        [&] { audio.PlayClip(AudioPaths::TAP_CLIP, 0.27f); },
        [&] { audio.PlayClipInLoop(AudioPaths::TAP_CLIP, 0.3f, 1.0f); },
        [&] {
            audio.PlayLocalisedClip(AudioPaths::TAP_CLIP, 0.3f, {1.0f, 2.0f, 0.0f});
        },
        [&] { audio.PlayClipAndReduceBG(AudioPaths::COLLECT_CLIP, 0.3f); },
    };
    for (const auto& play : effects) play();
    EXPECT_EQ(Audio().ActiveVoices(), 0);

    // Music differs from effects: it starts even when muted and is kept silent by its mixer group,
    // so unmuting only has to fade it in.
    audio.PlayBgClip();
    EXPECT_TRUE(audio.BgSource()->Loop());
    EXPECT_EQ(audio.BgSource()->OutputGroup()->Path(), "Master/HomeBgMusic");
    EXPECT_EQ(audio.SfxSource()->OutputGroup()->Path(), "Master/Sfx");
    EXPECT_EQ(Audio().ActiveVoices(), 1) << "the music plays, muted";
    Seconds(1.5);
    EXPECT_FLOAT_EQ(MusicDb(), engine::AudioMixer::kSilenceDb);

    audio.MuteSound(false);
    EXPECT_EQ(mutes, std::vector<bool>{false});
    EXPECT_EQ(Preferences().GetInt(kEnableSound, -1), 1);
    Seconds(0.6);
    // 0.6 s of 1.2 s is half the way, and the level moves evenly in decibels, hence half of
    // kSilenceDb. The 0.7 s that follow make 1.3 s in all, past the end of the fade.
    EXPECT_NEAR(MusicDb(), engine::AudioMixer::kSilenceDb / 2, 1.0f) << "halfway through the 1.2 s fade";
    Seconds(0.7);
    EXPECT_FLOAT_EQ(MusicDb(), 0.0f);

    for (const auto& play : effects) play();
    // The effects refused while muted are not made up for: there are five voices, not nine.
    EXPECT_EQ(Audio().ActiveVoices(), 1 + 4) << "the music and a voice for each effect";
}

TEST_F(Sound, MutingStoresTheSwitchAndFadesTheMusicOut) {
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayBgClip();
    Seconds(1.3);
    ASSERT_FLOAT_EQ(MusicDb(), 0.0f);

    audio.MuteSound(true);
    EXPECT_TRUE(audio.Muted());
    EXPECT_EQ(Preferences().GetInt(kEnableSound, -1), 0);
    // Effects are refused as soon as the switch is off, although the music has only begun its fade
    // and still counts as a voice.
    audio.PlayClip(AudioPaths::TAP_CLIP, 0.27f);
    EXPECT_EQ(Audio().ActiveVoices(), 1) << "the music alone";
    Seconds(1.3);
    EXPECT_FLOAT_EQ(MusicDb(), engine::AudioMixer::kSilenceDb);
}

TEST_F(Sound, AClipLowersTheMusicForAQuarterOfItsLength) {
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayBgClip();
    Seconds(1.3);
    const double quarter = audio.GetAudioClip(AudioPaths::CLEANING_CLIP)->Length() / 4;
    // The checks below need this length: the wait of a quarter less 0.2 s must be positive, and
    // the first look at 0.15 s must fall well within the lowered time.
    ASSERT_GT(quarter, 0.3);

    audio.PlayClipAndReduceBG(AudioPaths::CLEANING_CLIP, 0.05f);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(MusicDb(), -12.0f) << "the lowered snapshot, reached in 0.1 s";
    // Brings the time to 0.05 s before the quarter ends, so the music must still be lowered.
    Seconds(quarter - 0.2);
    EXPECT_FLOAT_EQ(MusicDb(), -12.0f);
    // Crosses the end of the quarter, the 0.24 s of the way back and a margin of 0.05 s.
    Seconds(0.05 + 0.24 + 0.05);
    EXPECT_FLOAT_EQ(MusicDb(), 0.0f) << "back over 0.24 s";
}

TEST_F(Sound, ALoopingEffectHoldsTheEffectsVolumeUntilItStops) {
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayClipInLoop(AudioPaths::TAP_CLIP, 0.5f, 2.0f);
    // This clip asks for 0.05 while the loop runs at 0.5, and the shared effects source must keep
    // the loop's volume.
    audio.PlayClip(AudioPaths::COLLECT_CLIP, 0.05f);
    EXPECT_FLOAT_EQ(audio.SfxSource()->Volume(), 0.5f);
    Seconds(1.9);
    EXPECT_TRUE(audio.SfxSource()->IsPlaying()) << "the short tap loops";

    // That makes 2.1 s, just past the 2 s the loop was given. From here a clip sets the volume
    // again.
    Seconds(0.2);
    EXPECT_FALSE(audio.SfxSource()->IsPlaying());
    audio.PlayClip(AudioPaths::TAP_CLIP, 0.05f);
    EXPECT_FLOAT_EQ(audio.SfxSource()->Volume(), 0.05f);
}

TEST_F(Sound, AClipIsLoadedOnceAndAMissingOneIsReportedOnce) {
    engine::testing_support::LogCapture log;
    AudioManager& audio = *AudioManager::Instance();
    // Equal results mean that the second call hands out the clip already loaded.
    EXPECT_EQ(audio.GetAudioClip(AudioPaths::TAP_CLIP), audio.GetAudioClip(AudioPaths::TAP_CLIP));

    audio.PlayClip("Audio/Clips/no_such_clip", 0.3f);
    audio.PlayClip("Audio/Clips/no_such_clip", 0.3f);
    EXPECT_EQ(audio.GetAudioClip("Audio/Clips/no_such_clip"), nullptr);
    EXPECT_EQ(log.Count("Audio/Clips/no_such_clip"), 1) << log.Text();
    EXPECT_EQ(Audio().ActiveVoices(), 0);
}

TEST_F(Sound, AModalClosedByItsButtonTaps) {
    ModalStage stage(run);
    BaseModal& modal = stage.Open("A");
    // The flag says whether the button closed the modal, and here it did not, so no tap is
    // expected.
    modal.CloseModal(false);
    stage.Seconds(0.6);
    EXPECT_EQ(Audio().ActiveVoices(), 0);

    stage.Open("A").CloseModal(true);
    const engine::AudioSource* effects = AudioManager::Instance()->SfxSource();
    // No frame has run since the close, so the tap must be started by CloseModal itself.
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_FLOAT_EQ(effects->Volume(), BaseModal::kTapVolume);
}

}  // namespace

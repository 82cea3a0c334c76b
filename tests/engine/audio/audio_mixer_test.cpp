/*
 * Checks the mixer on its own, without a device or clips: JSON text is parsed into a tree of
 * groups and a set of snapshots, and the tests read volumes back from the groups. Time moves only
 * through Update, so a transition can be stopped at a chosen point and its decibels compared with
 * a value worked out by hand.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Sfx stands twice, under Music and under Master, and BigSfx ends in the same letters, which gives
// the lookup test its ambiguous names. Each snapshot leaves some groups out.
constexpr const char* kMixer = R"({
  "root": { "name": "Master", "volumeDb": -6, "children": [
    { "name": "Music", "volumeDb": -20, "children": [ { "name": "Sfx", "volumeDb": 0 } ] },
    { "name": "Sfx", "volumeDb": -3 },
    { "name": "BigSfx" } ] },
  "snapshots": {
    "Quiet": { "Master/Music": -40, "Master/Sfx": -80 },
    "Loud":  { "Master": 0, "Master/Music": 0 } }
})";

// Decibels to a linear factor: 0 gives 1, -20 gives 0.1.
float Amp(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

std::unique_ptr<AudioMixer> Load(const char* text = kMixer) {
    std::string error;
    auto mixer = AudioMixer::Parse(text, error);
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

}  // namespace

TEST(AudioMixer, EffectiveVolumeIsTheProductDownTheTree) {
    auto mixer = Load();
    const MixerGroup* inner = mixer->FindGroup("Master/Music/Sfx");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Parent()->Path(), "Master/Music");
    // Factors multiply where decibels add: -6, -20 and 0 make -26 dB, about 0.05.
    EXPECT_NEAR(inner->EffectiveAmplitude(), Amp(-6) * Amp(-20) * Amp(0), 1e-6);
    EXPECT_NEAR(mixer->FindGroup("Master/Sfx")->EffectiveAmplitude(), Amp(-6) * Amp(-3), 1e-6);
    EXPECT_FLOAT_EQ(mixer->FindGroup("BigSfx")->VolumeDb(), 0.0f);  // no volume given: 0 dB
}

TEST(AudioMixer, FindsTheFirstGroupWhosePathEndsWithWholeNames) {
    auto mixer = Load();
    struct Case {
        const char* asked;
        const char* found;  // null: none
    };
    // Plain "Sfx" fits two paths and yields the one under Music, which comes first going down the
    // tree. "Master/Sfx" fits only the outer group, and "fx" fits none because it is only part of
    // a name.
    for (Case c : {Case{"Master", "Master"}, Case{"Master/Sfx", "Master/Sfx"}, Case{"Sfx", "Master/Music/Sfx"},
                   Case{"Music/Sfx", "Master/Music/Sfx"}, Case{"fx", nullptr}, Case{"Master/Effects", nullptr},
                   Case{"", nullptr}}) {
        const MixerGroup* g = mixer->FindGroup(c.asked);
        if (c.found) {
            ASSERT_TRUE(g) << c.asked;
            EXPECT_EQ(g->Path(), c.found) << c.asked;
        } else {
            EXPECT_FALSE(g) << c.asked;
        }
    }
}

TEST(AudioMixer, RefusesMalformedFilesWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks a single rule, and only a fragment of the message is compared, so the rest
    // of the wording may change. A fragment must still be enough to tell the reason.
    for (Case c : {
             Case{"[1, 2", "not a JSON object"},
             Case{R"({"snapshots": {}})", "no \"root\""},
             Case{R"({"root": {"volumeDb": 0}})", "has no name"},
             Case{R"({"root": {"name": "Mas/ter"}})", "hold no '/'"},
             Case{R"({"root": {"name": "Master", "volumeDb": -120}})", "outside"},
             Case{R"({"root": {"name": "Master", "volumeDb": "loud"}})", "not a number"},
             Case{R"({"root": {"name": "Master", "children": [{"name": "A"}, {"name": "A"}]}})", "two groups named"},
             Case{R"({"root": {"name": "Master", "children": {"name": "A"}}})", "not a list"},
             Case{R"({"root": {"name": "Master"}, "snapshots": {"S": {"Master/Nope": 0}}})", "names no group"},
             Case{R"({"root": {"name": "Master"}, "snapshots": {"S": {"Master": 30}}})", "outside"},
         }) {
        std::string error;
        EXPECT_FALSE(AudioMixer::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(AudioMixer, TransitionMovesEvenlyInDecibelsAndLandsExactly) {
    auto mixer = Load();
    const MixerGroup& music = *mixer->FindGroup("Master/Music");
    const MixerGroup& sfx = *mixer->FindGroup("Master/Sfx");
    const MixerGroup& big = *mixer->FindGroup("BigSfx");
    mixer->TransitionTo(*mixer->FindSnapshot("Quiet"), 1.2);
    EXPECT_TRUE(mixer->InTransition());
    mixer->Update(0.6);
    EXPECT_NEAR(music.VolumeDb(), -30.0f, 1e-4);  // halfway from -20 to -40
    EXPECT_NEAR(sfx.VolumeDb(), -41.5f, 1e-4);    // halfway from -3 to -80
    EXPECT_NEAR(music.Amplitude(), Amp(-30), 1e-6);
    // The three steps add up to the full 1.2 s. The exact comparisons below need the groups set to
    // their targets at the end, since a value reached by adding steps could be slightly off.
    mixer->Update(0.3);
    mixer->Update(0.3);
    EXPECT_FALSE(mixer->InTransition());
    EXPECT_EQ(music.VolumeDb(), -40.0f);
    // By the formula alone -80 dB would still be a factor of 0.0001.
    EXPECT_EQ(sfx.Amplitude(), 0.0f);  // the floor is silence, not a trickle
    EXPECT_EQ(big.VolumeDb(), 0.0f);   // left out of the snapshot: its own volume
    // Time that passes after landing must not carry the volume beyond its target.
    mixer->Update(5.0);
    EXPECT_EQ(music.VolumeDb(), -40.0f);
}

TEST(AudioMixer, NewTransitionStartsFromWhereTheGroupsStand) {
    auto mixer = Load();
    const MixerGroup& music = *mixer->FindGroup("Master/Music");
    mixer->TransitionTo(*mixer->FindSnapshot("Quiet"), 1.0);
    mixer->Update(0.5);  // music at -30
    mixer->TransitionTo(*mixer->FindSnapshot("Loud"), 1.0);
    mixer->Update(0.5);
    // Halfway from -30 to 0. Starting from the file's -20 would give -10, and from the unreached
    // -40 would give -20.
    EXPECT_NEAR(music.VolumeDb(), -15.0f, 1e-4);
    // With no duration the volumes are in place before any Update.
    mixer->TransitionTo(*mixer->FindSnapshot("Quiet"), 0.0);  // at once
    EXPECT_FALSE(mixer->InTransition());
    EXPECT_EQ(music.VolumeDb(), -40.0f);
    // The replaced move towards Loud must not pick up again.
    mixer->Update(0.5);
    EXPECT_EQ(music.VolumeDb(), -40.0f);
}

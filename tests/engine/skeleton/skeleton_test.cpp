/*
 * Parses small skeleton descriptions from text and plays them without drawing. The skeleton is
 * advanced by hand with Advance, so poses, events and the change from one animation to the next
 * are checked at exact times. Initialize has to come before any animation is set, as it supplies
 * the bones and slots. The last two tests cover input that is refused.
 */
#include <gtest/gtest.h>

#include "engine/sim_run.h"
#include "engine/skeleton/skeleton_animation.h"

using namespace engine;

namespace {

// Keys are offsets from the rest pose: the body rests at y 0.4, and Walk adds to that. Each value
// is listed with its time in seconds first.
const char* kCustomer = R"({
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 0.4 },
             { "name": "head", "parent": "body", "y": 0.5 } ],
  "slots": [ { "name": "torso", "bone": "body", "sprite": "people/a/torso" },
             { "name": "face", "bone": "head", "sprite": "people/a/face" } ],
  "animations": {
    "Idle": { "duration": 1.0, "bones": { "head": { "rotate": [[0, 0], [0.5, 10], [1.0, 0]] } } },
    "Talk": { "duration": 0.5, "slots": { "face": { "sprite": [[0, "people/a/face"], [0.25, "people/a/talk"]] } },
              "events": [[0.25, "word"]] },
    "Walk": { "duration": 0.8, "bones": { "body": { "y": [[0, 0], [0.4, 0.1, "step"], [0.8, 0]] } } }
  } })";

// Turns valid text into the shared, constant data that Initialize takes, and prints the parser's
// reason if it is refused.
std::shared_ptr<const SkeletonData> Parse(const char* text) {
    std::string error;
    auto data = ParseSkeleton(text, error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<const SkeletonData>(*data);
}

}  // namespace

TEST(Skeleton, BonesBecomeObjectsPosedByTheAnimation) {
    SimRun run;
    auto& skel = run.world.CreateObject("customer").Add<SkeletonAnimation>();
    skel.Initialize(Parse(kCustomer));
    ASSERT_NE(skel.BoneObject("head"), nullptr);
    // Bones are nested objects, so the heights add up: 0.4 + 0.5 = 0.9.
    EXPECT_NEAR(skel.BoneObject("head")->transform().Position().y, 0.9f, 1e-5f);
    skel.SetAnimation(0, "Idle", true);
    skel.Advance(0.5f);
    EXPECT_NEAR(skel.BoneObject("head")->transform().LocalEuler().z, 10.0f, 1e-4f);
    // 1.25 s in a loop of 1 s is 0.25 s, halfway between the keys 0 and 10 degrees.
    skel.Advance(0.75f);  // loops
    EXPECT_NEAR(skel.BoneObject("head")->transform().LocalEuler().z, 5.0f, 1e-3f);
    // Slots are numbered in the order of the description, so 1 is the face.
    EXPECT_EQ(skel.SlotObject(1)->Name(), "face");
}

TEST(Skeleton, QueuedAnimationFollowsAndEndsAreReported) {
    SimRun run;
    auto& skel = run.world.CreateObject("customer").Add<SkeletonAnimation>();
    skel.Initialize(Parse(kCustomer));
    std::vector<std::string> ends, events;
    skel.OnComplete([&](const std::string& n) { ends.push_back(n); });
    skel.OnEvent([&](const std::string& n) { events.push_back(n); });
    skel.SetAnimation(0, "Talk", false);
    skel.AddAnimation(0, "Walk", true);
    // 0.3 s is past 0.25 s, where Talk both swaps the face's sprite and fires its event.
    skel.Advance(0.3f);
    EXPECT_EQ(skel.SlotSprite(1), "people/a/talk");
    EXPECT_EQ(events, std::vector<std::string>{"word"});
    // The time left over when Talk ends is not lost: 0.3 + 0.4 - 0.5 = 0.2 s goes to Walk.
    skel.Advance(0.4f);  // Talk ends at 0.5, Walk runs 0.2 s
    EXPECT_EQ(ends, std::vector<std::string>{"Talk"});
    EXPECT_EQ(skel.Current(0), "Walk");
    EXPECT_NEAR(skel.TrackTime(0), 0.2f, 1e-4f);
    // At 0.5 s the stepped key from 0.4 s still gives its full 0.1, so y is 0.4 + 0.1 = 0.5.
    // Blending towards the next key would give 0.475.
    skel.Advance(0.3f);  // stepped key holds
    EXPECT_NEAR(skel.BoneObject("body")->transform().LocalPosition().y, 0.5f, 1e-4f);
    skel.SetAlpha(0.5f);
    EXPECT_NEAR(skel.SlotAlpha(0), 0.5f, 1e-6f);
}

// The expected reasons are fragments of the messages, so the rest of the wording is free to
// change.
TEST(Skeleton, BrokenFilesAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": []})", "needs a bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "before its parent"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "names no bone"},
        {R"({"bones": [{"name": "a"}], "animations": {"Idle": {"duration": 1, "bones": {"x": {}}}}})", "unknown bone"},
        {"not json", "parse"},
    };
    for (auto [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ParseSkeleton(text, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(Skeleton, MissingFileIsNullAndDoesNotCrash) {
    EXPECT_EQ(LoadSkeleton("/nonexistent", "Skeletons/none.json"), nullptr);
    // Asked a second time, the same missing file must give null again.
    EXPECT_EQ(LoadSkeleton("/nonexistent", "Skeletons/none.json"), nullptr);
}

/*
 * Runs animator controllers built in code and checks what they leave on the objects: the current
 * state, a child's scale and alpha, and the number of event calls. The first test steps the
 * animator by hand with Advance, so each expected value follows from the time added so far; the
 * second leaves the stepping to the frame loop of SimRun.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/colored.h"
#include "engine/sim_run.h"

using namespace engine;

namespace {

// Gives the Alpha track a colour to write to; the tests read the result straight from the field.
class Tint : public Component, public Colored {
public:
    glm::vec4 color{1.0f};
    glm::vec4 Color() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }
};

// An item's hover and merge looks: idle, a hover loop while "hover" holds, a one-shot merge on the trigger.
std::shared_ptr<AnimatorController> ItemController() {
    auto c = std::make_shared<AnimatorController>();
    c->initialState = "Idle";
    c->parameters = {{"hover", ParamKind::Bool}, {"merge", ParamKind::Trigger}};
    c->states["Idle"] = AnimClip{1.0f, true, {{"Sprite", AnimProperty::ScaleX, {{0, 1}}}}, {}};
    c->states["Hover"] =
        AnimClip{0.5f, true, {{"Sprite", AnimProperty::ScaleX, {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}}}}, {}};
    c->states["Merge"] =
        AnimClip{0.4f, false, {{"Sprite", AnimProperty::Alpha, {{0, 1}, {0.4f, 0}}}}, {{0.2f, "MergeMiddle"}}};
    // The first three transitions wait for a parameter. Merge to Idle has no condition, and its
    // flag makes it wait until the clip has played through.
    c->transitions = {{"Idle", "Hover", {{"hover", AnimCondition::Test::IsTrue}}, false},
                      {"Hover", "Idle", {{"hover", AnimCondition::Test::IsFalse}}, false},
                      {"", "Merge", {{"merge", AnimCondition::Test::IsTrue}}, false},
                      {"Merge", "Idle", {}, true}};
    return c;
}

}  // namespace

TEST(Animator, BoolsAndTriggersDriveStatesAndEventsCallTheirHandlers) {
    SimRun run;
    Object& item = run.world.CreateObject("item");
    // The name must match the "Sprite" path in the clips, which is looked up below the animator's
    // object.
    Object& sprite = run.world.CreateObject("Sprite", &item);
    auto& tint = sprite.Add<Tint>();
    auto& anim = item.Add<Animator>();
    anim.SetController(ItemController());
    int middles = 0;
    anim.OnEvent("MergeMiddle", [&] { ++middles; });

    anim.SetBool("hover", true);
    anim.Advance(0.25f);
    EXPECT_EQ(anim.State(), "Hover");
    // The state changes before the time is spent, so all 0.25 s count in Hover and land on the 1.2
    // key.
    EXPECT_NEAR(sprite.transform().LocalScale().x, 1.2f, 1e-4f);
    anim.SetBool("hover", false);
    anim.Advance(0.01f);
    EXPECT_EQ(anim.State(), "Idle");

    anim.SetTrigger("merge");
    anim.Advance(0.1f);
    EXPECT_EQ(anim.State(), "Merge");
    EXPECT_FALSE(anim.GetBool("merge"));  // used up
    anim.Advance(0.15f);
    EXPECT_EQ(middles, 1);
    // 0.25 s into a 0.4 s fade from 1 to 0: 1 - 0.25 / 0.4 = 0.375. The event at 0.2 s has been
    // passed.
    EXPECT_NEAR(tint.color.a, 0.375f, 1e-3f);
    anim.Advance(0.3f);  // played through: back to idle
    EXPECT_EQ(anim.State(), "Idle");
    EXPECT_EQ(middles, 1);
}

TEST(Animator, LoopingClipFiresItsEventEveryRound) {
    SimRun run;
    Object& o = run.world.CreateObject("o");
    auto c = std::make_shared<AnimatorController>();
    c->initialState = "Bounce";
    c->states["Bounce"] =
        AnimClip{1.0f, true, {{"", AnimProperty::PositionY, {{0, 0}, {0.5f, 1}, {1, 0}}}}, {{0.5f, "top"}}};
    auto& anim = o.Add<Animator>();
    anim.SetController(c);
    int tops = 0;
    anim.OnEvent("top", [&] { ++tops; });
    run.Frames(160);  // the first frame has no length, so about 2.65 s
    // The event comes at 0.5, 1.5 and 2.5 s; the next would be at 3.5 s.
    EXPECT_EQ(tops, 3);
}

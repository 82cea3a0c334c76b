/*
 * Runs single tweens against real objects and checks the values they write, the moment they start
 * and end, and what their handles can do. Tweens are made through the owner component of a
 * TweenRun, and after that only stepping the run moves them, apart from calls such as From, Goto,
 * Complete and Restart, which write at once. Where an end value is compared exactly, the tween has
 * to write that value itself and not a rounded sum.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/colored.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_run.h"

using namespace engine;

namespace {

// A component with a colour and a fill, as the renderers and images offer them.
class Swatch : public Component, public Colored {
public:
    glm::vec4 Color() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
    // The three colour channels differ, so a fade that wrote to more than the alpha would show.
    glm::vec4 color{1.0f, 0.5f, 0.25f, 1.0f};
    float fill = 0.0f;
};

}  // namespace

TEST(Tween, MovesOnTheDefaultEaseAndEndsExactlyOnItsEnd) {
    TweenRun t;
    t.Target().SetLocalPosition({1.0f, 1.0f, 0.0f});
    const glm::vec3 end(1.3f, -2.7f, 0.1f);  // values whose sums round
    Tween move = t.Make().MoveLocal(t.Target(), end, 1.0f).OnComplete(t.Note("done")).OnKill(t.Note("killed"));
    t.Step(2);
    // Half way on out-quad is three quarters of the way.
    const glm::vec3 half = glm::vec3(1.0f, 1.0f, 0.0f) + (end - glm::vec3(1.0f, 1.0f, 0.0f)) * 0.75f;
    EXPECT_NEAR(t.Target().LocalPosition().x, half.x, 1e-5f);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
    t.Step(1);
    EXPECT_TRUE(t.log.empty());
    t.Step(1);
    // Start plus the whole difference can round to a neighbour of the end, so the last frame must
    // give the end as it was passed in.
    EXPECT_EQ(t.Target().LocalPosition(), end);
    // Finishing also kills the tween, and completion is heard before the kill.
    EXPECT_EQ(t.log, (std::vector<std::string>{"done", "killed"}));
    EXPECT_FALSE(move.IsActive());
    move.Kill();  // a handle kept after the end does nothing
    EXPECT_EQ(t.Live(), 0u);
}

TEST(Tween, StartsInTheFrameAfterItWasMadeAndTakesItsStartThen) {
    TweenRun t;
    Tween move = t.Make().MoveLocalX(t.Target(), 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    t.Target().SetLocalPosition({2.0f, 5.0f, 0.0f});  // moved after the tween was made, before it starts
    t.Step(2);                                        // the delay
    EXPECT_EQ(t.Target().LocalPosition().x, 2.0f);
    t.Step(2);
    // Half way from 2 to 4 is 3. A start taken when the tween was made would have given 2.
    EXPECT_EQ(t.Target().LocalPosition(), glm::vec3(3.0f, 5.0f, 0.0f));  // y is not its axis
    // The delay is not counted: four steps have gone by, but only the two after it show as
    // elapsed.
    EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
}

TEST(Tween, RelativeAndFromTakeTheCurrentValue) {
    TweenRun t;
    t.Target().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Relative makes the end an amount to add: 2 + 0.5 = 2.5.
    t.Make().ScaleY(t.Target(), 0.5f, 0.5f).SetRelative();
    t.Step(2);
    EXPECT_EQ(t.Target().LocalScale(), glm::vec3(2.0f, 2.5f, 1.0f));

    // From swaps the ends: the given 90 becomes the start, and the angle the object had, 0,
    // becomes the end.
    t.Make().RotateZ(t.Target(), 90.0f, 0.5f).From();
    EXPECT_EQ(t.Target().LocalEuler().z, 90.0f);  // jumps at once
    t.Step(2);
    EXPECT_EQ(t.Target().LocalEuler(), glm::vec3(0.0f));
}

TEST(Tween, LoopsOfEveryKind) {
    struct Case {
        LoopType type;
        int loops;
        Ease ease;
        std::vector<float> atEachStep;  // x after each quarter second; one round is half a second from 0 to 1
    };
    // A step that closes a round shows that round's end, not the next one's start, so Restart
    // reads 1 there. Where the last value stands twice, the extra step proves that nothing moves
    // after the end. Yoyo on in-quad reads 0.25 half way back, where an ease applied afresh to the
    // return would give 0.75. Incremental starts each round where the last one ended, so its third
    // step reads 1 + 0.5.
    const Case cases[] = {
        {LoopType::Restart, 3, Ease::Linear, {0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, 2, Ease::Linear, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {LoopType::Yoyo, 3, Ease::Linear, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, 2, Ease::InQuad, {0.25f, 1.0f, 0.25f, 0.0f}},  // backwards the ease runs backwards
        {LoopType::Incremental, 3, Ease::Linear, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        TweenRun t;
        int rounds = 0;
        Tween loop =
            t.Make().MoveLocalX(t.Target(), 1.0f, 0.5f).SetEase(c.ease).SetLoops(c.loops, c.type).OnStepComplete([&] {
                ++rounds;
            });
        for (float expected : c.atEachStep) {
            t.Step();
            EXPECT_EQ(t.Target().LocalPosition().x, expected);
        }
        // The last round counts as well, so the callback runs once for each loop and not just
        // between loops.
        EXPECT_EQ(rounds, c.loops);
        EXPECT_FALSE(loop.IsActive());
    }
}

TEST(Tween, EndlessLoopRunsUntilKilledAndCompletesWithItsRound) {
    TweenRun t;
    Tween loop = t.Make().MoveLocalX(t.Target(), 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    // 41 steps are 10.25 seconds: 20 whole rounds of half a second, and half of the next.
    t.Step(41);
    EXPECT_EQ(loop.CompletedLoops(), 20);
    EXPECT_TRUE(std::isinf(loop.Duration()));
    // With no last round to jump to, completing goes to the end of the round under way, where x is
    // 1.
    loop.Complete();
    EXPECT_EQ(t.Target().LocalPosition().x, 1.0f);
    EXPECT_FALSE(loop.IsActive());
}

TEST(Tween, PunchesEndExactlyAtRest) {
    TweenRun t;
    const glm::vec3 rest(0.8f, 0.9f, 1.0f);
    t.Target().SetLocalScale(rest);
    t.Target().SetLocalPosition({0.3f, 0.7f, 0.0f});
    t.Target().SetLocalEuler({0.0f, 0.0f, 12.0f});
    auto tweens = t.Make();
    // Without this measure the test would also pass for a punch that never moved, as it ends where
    // it began.
    float widest = 0.0f;
    tweens.PunchScale(t.Target(), glm::vec3(0.07f), 0.3f, 4, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        widest = std::max(widest, t.Target().LocalScale().x - rest.x);
    });
    tweens.PunchPosition(t.Target(), {0.0f, 0.1f, 0.0f}, 0.2f, 2, 0.3f);
    tweens.PunchRotation(t.Target(), {0.0f, 0.0f, 15.0f}, 0.3f, 14, 0.2f);
    // Half a second in all, longer than the longest punch of 0.3, so all three are over.
    for (int i = 0; i < 30; ++i) t.run.Frames(1, 1.0 / 60.0);
    EXPECT_EQ(t.Target().LocalScale(), rest);
    EXPECT_EQ(t.Target().LocalPosition(), glm::vec3(0.3f, 0.7f, 0.0f));
    EXPECT_EQ(t.Target().LocalEuler(), glm::vec3(0.0f, 0.0f, 12.0f));
    // Sixtieths of a second need not land on the peak itself, hence the wide tolerance.
    EXPECT_NEAR(widest, 0.07f, 0.01f);
}

TEST(Tween, ShakeEndsAtRestAndFollowsItsSeed) {
    // Each call plays the shake in a fresh run, so the seed is all that can make two paths differ.
    auto path = [](std::uint64_t seed) {
        TweenRun t;
        std::vector<glm::vec3> seen;
        t.Make()
            .ShakeScale(t.Target(), 1.0f, glm::vec3(0.5f), 4, 90.0f, true, seed)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { seen.push_back(t.Target().LocalScale()); });
        t.Step(4);
        EXPECT_EQ(t.Target().LocalScale(), glm::vec3(1.0f));
        return seen;
    };
    EXPECT_EQ(path(3), path(3));
    EXPECT_NE(path(3), path(4));
}

TEST(Tween, ArcFliesAlongItsProfileAndLands) {
    TweenRun t;
    const AnimationCurve up({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    t.Make().Arc(t.Target(), {0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 0.0f}, up, 3.0f, 1.0f).SetEase(Ease::Linear);
    t.Step(2);
    // The straight line is at (2, 1) half way, and the profile's peak of 1 times the height of 3
    // is added to y.
    EXPECT_EQ(t.Target().Position(), glm::vec3(2.0f, 1.0f + 3.0f, 0.0f));
    t.Step(2);
    // The profile is back at 0 by the end, so nothing is added and the object lands on the target
    // exactly.
    EXPECT_EQ(t.Target().Position(), glm::vec3(4.0f, 2.0f, 0.0f));
}

TEST(Tween, RectPlacesAndAnyValue) {
    TweenRun t;
    Object& canvas = t.run.world.CreateObject("canvas");
    canvas.transform().SetRootSize({400.0f, 300.0f});
    Object& panel = t.run.world.CreateObject("panel", &canvas);
    panel.transform().SetAnchoredPosition({10.0f, 20.0f});
    auto tweens = t.Make();
    tweens.MoveAnchoredY(panel.transform(), 60.0f, 0.5f);
    tweens.Size(panel.transform(), {50.0f, 80.0f}, 0.5f);
    // Floats near seven thousand million lie 512 apart, so blending in float could not end on a
    // number that closes in 3.
    std::int64_t coins = 100;
    tweens.Value<std::int64_t>(
        t.owner, [&] { return coins; }, [&](std::int64_t v) { coins = v; }, 7'000'000'003, 0.5f);
    float level = 0.0f;
    tweens
        .Value<float>(
            t.owner, [&] { return level; }, [&](float v) { level = v; }, 1.0f, 0.5f)
        .SetEase(Ease::InQuad);
    t.Step();
    // Half the time on in-quad is 0.5 * 0.5 of the way.
    EXPECT_EQ(level, 0.25f);
    t.Step();
    EXPECT_EQ(panel.transform().AnchoredPosition(), glm::vec2(10.0f, 60.0f));
    EXPECT_EQ(panel.transform().SizeDelta(), glm::vec2(50.0f, 80.0f));
    EXPECT_EQ(coins, 7'000'000'003);  // whole numbers beyond a float's reach
}

TEST(Tween, FadesAColourAndFillsThroughWhatTheTargetOffers) {
    TweenRun t;
    Swatch& swatch = t.object.Add<Swatch>();
    auto tweens = t.Make();
    tweens.Fade(swatch, 0.0f, 0.5f);
    tweens.Fill(swatch, 1.0f, 0.5f);
    t.Step(2);
    EXPECT_EQ(swatch.color, glm::vec4(1.0f, 0.5f, 0.25f, 0.0f));  // only the alpha moves
    EXPECT_EQ(swatch.fill, 1.0f);
    // Unlike Fade, this writes all four channels, so the alpha also comes back from 0 to 1.
    tweens.Color(swatch, {0.0f, 0.0f, 0.0f, 1.0f}, 0.5f);
    t.Step(2);
    EXPECT_EQ(swatch.color, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Tween, UnscaledTimeIgnoresTheTimeScale) {
    TweenRun t;
    t.run.world.time().timeScale = 0.5;
    auto tweens = t.Make();
    float game = 0.0f;
    float real = 0.0f;
    tweens
        .Value<float>(
            t.owner, [&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .Value<float>(
            t.owner, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Half a real second is a quarter second of game time at this scale. SetUpdate(true) puts the
    // second tween on real time.
    t.Step(2);
    EXPECT_EQ(game, 0.25f);
    EXPECT_EQ(real, 0.5f);
}

TEST(Tween, ControlsPauseRestartGotoAndComplete) {
    TweenRun t;
    // Without auto-kill the tween outlives its completion, which the Restart further down depends
    // on.
    Tween move = t.Make().MoveLocalX(t.Target(), 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    move.OnComplete(t.Note("done"));
    t.Step(2);
    move.Pause();
    t.Step(2);
    EXPECT_EQ(t.Target().LocalPosition().x, 0.5f);
    EXPECT_FALSE(move.IsPlaying());
    // Goto moves the target at once, even while paused, and sets off no completion short of the
    // end.
    move.Goto(0.75f);
    EXPECT_EQ(t.Target().LocalPosition().x, 0.75f);
    EXPECT_TRUE(t.log.empty());
    move.Complete();
    EXPECT_EQ(t.Target().LocalPosition().x, 1.0f);
    EXPECT_TRUE(move.IsComplete());  // kept: it is not killed on completion
    // Goes back to the start value right away and plays again, so four more steps bring a second
    // "done".
    move.Restart();
    EXPECT_EQ(t.Target().LocalPosition().x, 0.0f);
    t.Step(4);
    EXPECT_EQ(t.log, (std::vector<std::string>{"done", "done"}));
    // Nothing else ends a tween that is kept on completion.
    move.Kill();
    EXPECT_FALSE(move.IsActive());
}

namespace {

class Driver : public Component {
public:
    std::vector<std::string> steps;
    Routine Drive() {
        Tweens tweens(*this);
        co_await tweens.MoveLocalX(transform(), 1.0f, 0.5f);
        steps.push_back("arrived at " + std::to_string(transform().LocalPosition().x));
        Tween stopped = tweens.MoveLocalX(transform(), 5.0f, 10.0f);
        // The tween would take ten seconds. If awaiting a killed one blocked, the second entry
        // would be missing at the end of the test.
        stopped.Kill();
        co_await stopped;  // a killed tween is waited for no longer
        steps.push_back("past the killed one");
    }
};

}  // namespace

TEST(Tween, RoutineAwaitsATween) {
    TweenRun t;
    Driver& driver = t.object.Add<Driver>();
    driver.StartRoutine(driver.Drive());
    t.Step(2);
    EXPECT_TRUE(driver.steps.empty());
    t.Step(1);  // the routine goes on in the frame after the tween ended
    // Both entries come in the same frame, so awaiting the killed tween does not cost one of its
    // own.
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"arrived at 1.000000", "past the killed one"}));
}

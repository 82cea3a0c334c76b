/*
 * Checks signals, whose listeners live as long as their Connection, and input, whose events are
 * gathered and then shown as touches by BeginFrame. The signal tests change the listeners during a
 * call or end their owner, then count the calls. The input tests feed raw events, call BeginFrame
 * with a rising time in seconds, and read the touch phases of that frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/signal.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

using namespace engine;

TEST(Signal, ListenerRemovedDuringACallIsNotCalledAndOneAddedWaits) {
    Signal<int> s;
    std::vector<std::string> calls;
    // Declared ahead of the first listener because its lambda captures both this and added by
    // reference. They come after s, so the connections are destroyed before the signal.
    Connection second;
    std::optional<Connection> added;
    Connection first = s.Connect([&](int) {
        calls.push_back("first");
        second.Disconnect();
        // The optional keeps the new connection alive beyond the lambda and makes sure that it is
        // added only once, though "first" is called twice.
        if (!added) added = s.Connect([&](int) { calls.push_back("added"); });
    });
    second = s.Connect([&](int) { calls.push_back("second"); });
    s.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    s.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Signal, ConnectionEndsWithItsOwner) {
    Signal<> s;
    int n = 0;
    {
        Connection c = s.Connect([&] { ++n; });
        s.Emit();
    }
    s.Emit();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(s.Empty());
}

TEST(Signal, AHoldWhileEnabledEndsWithDisablingDeactivationAndDestruction) {
    World world;
    Signal<> s;
    int n = 0;
    Component& c = world.CreateObject("Holder").Add<Component>();
    auto hold = [&] { c.HoldWhileEnabled(s.Connect([&] { ++n; })); };
    hold();
    c.SetEnabled(false);
    s.Emit();
    c.SetEnabled(true);
    hold();
    c.object().SetActive(false);
    s.Emit();
    c.object().SetActive(true);
    hold();
    // The only emit with a live hold, hence n is 1. Had enabling or activating again revived an
    // earlier hold, this would add more than one.
    s.Emit();
    c.object().Destroy();
    // Destroy only asks; a step, even one of zero length, carries it out and with it ends the
    // hold.
    world.Step(0.0);
    s.Emit();
    EXPECT_EQ(n, 1);
}

TEST(Input, TapWithinOneFrameStillShowsBeganThenEnded) {
    Input in;
    in.MouseDown({10, 10});
    in.MouseUp({10, 10});
    in.BeginFrame(0.0);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // Both events came before the first frame, yet each phase gets a frame of its own, so code
    // that looks once per frame misses neither.
    in.BeginFrame(0.016);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame(0.032);
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, MovesAddUpAndRestingFingerIsStationary) {
    Input in;
    in.FingerDown(3, {0, 0});
    in.BeginFrame(0.0);
    in.FingerMove(3, {5, 0});
    in.FingerMove(3, {9, 2});
    in.BeginFrame(0.016);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The two moves become one delta from the last frame's position: (0, 0) to (9, 2), not just
    // the last step of (4, 2).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(9, 2));
    in.BeginFrame(0.032);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(0, 0));
}

TEST(Input, WheelIsAPinchThatLiftsWhenTheWheelRests) {
    Input in;
    in.Wheel(1.0f, {500, 300});
    in.BeginFrame(0.0);
    ASSERT_EQ(in.TouchCount(), 2);
    const float gap0 = in.GetTouch(1).position.x - in.GetTouch(0).position.x;
    in.Wheel(1.0f, {500, 300});
    in.BeginFrame(0.016);
    const float gap1 = in.GetTouch(1).position.x - in.GetTouch(0).position.x;
    EXPECT_GT(gap1, gap0);  // spreading zooms in
    // 0.084 s after the last wheel frame the pinch still holds; at 0.2 s, 0.184 s after it, both
    // touches are lifting. They stay visible for that one Ended frame.
    in.BeginFrame(0.1);
    EXPECT_EQ(in.TouchCount(), 2);
    in.BeginFrame(0.2);
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame(0.25);
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, CancelAllCutsEveryTouchOffAndTheBackKeyLastsOneFrame) {
    Input in;
    in.FingerDown(1, {1, 1});
    in.BackKey();
    in.BeginFrame(0.0);
    EXPECT_TRUE(in.BackPressed());
    in.CancelAll();
    in.BeginFrame(0.016);
    EXPECT_FALSE(in.BackPressed());
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    in.BeginFrame(0.032);
    EXPECT_FALSE(in.AnyFingerDown());
}

/*
 * Checks the pure functions that shape motion over time, without a world or frames. Eased bends a
 * progress from 0 to 1, AnimationCurve reads a value between keys, and the punch and shake
 * functions give an offset that is zero at both ends. The oscillations take a count of half swings
 * or segments, which PunchHalfSwings and ShakeSegments work out first from a rate and a duration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/oscillation.h"

using namespace engine;

TEST(Ease, EveryShapeStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    struct Case {
        Ease ease;
        float half;
    };
    // The midpoints, worked out by hand from each shape's formula.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InQuart, 0.0625f},
        {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},
        {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},
        {Ease::InExpo, 0.03125f},
        {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},
        {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f},
        {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},
        {Ease::InElastic, -0.015625f},
        {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},
        {Ease::InBounce, 0.234375f},
        {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly, with no tolerance, so an ease whose formula only comes
        // near 0 or 1 there, as a power of two does, needs its ends handled apart.
        EXPECT_EQ(Eased(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Eased(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Eased(c.ease, 0.5f), c.half, 1e-5f);
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);  // no overshoot: a plain cubic
}

TEST(AnimationCurve, MeetsItsKeysFollowsTangentsAndHoldsBeyondThem) {
    // An arc: up from 0 to 1 at the middle with a flat top, down to 0.
    AnimationCurve arc({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    arc.AddKey({1.0f, 5.0f, 0.0f, 0.0f});  // a second key at the same time comes after the first
    // The keys were given in the order 1, 0, 0.5, so the curve must have sorted them by time.
    EXPECT_EQ(arc.Keys().front().time, 0.0f);
    EXPECT_EQ(arc.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(arc.Evaluate(-1.0f), 0.0f);
    // Past the end the last key holds, and of the two keys at time 1 that is the added one with
    // value 5.
    EXPECT_EQ(arc.Evaluate(2.0f), 5.0f);
    EXPECT_NEAR(arc.Evaluate(0.01f), 0.04f, 2e-3f);  // leaves the first key at its out-tangent of 4
    EXPECT_GT(arc.Evaluate(0.25f), 0.5f);            // the steep start lifts the first half above the line

    const AnimationCurve line = AnimationCurve::Line(0.0f, 2.0f, 2.0f, 6.0f);
    // The line runs from value 2 at time 0 to value 6 at time 2, so at 0.5 it reads 2 + 4 * 0.25 =
    // 3.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(Oscillation, PunchReachesItsStrengthSwingsBackByElasticityAndEndsAtRest) {
    const int halves = PunchHalfSwings(4, 0.5f);  // 4 swings a second for half a second
    EXPECT_EQ(halves, 4);
    float highest = 0.0f;
    float lowest = 0.0f;
    float lowestStiff = 0.0f;
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        highest = std::max(highest, PunchWave(t, halves, 1.0f));
        lowest = std::min(lowest, PunchWave(t, halves, 0.5f));
        lowestStiff = std::min(lowestStiff, PunchWave(t, halves, 0.0f));
    }
    EXPECT_NEAR(highest, 1.0f, 1e-3f);
    // Four half swings peak at 0.125, 0.375 and so on. The fade is measured against the first
    // peak, so the second reaches -0.5 * 0.625 / 0.875, about -0.357.
    EXPECT_NEAR(lowest, -0.5f * (1.0f - 0.375f) / (1.0f - 0.125f), 1e-2f);  // the first back-swing, faded
    EXPECT_EQ(lowestStiff, 0.0f);
    EXPECT_EQ(PunchWave(0.0f, halves, 1.0f), 0.0f);
    EXPECT_EQ(PunchWave(1.0f, halves, 1.0f), 0.0f);
    EXPECT_EQ(PunchHalfSwings(1, 0.1f), 1);  // however short, a punch swings out once
}

TEST(Oscillation, ShakeStaysWithinItsStrengthFadesAndRepeatsForItsSeed) {
    const glm::vec3 strength(0.5f, 0.25f, 0.0f);
    const int segments = ShakeSegments(4, 2.0f);
    EXPECT_EQ(segments, 8);
    bool differs = false;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        const glm::vec3 a = ShakeOffset(t, strength, segments, 90.0f, true, 7);
        // The limit drops once a segment, not smoothly: at t = 0.3 with 8 segments, two are over
        // and x may reach 0.5 * (1 - 2/8) = 0.375.
        EXPECT_LE(std::abs(a.x), strength.x * (1.0f - std::floor(t * segments) / segments) + 1e-6f);
        EXPECT_LE(std::abs(a.y), strength.y + 1e-6f);
        EXPECT_EQ(a.z, 0.0f);
        EXPECT_EQ(a, ShakeOffset(t, strength, segments, 90.0f, true, 7));
        // Two seeds may agree at single moments, so one difference anywhere along the way is
        // enough.
        differs = differs || a != ShakeOffset(t, strength, segments, 90.0f, true, 8);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(ShakeOffset(0.0f, strength, segments, 90.0f, false, 7), glm::vec3(0.0f));
    EXPECT_EQ(ShakeOffset(1.0f, strength, segments, 90.0f, false, 7), glm::vec3(0.0f));
}

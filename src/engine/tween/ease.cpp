/*
 * Turns a linear progress into an eased one with a closed formula per shape and keeps nothing
 * between calls. Eased answers both ends itself and hands the rest to Shape, which works in double
 * and picks the formula. The power and bounce shapes share helpers, where the Out form is the In
 * form turned round, 1 - f(1 - t), and the two-sided form joins two half-size copies at t = 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kElasticTurn = 2.0 * kPi / 3.0;       // one swing of the elastic shapes
constexpr double kElasticInOutTurn = 2.0 * kPi / 4.5;  // the same, for the two-sided shape
constexpr double kBackInOutStretch = 1.525;            // the two-sided Back overshoots a little more
constexpr double kBounceGain = 7.5625;
constexpr double kBounceSpan = 2.75;

// Plain multiplication, so a negative base works too: the second halves of the two-sided Back
// shape pass one.
double Power(double t, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

double InPower(double t, int n) {
    return Power(t, n);
}
double OutPower(double t, int n) {
    return 1.0 - Power(1.0 - t, n);
}
// The factor 2^(n-1) brings the first half to 0.5 at the middle, where the second takes over: for
// n = 3, 4 * 0.5^3 = 0.5 and 1 - 1/2 = 0.5.
double InOutPower(double t, int n) {
    return t < 0.5 ? Power(2.0, n - 1) * Power(t, n) : 1.0 - Power(-2.0 * t + 2.0, n) / 2.0;
}

// Four parabolas of equal steepness, each shifted and raised so that neighbours meet at 1. At t =
// 1 / 2.75 the first gives 1; the second falls to 0.75 at 1.5 / 2.75 and is back at 0.25 + 0.75 =
// 1 at 2 / 2.75.
double OutBounce(double t) {
    if (t < 1.0 / kBounceSpan) return kBounceGain * t * t;
    if (t < 2.0 / kBounceSpan) {
        t -= 1.5 / kBounceSpan;
        return kBounceGain * t * t + 0.75;
    }
    if (t < 2.5 / kBounceSpan) {
        t -= 2.25 / kBounceSpan;
        return kBounceGain * t * t + 0.9375;
    }
    t -= 2.625 / kBounceSpan;
    return kBounceGain * t * t + 0.984375;
}

double Shape(Ease ease, double t, double s) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // At t = 0 this would give 2^-10 and not 0; the early return in Eased makes the start
        // exact.
        case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - Power(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        // The Back shapes alone read `s`. With 1.70158 this one first dips below 0: at t = 0.5 it
        // gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (s + 1.0) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (s + 1.0) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const double k = s * kBackInOutStretch;
            return t < 0.5 ? (Power(2.0 * t, 2) * ((k + 1.0) * 2.0 * t - k)) / 2.0
                           : (Power(2.0 * t - 2.0, 2) * ((k + 1.0) * (2.0 * t - 2.0) + k) + 2.0) / 2.0;
        }
        case Ease::InElastic: return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticTurn);
        case Ease::OutElastic: return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElasticTurn) + 1.0;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * kElasticInOutTurn)) / 2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * kElasticInOutTurn)) / 2.0 +
                             1.0;
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is none of the enumerators, which then acts as Linear.
    return t;
}

}  // namespace

float Eased(Ease ease, float progress, float overshoot) {
    // The ends are exact by rule, whatever the formula's rounding would give.
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    return static_cast<float>(Shape(ease, progress, overshoot));
}

}  // namespace engine

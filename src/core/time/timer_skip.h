#pragma once
// The rules every town timer shares (constructions, factories, recipes, crops): a skip costs its gems while more
// than the last 30 seconds are left and nothing after that, and time spent in the background counts against the
// timer without ever ending it there, so that the timer's own last step always finishes the work.
#include <cstdint>

namespace timer_skip {

inline constexpr float kFreeSkipSeconds = 30.0f;
// What is left when the time away covers the rest: the countdown then ends on its own, a second later.
inline constexpr float kLeftAfterLongAbsence = 1.0f;

// The last 30 seconds are free.
inline bool IsFree(float secondsLeft) {
    return secondsLeft <= kFreeSkipSeconds;
}

// The gems a skip takes now.
inline std::int32_t Price(float secondsLeft, std::int32_t skipCost) {
    return IsFree(secondsLeft) ? 0 : skipCost;
}

// The time left after `awaySeconds` in the background; a remainder below one second but above 0 stays.
inline float AfterAbsence(float secondsLeft, double awaySeconds) {
    const float left = secondsLeft - static_cast<float>(awaySeconds);
    return left > 0.0f ? left : kLeftAfterLongAbsence;
}

}  // namespace timer_skip

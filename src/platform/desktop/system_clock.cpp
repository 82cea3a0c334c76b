/*
 * Reads the system's clocks: seconds since boot as a double, UTC time as whole nanoseconds, and
 * the current offset of local time from UTC.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace platform {

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

timespec Now(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return now;
}

}  // namespace

double SystemClock::Seconds() const {
    const timespec now = Now(CLOCK_BOOTTIME);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanosPerSecond;
}

std::int64_t SystemClock::UtcNanos() const {
    const timespec now = Now(CLOCK_REALTIME);
    // Whole-number arithmetic keeps every nanosecond: 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

std::int32_t SystemClock::LocalOffsetSeconds() const {
    ::tzset();  // the user may have moved to another time zone since the last call
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 3600 for UTC+1.
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace platform

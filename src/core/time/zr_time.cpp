/*
 * Keeps the game clock as a pair, a server time and the device's real-time seconds when it came,
 * and finds the present by adding the real time passed since. The pair lives in the current
 * World's local storage, where SetServerTime writes it and GetServerTime reads it. The device
 * readings pass through UnixNanoToUtc, which turns nanoseconds into ticks of 100 ns. The two
 * FormatTime overloads read no clock: they only turn a count of seconds into text.
 */
#include "core/time/zr_time.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/run_host.h"

namespace {

constexpr std::int64_t kNanosPerTick = 100;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int32_t kSecondsPerDay = 86400;

// The game clock of one run.
struct GameClock {
    DateTime serverUtc = kMinDateTime;
    double givenAt = 0.0;  // the device's real-time seconds when the server time came
};

std::string TwoDigits(std::int64_t n) {
    return fmt::format("{:02}", n);
}

}  // namespace

DateTime ZRTime::GetServerTime() {
    const GameClock& clock = engine::World::Current().Local<GameClock>();
    const double elapsed = run_host::Clock().Seconds() - clock.givenAt;
    // Rounded down to whole milliseconds before the change to ticks: 1.2349 s elapsed adds 1234
    // ms, which is 12,340,000 ticks.
    const auto millis = std::chrono::milliseconds(static_cast<std::int64_t>(std::floor(elapsed * 1000.0)));
    return clock.serverUtc + std::chrono::duration_cast<Ticks>(millis);
}

void ZRTime::SetServerTime(DateTime serverUtc) {
    GameClock& clock = engine::World::Current().Local<GameClock>();
    clock.serverUtc = serverUtc;
    clock.givenAt = run_host::Clock().Seconds();
}

DateTime ZRTime::DeviceUtcNow() {
    return UnixNanoToUtc(run_host::Clock().UtcNanos());
}

DateTime ZRTime::DeviceLocalNow() {
    return DeviceUtcNow() + std::chrono::seconds(run_host::Clock().LocalOffsetSeconds());
}

DateTime ZRTime::UnixEpoch() {
    return DateTime{};
}

DateTime ZRTime::UnixNanoToUtc(std::int64_t nanos) {
    return DateTime{Ticks{nanos / kNanosPerTick}};
}

std::int64_t ZRTime::UtcToUnixNano(DateTime dateTime) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const std::int64_t ticks = dateTime.time_since_epoch().count();
    // Compared by division before multiplying, because ticks * 100 could overflow, which is
    // undefined for a signed integer.
    if (ticks > kMax / kNanosPerTick) return kMax;
    if (ticks < kMin / kNanosPerTick) return kMin;
    return ticks * kNanosPerTick;
}

std::int64_t ZRTime::UnixTimeNow() {
    // floor goes to the earlier second even before 1970: half a second before the epoch gives -1,
    // where a plain cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(DeviceUtcNow()).time_since_epoch().count();
}

std::string ZRTime::FormatTime(std::int32_t seconds) {
    seconds = std::max(seconds, 0);
    // From an hour on the seconds are dropped: 3725 gives "01:02", while 125 gives "02:05".
    if (seconds >= kSecondsPerHour)
        return TwoDigits(seconds / kSecondsPerHour) + ":" + TwoDigits(seconds % kSecondsPerHour / kSecondsPerMinute);
    return TwoDigits(seconds / kSecondsPerMinute) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

std::string ZRTime::FormatTime(std::int32_t seconds, std::int32_t unit, bool shortForm) {
    seconds = std::max(seconds, 0);
    std::string text;
    // Takes `unit` by reference and lowers it with each part written, so the tests below see how
    // many parts are still allowed.
    auto part = [&](std::int32_t value, const char* shortSuffix, const char* many, const char* one) {
        text += TwoDigits(value) + (shortForm ? shortSuffix : value > 1 ? many : one);
        --unit;
    };
    // 90061 with 2 units, short, writes "01 d " and "01h "; no unit is then left for the minute
    // and the second.
    if (unit > 0 && seconds >= kSecondsPerDay) part(seconds / kSecondsPerDay, " d ", " Days ", " day ");
    const std::int32_t rest = seconds % kSecondsPerDay;
    if (const std::int32_t hours = rest / kSecondsPerHour; unit > 0 && hours > 0) part(hours, "h ", " Hrs ", " Hr ");
    if (const std::int32_t minutes = rest % kSecondsPerHour / kSecondsPerMinute; unit > 0 && minutes > 0)
        part(minutes, "m ", " Mins ", " Min ");
    // Has no test for zero, so a count of 0 reads "00s" instead of an empty text.
    if (unit > 0) part(rest % kSecondsPerMinute, "s", " Sec", " Sec");
    return text;
}

#pragma once
// The game's time utilities: the game clock (the server's time, moved on by the device's real time), the device's
// own clocks, the conversions to and from the nanoseconds since 1970 of the saved game and the messages, and the
// countdown texts. Every reading comes from the clock that the platform hands the run.
#include <cstdint>
#include <string>

#include "core/time/date_time.h"

class ZRTime {
public:
    // The game clock: the server time last given to SetServerTime plus the real time since it was given, to the
    // millisecond. End times and time stamps that the game keeps are taken from it. Before any server time has
    // come it answers a meaningless early date.
    static DateTime GetServerTime();
    // Starts the game clock from a server time that has just arrived.
    static void SetServerTime(DateTime serverUtc);

    // The device's own clock, for the timers that follow it (bubbles, chests, deliveries, daily deals), and its
    // local time, for notifications.
    static DateTime DeviceUtcNow();
    static DateTime DeviceLocalNow();

    static DateTime UnixEpoch();
    // The epoch plus nanos / 100 ticks (rounded toward zero).
    static DateTime UnixNanoToUtc(std::int64_t nanos);
    // The ticks from the epoch, times 100. A date outside the range of such a count (1677-09-21 to 2262-04-11),
    // such as the minimum date, gives the nearest end of the range.
    static std::int64_t UtcToUnixNano(DateTime dateTime);
    // Whole seconds since 1970 by the device's clock.
    static std::int64_t UnixTimeNow();

    // Two zero-padded fields joined by ":": hours and minutes from an hour on ("01:00", "125:30"), else minutes and
    // seconds ("00:59"). Negative counts read as 0.
    static std::string FormatTime(std::int32_t seconds);
    // At most `unit` parts, largest first, each a two-digit number and its suffix; parts of zero are left out but
    // for the seconds, which take any unit left: 3725 with 2 units, short, is "01h 02m "; 125 is "02m 05s"; 86400
    // with 2 units, long, is "01 day 00 Sec".
    static std::string FormatTime(std::int32_t seconds, std::int32_t unit, bool shortForm);
};

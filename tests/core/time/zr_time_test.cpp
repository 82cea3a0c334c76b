/*
 * Checks the texts ZRTime makes from second counts, its conversion between Unix nanoseconds and
 * ticks, and the game clock. The text and conversion tests call static functions on fixed numbers.
 * The clock test needs a CoreRun, whose clock it moves by hand: SetServerTime ties a server date
 * to that moment, and later reads add the time elapsed since.
 */
#include "core/time/zr_time.h"

#include <gtest/gtest.h>

#include "core/core_run.h"

namespace {

using namespace std::chrono;

// Below one hour the text is minutes and seconds, from 3600 on it is hours and minutes, so 600 and
// 36000 both read 10:00. Hours are not wrapped into days: 361800 seconds give 100:30.
TEST(ZRTime, CountdownTexts) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{600, "10:00"}, Case{3599, "59:59"},
                          Case{3600, "01:00"}, Case{36000, "10:00"}, Case{360000 + 1800, "100:30"}}) {
        EXPECT_EQ(ZRTime::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(ZRTime, DurationTextsTakeAtMostTheGivenParts) {
    struct Case {
        std::int32_t seconds;
        std::int32_t unit;
        bool shortForm;
        const char* text;
    };
    // Parts that are zero are skipped and do not use up the limit, except seconds: 86400 with two
    // parts gives the day and then 00 Sec. Once the limit is reached the rest is dropped, so 3725
    // loses its 5 seconds and keeps the space after the minutes.
    const Case cases[] = {
        {3725, 2, true, "01h 02m "},
        {125, 2, true, "02m 05s"},
        {45, 2, true, "45s"},
        {0, 2, true, "00s"},
        {86400 + 3600 + 61, 2, true, "01 d 01h "},
        {86400, 2, false, "01 day 00 Sec"},
        {2 * 86400, 1, false, "02 Days "},
        {2 * 3600 + 60, 3, false, "02 Hrs 01 Min 00 Sec"},
        {3600 + 120 + 1, 3, false, "01 Hr 02 Mins 01 Sec"},
        {125, 0, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZRTime::FormatTime(c.seconds, c.unit, c.shortForm), c.text)
            << c.seconds << " in " << c.unit << (c.shortForm ? " short" : " long");
}

TEST(ZRTime, NanosecondsComeBackTruncatedToWholeTicks) {
    const std::int64_t newYear2026 = 1'767'225'600LL * 1'000'000'000;
    EXPECT_EQ(ZRTime::UnixNanoToUtc(newYear2026), sys_days{year{2026} / 1 / 1});
    // A tick is 100 ns, so 199 comes back as 100 and -150 as -100; rounding down would give -200.
    for (std::int64_t nanos : {std::int64_t{0}, std::int64_t{199}, std::int64_t{-150}, newYear2026 + 12'345}) {
        EXPECT_EQ(ZRTime::UtcToUnixNano(ZRTime::UnixNanoToUtc(nanos)), nanos / 100 * 100) << nanos;
    }
    EXPECT_EQ(ZRTime::UnixNanoToUtc(-150), ZRTime::UnixEpoch() - Ticks{1}) << "toward zero, not down";
    EXPECT_EQ(ZRTime::UtcToUnixNano(kMinDateTime), std::numeric_limits<std::int64_t>::min())
        << "the minimum date lies before what a count can hold";
}

TEST(ZRTime, TheGameClockRunsFromWhenTheServerTimeArrived) {
    CoreRun run;
    run.clock.Advance(5.0);  // the loading screen waits for the answer
    const DateTime server = sys_days{year{2026} / 3 / 1} + hours(12);
    ZRTime::SetServerTime(server);
    EXPECT_EQ(ZRTime::GetServerTime(), server);

    // The 1.2345 s that passed count as 1234 whole milliseconds; the rest is cut off.
    run.clock.Advance(1.2345);
    EXPECT_EQ(ZRTime::GetServerTime(), server + milliseconds(1234));

    run.clock.SetUtcNanos(0);  // the device's own clock is changed by hand
    EXPECT_EQ(ZRTime::GetServerTime(), server + milliseconds(1234));
    EXPECT_EQ(ZRTime::DeviceUtcNow(), ZRTime::UnixEpoch());
    EXPECT_EQ(ZRTime::UnixTimeNow(), 0);
}

}  // namespace

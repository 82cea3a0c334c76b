/*
 * Compares the clock with std::chrono's system clock and checks that the local offset follows the
 * TZ variable.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SystemClock, TellsUtcAndTheLocalOffsetOfTheTimeZone) {
    const SystemClock clock;
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two readings are taken at different moments, so up to 1e9 ns, one second, may lie
    // between them.
    EXPECT_NEAR(static_cast<double>(clock.UtcNanos()), static_cast<double>(now), 1e9);

    const std::optional<std::string> saved =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    // POSIX counts the offset from local time to UTC, hence the minus sign for a zone that is
    // ahead: XYZ-3 gives +10800 seconds.
    setenv("TZ", "XYZ-3", 1);  // three hours east of Greenwich
    EXPECT_EQ(clock.LocalOffsetSeconds(), 3 * 3600);
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(clock.LocalOffsetSeconds(), 0);
    saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
}

}  // namespace
}  // namespace platform

#pragma once
// The computer's own clocks.
#include "platform/clock.h"

namespace platform {

class SystemClock : public Clock {
public:
    double Seconds() const override;  // CLOCK_BOOTTIME: counts on through a suspend
    std::int64_t UtcNanos() const override;
    std::int32_t LocalOffsetSeconds() const override;
};

}  // namespace platform

#pragma once
// The time as the device tells it. The game reads no clock of its own: it is handed one of these.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since an arbitrary start; never goes back and keeps counting while the system sleeps.
    virtual double Seconds() const = 0;

    // Nanoseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UtcNanos() const = 0;

    // Local time minus UTC, in seconds, as it is now (east of Greenwich is positive).
    virtual std::int32_t LocalOffsetSeconds() const = 0;
};

}  // namespace platform

#pragma once
// A clock that moves only when told to: tests and the playtest advance it by hand.
#include <cstdint>

#include "platform/clock.h"

namespace platform {

class ManualClock : public Clock {
public:
    static constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
    // 2026-01-01 00:00:00 UTC, so that times are plausible.
    static constexpr std::int64_t kDefaultStartUtcNanos = 1'767'225'600LL * kNanosPerSecond;

    explicit ManualClock(std::int64_t startUtcNanos = kDefaultStartUtcNanos) : utcNanos_(startUtcNanos) {}

    double Seconds() const override { return static_cast<double>(elapsedNanos_) / kNanosPerSecond; }
    std::int64_t UtcNanos() const override { return utcNanos_; }
    std::int32_t LocalOffsetSeconds() const override { return localOffset_; }

    // Moves both the monotonic and the UTC time on.
    void Advance(double seconds) { AdvanceNanos(static_cast<std::int64_t>(seconds * kNanosPerSecond)); }
    void AdvanceNanos(std::int64_t nanos) {
        elapsedNanos_ += nanos;
        utcNanos_ += nanos;
    }

    // Sets the wall clock alone, as when the user changes the device's time.
    void SetUtcNanos(std::int64_t nanos) { utcNanos_ = nanos; }
    void SetLocalOffsetSeconds(std::int32_t seconds) { localOffset_ = seconds; }

private:
    std::int64_t elapsedNanos_ = 0;
    std::int64_t utcNanos_;
    std::int32_t localOffset_ = 0;
};

}  // namespace platform

#pragma once
// How the saved game stores what does not fit its fields as they are. Times are nanoseconds since 1970; a time
// before that count's range (such as the minimum date, which records use for "no time") is stored as the least
// count and read back as the minimum date. Numbers too large or too small for a 16-bit field are stored as the
// nearest value the field holds, never wrapped.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/time/date_time.h"
#include "core/time/zr_time.h"

namespace saved_fields {

// The least count of nanoseconds: the stored form of every date before 1677-09-21, the minimum date among them.
inline constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::min();

inline std::int64_t Time(DateTime t) {
    return ZRTime::UtcToUnixNano(t);
}

// An absent field reads as 0, the start of 1970.
inline DateTime Time(std::int64_t nanos) {
    return nanos == kNoTime ? kMinDateTime : ZRTime::UnixNanoToUtc(nanos);
}

inline std::uint16_t U16(std::int64_t value) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint16_t>::max()));
}

inline std::int16_t I16(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

// Whole seconds, truncated toward zero; what is below a second, negative or not a number stores as 0.
inline std::uint16_t Seconds16(float seconds) {
    if (!(seconds >= 1.0f)) return 0;
    return seconds >= 65535.0f ? std::numeric_limits<std::uint16_t>::max() : static_cast<std::uint16_t>(seconds);
}

}  // namespace saved_fields

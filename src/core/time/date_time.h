#pragma once
// A UTC date and time to the tick of 100 ns, the resolution of the times that the game stores. The minimum date
// (the first day of year 1) stands for "no time" in records.
#include <chrono>
#include <cstdint>

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

inline constexpr DateTime kMinDateTime{
    std::chrono::duration_cast<Ticks>(std::chrono::sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch())};

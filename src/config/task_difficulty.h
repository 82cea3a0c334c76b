#pragma once
// The difficulty of an order. Records keep difficulties as plain numbers; only equality with a reward row counts.
#include <cstdint>

enum class TaskDifficulty : std::int32_t {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    Extreme = 4,
};

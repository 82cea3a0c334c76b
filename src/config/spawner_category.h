#pragma once
// The category of a chest's content rule; carried in the records, read by no rule.
#include <cstdint>

enum class SpawnerCategory : std::int32_t {
    None = 0,
    Normal = 1,
    Rare = 2,
};

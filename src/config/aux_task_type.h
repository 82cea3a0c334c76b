#pragma once
// The batch numbers of the orders generated for walk-in customers.
#include <cstdint>

enum class AuxTaskType : std::int32_t {
    None = 0,
    Easy = -1,
    Medium = -2,
};

#pragma once
// The chance behind the walk-in customers (which place a queued customer takes, which townsperson comes), drawn
// from the run's seed, so the same seed and touches bring the same customers.
#include <cstddef>

namespace customer_draws {

// A uniform draw from 0 to `count` - 1; 0 when count is 0.
std::size_t Below(std::size_t count);

}  // namespace customer_draws

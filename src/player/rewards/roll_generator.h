#pragma once
// The chance behind the player's reward rolls and deal draws: one generator for the run, seeded from the run's
// seed, so the same seed and touches give the same rewards.
#include <cstdint>
#include <random>

std::mt19937_64& RollGenerator();

// A whole number from 0 to 99, compared with a table's cumulative thresholds.
std::int32_t PercentDraw();

// An index from 0 to `count` - 1, every one alike; `count` must be above 0.
std::size_t UniformIndex(std::size_t count);

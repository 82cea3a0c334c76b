#pragma once
// The board's one source of chance (the bubble roll, chest rewards, an expired bubble's coin, shake seeds),
// seeded from the run's seed, so the same seed and touches make the same board.
#include <random>

std::mt19937_64& BoardChance();

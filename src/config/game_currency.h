#pragma once
// The currency of a price.
#include <cstdint>

enum class GameCurrency : std::int32_t {
    None = 0,
    Gems = 1,
    Coins = 2,
};

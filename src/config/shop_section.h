#pragma once
// The tabs of the shop. Chests, Coins and Gems have a configuration file each; the daily deals have none.
#include <cstdint>

enum class ShopSection : std::int32_t {
    DailyDeals = 0,
    Chests = 1,
    Coins = 2,
    Gems = 3,
};

#pragma once
// What coins or gems were spent on.
#include <cstdint>

enum class GemOrCoinSpentEvent : std::int32_t {
    None = 0,
    BubbleBurst = 1,
    ChestTimer = 2,
    CooldownSkip = 3,
    ConverterSkip = 4,
    DailyDealsRefresh = 5,
    ProductionSkip = 6,
    ConstructSkip = 7,
    PurchaseInShop = 8,
};

#pragma once
// The shop section of a purchase; analytics reports it by its name.
#include <cstdint>
#include <string_view>

enum class ShopEvent : std::int32_t { None = 0, DailyDeals = 1, Chest = 2, Coin = 3, Gem = 4, Energy = 5 };

constexpr std::string_view ShopEventName(ShopEvent e) {
    switch (e) {
        case ShopEvent::None: return "None";
        case ShopEvent::DailyDeals: return "DailyDeals";
        case ShopEvent::Chest: return "Chest";
        case ShopEvent::Coin: return "Coin";
        case ShopEvent::Gem: return "Gem";
        case ShopEvent::Energy: return "Energy";
    }
    return "";
}

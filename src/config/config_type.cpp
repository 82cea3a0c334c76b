/*
 * Turns a configuration kind into readable text by using its number as an index into a table of
 * names.
 */
#include "config/config_type.h"

#include <array>
#include <string_view>

namespace {

// The position here is the enumerator's number, so a new kind must go in at its own number: 14
// gives "EnergyBuyConfig", while 21 is past the end and comes back as "21".
constexpr std::array<std::string_view, 21> kNames = {
    "None",
    "BasicItem",
    "ProduceSpawner",
    "Chests",
    "Consumables",
    "BuildingsConfig",
    "SellItemConfig",
    "XpLevelConfig",
    "LockedItemPositionConfig",
    "TaskConfig",
    "AuxTaskConfig",
    "CoinShopConfig",
    "GemShopConfig",
    "ChestShopConfig",
    "EnergyBuyConfig",
    "DailyDealsConfig",
    "ShopPackages",
    "CaptionsConfig",
    "WalkinTasks",
    "FixedPositionsConfig",
    "CommonInfoConfig",
};

}  // namespace

std::string ConfigTypeName(ConfigType type) {
    const auto number = static_cast<std::int32_t>(type);
    if (number >= 0 && number < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(number)]);
    }
    return std::to_string(number);
}

#pragma once
// The kind of a configuration file. Every configuration file stores its own kind as its second field, and the
// configuration request and answer carry it.
#include <cstdint>
#include <string>

enum class ConfigType : std::int32_t {
    None = 0,
    BasicItem = 1,
    ProduceSpawner = 2,
    Chests = 3,
    Consumables = 4,
    BuildingsConfig = 5,
    SellItemConfig = 6,
    XpLevelConfig = 7,
    LockedItemPositionConfig = 8,
    TaskConfig = 9,
    AuxTaskConfig = 10,
    CoinShopConfig = 11,
    GemShopConfig = 12,
    ChestShopConfig = 13,
    EnergyBuyConfig = 14,
    DailyDealsConfig = 15,
    ShopPackages = 16,  // has no file
    CaptionsConfig = 17,
    WalkinTasks = 18,
    FixedPositionsConfig = 19,
    CommonInfoConfig = 20,
};

// The member's name ("EnergyBuyConfig"), or the number for a value outside the enumeration.
std::string ConfigTypeName(ConfigType type);

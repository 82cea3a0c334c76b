#pragma once
// The prices and limits of the economy: the shop sections, the energy purchase ladder, the daily-deal rules, the
// sell prices and the common info. A drawn daily deal is a ShopOption too.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config_type.h"
#include "config/game_currency.h"
#include "config/key_values.h"

// One card of a shop section, or one drawn daily deal.
class ShopOption {
public:
    std::int32_t order = 0;
    std::optional<std::string> currency;  // gem packs: the price label shown until the store's price is known
    GameCurrency gameCurrency = GameCurrency::None;
    std::int32_t cost = 0;
    std::int32_t value = 0;
    std::optional<std::string> itemId;
    std::optional<std::string> productID;  // gem packs: the store's product id
    std::int32_t itemCount = 0;
};

class ShopConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::vector<ShopOption> shopOptions;  // in the order of the cards
};

class EnergyBuyConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::vector<IntKeyValue> costByPurchaseCount;  // value: gems, by purchases made today
    std::int32_t energy = 0;                       // points per purchase
};

class SpawnerCost {
public:
    std::int32_t cost = 0;
    GameCurrency gameCurrency = GameCurrency::None;
};

class DailyDealsConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::int32_t taskItemsCount = 0;
    std::int32_t normalItemsCount = 0;
    std::int32_t spawnersCount = 0;
    std::vector<IntKeyValue> itemCostByLevel;  // key: item level, value: coins
    SpawnerCost rareSpawnerCost;
    SpawnerCost commonSpawnerCost;
    std::int32_t itemsMaxLevel = 0;
    std::int32_t spawnersMaxLevel = 0;
    std::int32_t itemCount = 0;
    std::int32_t refreshCost = 0;  // gems
};

class SellItemConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::vector<IntKeyValue> levelVsCurrency;  // the price of level n at position n - 1, in coins
    std::optional<std::vector<StringIntKeyValue>> currencyByConverterItem;  // never filled
    std::int32_t producerCost = 0;
};

class CommonInfoConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::int32_t maxEnergy = 0;
    std::int32_t refillRate = 0;  // seconds per energy point
};

#pragma once
// One merge chain and its levels, as the four merge-chain files give them. Level n sits at index n - 1 of
// `items`. Probability lists hold cumulative thresholds in percent: a roll r of 0 to 99 takes the key of the first
// pair, in list order, whose value exceeds r.
#include <optional>
#include <string>
#include <vector>

#include "config/item_family.h"
#include "config/key_values.h"
#include "config/spawner_category.h"
#include "core/item_type.h"

// What using a consumable level grants (coins, gems, energy or XP, by the chain).
class ConsumableConfig {
public:
    std::int32_t value = 0;
};

// One content rule of a chest: how many items of which family, at which levels.
class ChestContentConfig {
public:
    SpawnerCategory spawnerCategory = SpawnerCategory::None;
    std::int32_t spawnCount = 0;
    ItemFamily family = ItemFamily::None;  // None: the rule gives nothing
    std::vector<IntKeyValue> countVsProb;  // key: count
    std::vector<IntKeyValue> levelVsProb;  // key: level
};

class ChestConfig {
public:
    std::optional<std::string> chestOpenAssetName;
    std::optional<std::string> chestRayAssetName;
    std::int32_t skipCost = 0;  // gems; 0 or less offers no skip
    float openTime = 0.0f;      // seconds; 0 counts as open from the start
    std::vector<ChestContentConfig> chestContents;
};

// The output of one producer level.
class ProducerSpawnerConfig {
public:
    std::vector<IntKeyValue> countVsProb;       // key: count
    std::vector<StringIntKeyValue> itemVsProb;  // key: item id
};

// One level of a chain; the parts that make a level special are present only where the file gives them.
class ItemConfig {
public:
    std::int32_t order = 0;  // the level, counted from 1
    std::optional<std::string> assetName;
    std::optional<std::string> itemName;
    std::optional<std::string> xpOnSpawn;  // item id of the XP item a merge may add; none or empty for none
    std::optional<ConsumableConfig> consumable;
    std::optional<ChestConfig> chest;
    std::optional<ProducerSpawnerConfig> producerSpawner;
};

class ChainConfig {
public:
    ItemFamily family = ItemFamily::None;
    ItemType itemType = ItemType::None;
    ItemFamily parentSpawner = ItemFamily::None;  // the producer chain whose outputs make this chain's items
    ItemFamily childSpawner = ItemFamily::None;   // the producer chain whose level 1 a merge of the top level yields
    std::optional<std::string> templateName;
    std::optional<std::string> familyName;
    std::vector<ItemConfig> items;
};

#pragma once
// The locked and boxed items put on the board when a map area opens, and the cells they take. The entry at
// position a of `positionsByArea` describes area a.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config_type.h"
#include "config/item_family.h"
#include "config/key_values.h"
#include "config/lock_level.h"

// The cells of one lock level, in the order in which they are filled.
class PositionsByLockLevel {
public:
    std::int32_t lockLevel = 0;  // a LockLevel number
    std::vector<Vector3IntValue> positions;
};

// One kind of locked item: `count` level-1 locked items holding `itemID`.
class LockedItemDataConfig {
public:
    std::int32_t count = 0;
    LockLevel lockLevel = LockLevel::None;
    std::optional<std::string> itemID;
    bool isIntroducingSpawner = false;
};

class LockedItemConfig {
public:
    std::int32_t order = 0;  // area index + 1
    std::vector<PositionsByLockLevel> positionsByLockLevel;
    std::vector<LockedItemDataConfig> lockedItems;
    std::vector<LockedItemDataConfig> lockedSpawners;
};

class LockedItemsPositionConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::vector<LockedItemConfig> positionsByArea;
    std::vector<IntKeyValue> itemProbabilityByLevel;
    std::vector<IntKeyValue> itemProbabilityByLevelBelow5;
    std::vector<IntKeyValue> spawnerProbabilityByLevel;
    std::vector<ItemFamily> spawnerIntroduceOrder;
};

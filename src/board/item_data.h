#pragma once
// The record of one board item. Only the board model makes one, filling the family, level, type, names and spawn
// XP id from the item id and its chain; other components move a record between cells or change its chest, box,
// bubble and producer fields. A record belongs to exactly one cell; of its fields the saved game keeps the item
// id and the chest, box, bubble and producer state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/chest_reward.h"
#include "config/item_family.h"
#include "config/lock_level.h"
#include "core/item_type.h"
#include "core/time/date_time.h"
#include "engine/core/handle.h"

class BaseMergeItem;

class ItemData {
public:
    std::string itemID;
    DateTime chestOpenEndTime = kMinDateTime;              // a chest whose opening timer runs: when it ends
    std::optional<std::vector<ChestReward>> chestRewards;  // a chest: the rolled contents still inside
    std::optional<std::string> lockedItemID;               // a locked box: the item id it holds
    LockLevel lockedLevel = LockLevel::None;
    std::optional<std::string> duplicateBubbleID;                // a duplicate bubble: the item id it offers
    std::optional<std::vector<std::string>> producerProductIDs;  // a producer: its pool, once first used
    engine::Handle<BaseMergeItem> mergeItem;                     // the item's object once made; never saved
    ItemFamily family = ItemFamily::None;
    std::int32_t orderInChain = 0;
    ItemType itemType = ItemType::None;
    std::string familyName;
    std::string itemName;
    std::string spawnXpID;
};

#pragma once
// The description of one item that any screen builds to open the chain-info modal on it.
#include <cstdint>
#include <string>

#include "config/item_family.h"
#include "core/item_type.h"

namespace Nodes {

class TaskItemInfo {
public:
    std::string itemID;  // family, "-", level
    std::string itemName;
    ItemType itemType = ItemType::None;
    ItemFamily family = ItemFamily::None;
    std::int32_t orderInChain = 0;   // the level, from 1
    std::int32_t spawnCapacity = 0;  // filled by the item info bar only
};

}  // namespace Nodes

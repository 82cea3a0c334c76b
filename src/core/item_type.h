#pragma once
// The kind of every item of a merge chain. The number is the one the item configuration stores.
#include <cstdint>

enum class ItemType : std::int32_t {
    None = 0,
    BasicItem = 1,
    Consumable = 3,
    Chest = 4,
    Locked = 8,
    DuplicateBubbleItem = 9,
    ProducerSpawner = 10,
};

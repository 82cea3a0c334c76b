#pragma once
// The item-id convention of the board ("27-2": family number, "-", level from 1), as the rules that hand out items
// make and read ids before the board sees them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/item_family.h"

struct ItemIdParts {
    ItemFamily family = ItemFamily::None;
    std::int32_t level = 0;
};

std::string MakeItemId(ItemFamily family, std::int32_t level);

// None for a text that is not two decimal numbers joined by "-".
std::optional<ItemIdParts> ParseItemId(std::string_view itemID);

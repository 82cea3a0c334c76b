#pragma once
// The board's bookkeeping, checked whole: every record stands on exactly one cell, is listed in the registry once
// under its own family and level, nothing else is listed, and in the board scene each record and its object point
// at each other.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "player/user_data.h"

inline ::testing::AssertionResult BoardIsConsistent(const UserData& user, const ItemManager& registry,
                                                    bool withObjects) {
    std::map<const ItemData*, int> cellsOf;
    for (const auto& [cell, item] : user.tileData) {
        if (!item) continue;
        if (++cellsOf[item.get()] > 1) return ::testing::AssertionFailure() << item->itemID << " on two cells";
        if (withObjects) {
            const BaseMergeItem* object = item->mergeItem.Get();
            if (!object || object->itemData != item || object->cellPosition != cell) {
                return ::testing::AssertionFailure()
                       << item->itemID << " at " << cell.x << "," << cell.y << " is not linked to its object";
            }
        }
    }
    std::size_t listed = 0;
    for (const auto& [family, levels] : registry.GetItemIndex()) {
        for (const auto& [level, items] : levels) {
            for (const auto& item : items) {
                ++listed;
                if (item->family != family || item->orderInChain != level || !cellsOf.contains(item.get())) {
                    return ::testing::AssertionFailure() << item->itemID << " is listed but not on the board";
                }
            }
        }
    }
    if (listed != cellsOf.size()) {
        return ::testing::AssertionFailure() << listed << " listed for " << cellsOf.size() << " on the board";
    }
    return ::testing::AssertionSuccess();
}

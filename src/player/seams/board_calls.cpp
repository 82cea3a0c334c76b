/*
 * Forwards to the board and order singletons and answers false or an empty list when the singleton
 * does not exist, so that callers need no check of their own.
 */
#include "player/seams/board_calls.h"

#include <spdlog/spdlog.h>

#include "board/item_state.h"
#include "board/tile_monitor.h"
#include "orders/task_monitor.h"
#include "player/rewards/item_id.h"

namespace later_parts {

bool PlaceLockedItem(const Cell& cell, const std::string& lockedItemID, LockLevel lockLevel) {
    TileMonitor* board = TileMonitor::Instance();
    if (!board) return false;
    ItemState state;
    state.lockedItemID = lockedItemID;
    state.lockedLevel = lockLevel;
    const auto item = board->GetItemDataAndObject(cell, MakeItemId(ItemFamily::LockedItem, 1), state);
    if (!item) {
        spdlog::warn("locked item '{}' could not be put on cell ({}, {})", lockedItemID, cell.x, cell.y);
        return false;
    }
    // The item is already filed on the board here, so a missing scene object only leaves out the
    // placement and the answer stays true.
    if (BaseMergeItem* object = item->mergeItem.Get()) object->transform().SetPosition(board->CellToWorld(cell));
    return true;
}

std::vector<std::string> RequiredItemsForTask(const TaskID& key) {
    const TaskMonitor* orders = TaskMonitor::Instance();
    return orders ? orders->GetRequiredItemsForTaskID(key) : std::vector<std::string>{};
}

}  // namespace later_parts

#include "player/seams/board_calls.h"

#include <spdlog/spdlog.h>

#include "board/item_state.h"
#include "board/tile_monitor.h"
#include "player/rewards/item_id.h"
#include "player/user_data.h"

namespace later_parts {

namespace {
constexpr std::int32_t kRepeatStride = 1000;  // repeated orders carry task numbers r × 1000 + n
}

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
    if (BaseMergeItem* object = item->mergeItem.Get()) object->transform().SetPosition(board->CellToWorld(cell));
    return true;
}

std::vector<std::string> RequiredItemsForTask(const UserData& user, const TaskID& key) {
    if (key.batchID < 0) {
        const auto generated = user.activeAuxTasksData.find(key.ToString());
        return generated == user.activeAuxTasksData.end() ? std::vector<std::string>{}
                                                          : generated->second.itemsRequired;
    }
    if (!user.tasksConfig || key.batchID < 1) return {};
    const auto& batches = user.tasksConfig->tasksByBatch;
    const std::int32_t position = key.taskID % kRepeatStride;
    if (key.batchID > static_cast<std::int32_t>(batches.size())) return {};
    const auto& tasks = batches[static_cast<std::size_t>(key.batchID - 1)].tasks;
    if (position < 1 || position > static_cast<std::int32_t>(tasks.size())) return {};
    return tasks[static_cast<std::size_t>(position - 1)].itemsRequired;
}

}  // namespace later_parts

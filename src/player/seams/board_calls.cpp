#include "player/seams/board_calls.h"

#include <spdlog/spdlog.h>

#include "player/user_data.h"

namespace later_parts {

namespace {
constexpr std::int32_t kRepeatStride = 1000;  // repeated orders carry task numbers r × 1000 + n
}

bool PlaceLockedItem(const Cell& cell, const std::string& lockedItemID, LockLevel lockLevel) {
    spdlog::warn("no board to put locked item '{}' (lock level {}) on cell ({}, {})", lockedItemID,
                 static_cast<int>(lockLevel), cell.x, cell.y);
    return false;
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

#include "board/seams/later_parts.h"

#include "engine/core/world.h"
#include "player/user_data.h"

namespace board_later_parts {

namespace {

constexpr std::int32_t kRepeatStride = 1000;  // repeated configured orders number r × 1000 + n

}  // namespace

// Stands in for the order engine's query until it lands, reading the same records it reads.
std::vector<std::string> GetRequiredItemsForTaskID(const UserData& user, const TaskID& key) {
    if (key.batchID < 0) {
        const auto found = user.activeAuxTasksData.find(key.ToString());
        return found == user.activeAuxTasksData.end() ? std::vector<std::string>{} : found->second.itemsRequired;
    }
    if (!user.tasksConfig || key.batchID < 1) return {};
    const auto& batches = user.tasksConfig->tasksByBatch;
    const auto batch = static_cast<std::size_t>(key.batchID - 1);
    const std::int32_t position = key.taskID % kRepeatStride - 1;
    if (batch >= batches.size() || position < 0) return {};
    const auto& tasks = batches[batch].tasks;
    if (static_cast<std::size_t>(position) >= tasks.size()) return {};
    return tasks[static_cast<std::size_t>(position)].itemsRequired;
}

std::vector<std::string> GetAllRequiredItemsForActiveTasks(const UserData& user) {
    std::vector<std::string> all;
    for (const TaskID& key : user.activeTasks) {
        auto items = GetRequiredItemsForTaskID(user, key);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

std::vector<std::string> GetAllRequiredItemsForActiveAuxTasks(const UserData& user) {
    std::vector<std::string> all;
    for (const TaskID& key : user.activeAuxTasks) {
        const auto found = user.activeAuxTasksData.find(key.ToString());
        if (found == user.activeAuxTasksData.end()) continue;
        all.insert(all.end(), found->second.itemsRequired.begin(), found->second.itemsRequired.end());
    }
    return all;
}

// Until the board scene keeps its own flag, it counts as started once it is the active scene.
bool BoardSceneInitialized() {
    return engine::World::Current().ActiveScene() == "MergeBoardScene";
}

}  // namespace board_later_parts

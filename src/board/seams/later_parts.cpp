#include "board/seams/later_parts.h"

#include "engine/core/world.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"

namespace board_later_parts {

// The order engine reads the run's player state, the record the board passes.
std::vector<std::string> GetRequiredItemsForTaskID(const UserData& /*user*/, const TaskID& key) {
    return TaskMonitor::Instance()->GetRequiredItemsForTaskID(key);
}

std::vector<std::string> GetAllRequiredItemsForActiveTasks(const UserData& /*user*/) {
    return TaskMonitor::Instance()->GetAllRequiredItemsForActiveTasks();
}

std::vector<std::string> GetAllRequiredItemsForActiveAuxTasks(const UserData& /*user*/) {
    return TaskMonitor::Instance()->GetAllRequiredItemsForActiveAuxTasks();
}

// Until the board scene keeps its own flag, it counts as started once it is the active scene.
bool BoardSceneInitialized() {
    return engine::World::Current().ActiveScene() == "MergeBoardScene";
}

bool& EditingFlag() {
    static bool exists = false;
    return exists;
}

bool EditingBuildingExists() {
    return EditingFlag();
}

void NoteEditingBuildingExists(bool exists) {
    EditingFlag() = exists;
}

// Until the notifications land, no reminder is kept for a construction.
void SetLastFactoryInstallationTime(int, std::int32_t, std::int32_t, std::int64_t) {}

// Until the tutorial lands, no step waits on a building.
bool TakeTutorialFlag(const std::string&) {
    return false;
}

}  // namespace board_later_parts

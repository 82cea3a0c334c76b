/*
 * Forwards the board model's questions and notes to the order engine, the scene's state, the
 * notification manager and the tutorial state, and stores nothing itself. The monitors' instances
 * are used without a null check, so they must exist before the board calls in.
 */
#include "board/seams/later_parts.h"

#include "config/config_monitor.h"
#include "core/tutorial/tutorial_state.h"
#include "orders/task_monitor.h"
#include "player/notifications/notification_manager.h"
#include "player/user_data.h"
#include "scenes/board/merge_board_scene.h"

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

bool BoardSceneInitialized() {
    return MergeBoardScene::State().sceneInitialized;
}

bool EditingBuildingExists() {
    return MergeBoardScene::State().editingBuildingExists;
}

void NoteEditingBuildingExists(bool exists) {
    MergeBoardScene::State().editingBuildingExists = exists;
}

// Turns the two ids into the configured building type, which the notification manager takes in
// their place. A missing configuration or an unknown id ends the call quietly, and no time is
// passed on.
void SetLastFactoryInstallationTime(int instanceID, std::int32_t sectionID, std::int32_t buildingID,
                                    std::int64_t ticks) {
    // This local pointer is held while `section` and `kind` point into the configuration.
    const auto buildings = ConfigMonitor::Instance()->GetBuildingsConfig();
    if (!buildings) return;
    const auto section = buildings->sections.find(sectionID);
    if (section == buildings->sections.end()) return;
    const auto kind = section->second.buildingTypes.find(buildingID);
    if (kind == section->second.buildingTypes.end()) return;
    NotificationManager::Instance()->SetLastFactoryInstallationTime(instanceID, kind->second, ticks);
}

bool TakeTutorialFlag(const std::string& flag) {
    return TutorialState::Get().TakeStep(flag);
}

}  // namespace board_later_parts

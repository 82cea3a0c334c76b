#pragma once
// Where the board model reaches parts of the game that stand after it in the build: the order engine and the
// board scene. Each call names what it stands for; this crossing calls the real part once it is in the build.
#include <cstdint>
#include <string>
#include <vector>

#include "core/task_id.h"

class UserData;

namespace board_later_parts {

// TaskMonitor.GetRequiredItemsForTaskID: the items an order asks for, repeats kept; empty for an order that has
// no data.
std::vector<std::string> GetRequiredItemsForTaskID(const UserData& user, const TaskID& key);
// TaskMonitor.GetAllRequiredItemsForActiveTasks and GetAllRequiredItemsForActiveAuxTasks, in order.
std::vector<std::string> GetAllRequiredItemsForActiveTasks(const UserData& user);
std::vector<std::string> GetAllRequiredItemsForActiveAuxTasks(const UserData& user);
// MergeBoardScene.sceneInitialized: the board scene has finished its first start.
bool BoardSceneInitialized();
// MergeBoardScene.editingBuildingExists: the building now in move mode was already placed. The scene sets its
// flag from the payload of "open-edit-mode", which only a building raises, so the building notes it here too.
bool EditingBuildingExists();
void NoteEditingBuildingExists(bool exists);
// NotificationManager.SetLastFactoryInstallationTime: a construction's end in ticks of the device's local clock,
// or 0 when the construction of this object has ended.
void SetLastFactoryInstallationTime(int instanceId, std::int32_t sectionID, std::int32_t buildingID,
                                    std::int64_t ticks);
// Tutorial.activeTutorials: whether the step flag is set; taking it clears it.
bool TakeTutorialFlag(const std::string& flag);

}  // namespace board_later_parts

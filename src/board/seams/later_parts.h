#pragma once
// Where the board model reaches parts of the game that stand after it in the build: the order engine and the
// board scene. Each call names what it stands for; this crossing calls the real part once it is in the build.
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

}  // namespace board_later_parts

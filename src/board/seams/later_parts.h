#pragma once
// Where the board model reaches parts of the game that stand after it in the build: the order engine, the item
// info bar and the board scene. Each call names what it stands for; the crossing file calls the real part once
// it is in the build.
#include <memory>
#include <string>
#include <vector>

#include "core/task_id.h"

class ItemData;
class UserData;

namespace board_later_parts {

// TaskMonitor.GetRequiredItemsForTaskID: the items an order asks for, repeats kept; empty for an order that has
// no data.
std::vector<std::string> GetRequiredItemsForTaskID(const UserData& user, const TaskID& key);
// TaskMonitor.GetAllRequiredItemsForActiveTasks and GetAllRequiredItemsForActiveAuxTasks, in order.
std::vector<std::string> GetAllRequiredItemsForActiveTasks(const UserData& user);
std::vector<std::string> GetAllRequiredItemsForActiveAuxTasks(const UserData& user);
// HudManager.ShowInfoOnSelection: the item's description in the info bar.
void ShowInfoOnSelection(const std::shared_ptr<ItemData>& item);
// MergeBoardScene.sceneInitialized: the board scene has finished its first start.
bool BoardSceneInitialized();

}  // namespace board_later_parts

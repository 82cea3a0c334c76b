#pragma once
// Where the player's rules reach the board, its scene and the order engine, which stand later in the build: the
// one source file of this folder that calls into them. Each call names the one it stands for.
#include <cstdint>
#include <string>
#include <vector>

#include "config/lock_level.h"
#include "core/task_id.h"
#include "player/cell.h"

namespace later_parts {

// MergeBoardScene.truckUnlockLevel: the truck runs from the level after this one.
inline constexpr std::int32_t kTruckUnlockLevel = 4;

// TileMonitor.GetItemDataAndObject for a locked box: makes level 1 of the locked-item chain on `cell`, holding
// `lockedItemID` at `lockLevel`, and sets its object at the board grid's world position of the cell. False, with
// the reason logged, when the board cannot take it.
bool PlaceLockedItem(const Cell& cell, const std::string& lockedItemID, LockLevel lockLevel);

// TaskMonitor.GetRequiredItemsForTaskID: the items an order asks for, repeats kept; empty for an order without data.
std::vector<std::string> RequiredItemsForTask(const TaskID& key);

}  // namespace later_parts

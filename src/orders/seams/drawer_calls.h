#pragma once
// Where the orders drawer, its cards and the truck button reach parts of the game that stand after them in the
// build: the chain-info modal, the tutorial's truck-button step, the delivery truck and the board scene. Each call goes
// to its part once that part is in the build; until then the drawer goes on without it, as named below.
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "orders/task_item_info.h"

namespace drawer_calls {

// ModalMonitor.OpenChainInfoModal(info, clickedOnProducer false): the chain of the tapped item.
void OpenChainInfoModal(const Nodes::TaskItemInfo& info);
// The tutorial's "TruckButton" step flag: whether the step that points at the truck button is on, and ending it.
bool TruckButtonStepActive();
void EndTruckButtonStep();
// The truck's first stop (the first of its `positions`), where delivered items fly, and the broken truck's picture
// (`truckDisabled`), where the camera goes to show it; none while the scene has no truck.
std::optional<glm::vec3> TruckFirstStop();
std::optional<glm::vec3> BrokenTruckPosition();
// MergeBoardScene.truckUnlockLevel: the level from which the broken truck can be repaired.
std::int32_t TruckUnlockLevel();

}  // namespace drawer_calls

/*
 * Forwards the drawer's requests to the modal monitor, the tutorial state, the truck and the board
 * scene. The truck is looked up by its tag on each call, so no pointer into a scene is kept
 * between calls.
 */
#include "orders/seams/drawer_calls.h"

#include <string_view>

#include <spdlog/spdlog.h>

#include "core/modals/modal_monitor.h"
#include "core/tutorial/tutorial_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "scenes/board/merge_board_scene.h"
#include "town/truck/truck.h"

namespace drawer_calls {

namespace {

const Truck* SceneTruck() {
    // Null when no object carries the tag, and also when the tagged one has no Truck; both truck
    // queries then answer nullopt.
    const engine::Object* o = engine::World::Current().FindWithTag(Truck::kTag);
    return o ? o->Get<Truck>() : nullptr;
}

}  // namespace

void OpenChainInfoModal(const Nodes::TaskItemInfo& info) {
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenChainInfoModal(info, false);
}

bool TruckButtonStepActive() {
    return TutorialState::Get().Step(TutorialID::truckButton);
}

void EndTruckButtonStep() {
    TutorialState::Get().SetStep(TutorialID::truckButton, false);
}

std::optional<glm::vec3> TruckFirstStop() {
    if (const Truck* truck = SceneTruck()) return truck->FirstStop();
    return std::nullopt;
}

std::optional<glm::vec3> BrokenTruckPosition() {
    if (const Truck* truck = SceneTruck()) return truck->BrokenTruckPosition();
    return std::nullopt;
}

std::int32_t TruckUnlockLevel() {
    return MergeBoardScene::State().truckUnlockLevel;
}

}  // namespace drawer_calls

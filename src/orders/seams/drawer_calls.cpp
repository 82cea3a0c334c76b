#include "orders/seams/drawer_calls.h"

#include <string_view>

#include <spdlog/spdlog.h>

#include "core/tutorial/tutorial_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "scenes/board/merge_board_scene.h"

namespace drawer_calls {

namespace {

constexpr std::string_view kTruckFirstStopTag = "TruckFirstStop";
constexpr std::string_view kBrokenTruckTag = "TruckDisabled";

std::optional<glm::vec3> TaggedPosition(std::string_view tag) {
    if (const engine::Object* o = engine::World::Current().FindWithTag(tag)) return o->transform().Position();
    return std::nullopt;
}

}  // namespace

void OpenChainInfoModal(const Nodes::TaskItemInfo& info) {
    spdlog::debug("No chain-info modal yet for {}", info.itemID);
}

bool TruckButtonStepActive() {
    return TutorialState::Get().Step(TutorialID::truckButton);
}

void EndTruckButtonStep() {
    TutorialState::Get().SetStep(TutorialID::truckButton, false);
}

std::optional<glm::vec3> TruckFirstStop() {
    return TaggedPosition(kTruckFirstStopTag);
}

std::optional<glm::vec3> BrokenTruckPosition() {
    return TaggedPosition(kBrokenTruckTag);
}
std::int32_t TruckUnlockLevel() {
    return MergeBoardScene::State().truckUnlockLevel;
}

}  // namespace drawer_calls

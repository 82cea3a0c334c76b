// The steps that lead the player to each new kind of building as soon as the level allows it (the cow shed, the
// bakery, the house and the school), to the first use of the animal building beside the cow shed, and to the
// orders drawer through the truck button once the truck is repaired.
#include <chrono>

#include <spdlog/spdlog.h>

#include "board/building_item.h"
#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "ui/tutorial/tutorial.h"

namespace {

constexpr float kCowShedCheckDelay = 1.0f;
constexpr float kInstallCaptionDelay = 2.0f;
constexpr float kCowShedUseDelay = 0.5f;
constexpr std::int32_t kCowShedUseLevel = 3;
constexpr glm::vec3 kBuildingTapOffset{0.0f, 0.5f, 0.0f};
constexpr auto kTruckForgotten = std::chrono::hours(24 * 7);  // since the last delivery

}  // namespace

bool Tutorial::TutorialCheckForBuilding(std::int32_t sectionID, std::int32_t buildingID) const {
    if (!user || user->activeTasks.empty()) return false;
    if (ItemManager::Instance()->GetBuildingCount(sectionID, buildingID) != 0) return false;
    const UserMonitor& users = *UserMonitor::Instance();
    const std::int32_t level = users.GetCurrentLevel();
    if (!users.levelConfig || level < 1 || level > static_cast<std::int32_t>(users.levelConfig->levels.size()))
        return false;
    for (const SectionAndBuilding& kind : users.levelConfig->levels[static_cast<size_t>(level - 1)].unlockedBuildings)
        if (kind.sectionID == sectionID && kind.buildingID == buildingID) return true;
    return false;
}

void Tutorial::CowShedInstall() {
    After(kCowShedCheckDelay, [this] {
        if (TutorialCheckForBuilding(4, 10) && user && !user->unlockedItems.count("36-1"))
            AddTapSequenceInStore(TutorialID::cowShedInstall, 4);
    });
}

void Tutorial::BakeryInstall() {
    InstallStep(TutorialID::bakeryInstall, 4, 1, true);
}

void Tutorial::HouseInstall() {
    InstallStep(TutorialID::houseInstall, 1, 1, true);
}

void Tutorial::SchoolInstall() {
    InstallStep(TutorialID::schoolInstall, 2, 1, false);
}

// The step's id is also the name of its caption scene.
void Tutorial::InstallStep(const char* tutorialID, std::int32_t section, std::int32_t building, bool truckCondition) {
    TutorialState& state = TutorialState::Get();
    if (state.tutorialPlaying || !user) return;
    if (truckCondition && !user->truckUnlocked && user->deliveryEndTime < ZRTime::GetServerTime() - kTruckForgotten)
        return;
    if (!TutorialCheckForBuilding(section, building)) return;
    state.tutorialPlaying = true;
    const std::string id = tutorialID;
    After(kInstallCaptionDelay, [this, id, section] {
        ModalMonitor::Instance()->OpenCaptionsModal(id);
        AddTapSequenceInStore(id, section);
    });
}

void Tutorial::CowShedUse() {
    After(kCowShedUseDelay, [this] { CowShedUseUtil(); });
}

void Tutorial::CowShedUseUtil() {
    if (!user || user->activeTasks.empty()) return;
    ItemManager& items = *ItemManager::Instance();
    if (UserMonitor::Instance()->GetCurrentLevel() != kCowShedUseLevel || items.GetBuildingCount(4, 10) != 1) return;
    if (user->unlockedItems.count("36-1") && !TutorialState::Get().Step(TutorialID::stuckUser)) return;
    auto& registry = items.GetBuildingsList();
    const auto section = registry.find(5);
    if (section == registry.end()) return;
    const auto list = section->second.find(1);
    if (list == section->second.end() || list->second.empty() || !list->second.front()) return;
    BuildingItem* target = list->second.front()->buildingItem.Get();
    if (!target) return;
    TutorialState::Get().SetStep(TutorialID::cowShedUse, true);
    RaiseMoveCam(target->transform().Position() + kBuildingView);
    TapSeq(target->transform(), kBuildingTapOffset, false, false);
}

void Tutorial::TruckUnlock() {
    TutorialState::Get().SetStep(TutorialID::truckButton, true);
    engine::Object* button = truckButton.Get();
    TutorialMask* mask = truckButtonMask.Get();
    if (!button || !mask || !button->ActiveInHierarchy()) {
        spdlog::warn("* * * the truck button is not on screen: its step shows no mask");
        return;
    }
    // Lifted above the mask like the store button, or the mask would cover the very button it points at.
    truckButtonParent = button->Parent();
    truckButtonSiblingIndex = button->SiblingIndex();
    if (engine::Object* top = topUILayer.Get()) button->SetParent(top, true);
    mask->Activate();
    mask->object().SetActive(true);
    TapSeq(button->transform(), glm::vec3(0.0f), true, false);
    EventMonitor::Instance()->TriggerEvent(events::TapOnTruckButton);
}

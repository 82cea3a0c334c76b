/*
 * Keeps one store tab's lit state, name and badge in step with what the player may build.
 * Initialize has to run first, since the count reads the configs and the user it stores. Refresh
 * switches between the lit and unlit parts, recounts and then writes the badge, in that order,
 * because the count reaches the badge through notifCounts. A click changes nothing here: it sends
 * the section in an event, and the tab lights at its next Refresh.
 */
#include "town/store/building_store_tab.h"

#include <string>

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "player/user_monitor.h"
#include "town/store/building_card.h"

namespace {
constexpr std::int32_t kHouses = 1;
}

void BuildingStoreTab::Initialize(std::int32_t section) {
    sectionID = section;
    ConfigMonitor& configs = *ConfigMonitor::Instance();
    buildingsConfig = configs.GetBuildingsConfig();
    configs.GetXpLevelConfig();
    unlockInfo = configs.GetBuildingsUnlockStatus();
    user = UserMonitor::Instance()->userData.get();
    const auto found = buildingsConfig->sections.find(section);
    const std::string name = found != buildingsConfig->sections.end() ? found->second.sectionName.value_or("") : "";
    if (engine::Label* on = tabNameEnabled.Get()) on->SetText(name);
    if (engine::Label* off = tabNameDisabled.Get()) off->SetText(name);
    if (NotifAnim* badge = notif.Get()) badge->Activate();
}

void BuildingStoreTab::Refresh(std::int32_t shownSection) {
    const bool lit = shownSection == sectionID;
    if (engine::UiImage* on = bgEnabled.Get()) on->object().SetActive(lit);
    if (engine::UiImage* off = bgDisabled.Get()) off->object().SetActive(!lit);
    if (engine::Label* on = tabNameEnabled.Get()) on->object().SetActive(lit);
    if (engine::Label* off = tabNameDisabled.Get()) off->object().SetActive(!lit);
    GetNotifCounts();
    SetNotifCounts();
}

std::int32_t BuildingStoreTab::GetNotifCounts() {
    notifCounts = 0;
    const auto section = buildingsConfig->sections.find(sectionID);
    if (section == buildingsConfig->sections.end() || !unlockInfo || !user) return 0;
    ItemManager* found = ItemManager::Instance();
    if (!found) return {};
    ItemManager& registry = *found;
    for (const auto& [id, type] : section->second.buildingTypes) {
        const std::int32_t capacity = registry.GetBuildingCapacity(sectionID, id, *user, *unlockInfo);
        // Houses are limited by the room for people, so a house kind with an allowance adds at
        // most one, and only if its people still fit. Other kinds add what is left: 3 allowed and
        // 1 standing add 2, while 2 allowed and 3 standing take 1 off the sum.
        if (sectionID == kHouses) {
            if (capacity > 0 && BuildingCard::FreePopulationRoom() >= type.populationIncrease) ++notifCounts;
        } else {
            notifCounts += capacity - registry.GetBuildingCount(sectionID, id);
        }
    }
    // Only the result is cut off at 0; SetNotifCounts reads the raw field and does its own check.
    return notifCounts > 0 ? notifCounts : 0;
}

void BuildingStoreTab::SetNotifCounts() {
    NotifAnim* badge = notif.Get();
    if (!badge) return;
    if (badge->taskCount) badge->taskCount->SetText(notifCounts <= 0 ? "0" : std::to_string(notifCounts));
    badge->Activate();  // a badge of 0 hides itself
}

void BuildingStoreTab::OnClickTab() {
    EventDataInt tab;
    tab.value = sectionID;
    EventMonitor::Instance()->TriggerEvent(events::BuildingTabClick, tab);
}

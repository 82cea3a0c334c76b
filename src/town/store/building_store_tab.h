#pragma once
// One section's tab of the building store: lit while its page shows, with a badge of the buildings of the section
// that may still be built.
#include <cstdint>
#include <memory>

#include "config/buildings_config.h"
#include "config/xp_level_config.h"
#include "core/events/game_component.h"
#include "core/ui/notif_anim.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class UserData;

class BuildingStoreTab : public GameComponent {
public:
    // Set by the template.
    engine::Handle<engine::UiImage> bgEnabled, bgDisabled;
    engine::Handle<engine::Label> tabNameEnabled, tabNameDisabled;
    engine::Handle<NotifAnim> notif;

    std::int32_t notifCounts = 0;  // the raw sum, which may be negative
    std::int32_t sectionID = 0;
    UserData* user = nullptr;
    std::shared_ptr<const BuildingCountsByLevel> unlockInfo;
    std::shared_ptr<const BuildingsConfig> buildingsConfig;

    void Initialize(std::int32_t section);
    // Lights the tab when it is the shown section's, and recounts its badge.
    void Refresh(std::int32_t shownSection);
    std::int32_t GetNotifCounts();
    void SetNotifCounts();
    void OnClickTab();
};

#pragma once
// The store button on the HUD: a badge with how many buildings may still be built, a pulse while the tutorial
// points at it, and the store opened on the right section.
#include <cstdint>
#include <memory>

#include "config/buildings_config.h"
#include "config/xp_level_config.h"
#include "core/events/game_component.h"
#include "core/ui/notif_anim.h"
#include "engine/core/handle.h"
#include "engine/tween/sequence.h"

class UserData;

class StoreHUD : public GameComponent {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseUpSeconds = 0.22f;
    static constexpr float kPulseDownSeconds = 0.55f;
    static constexpr float kSettleSeconds = 0.3f;

    std::shared_ptr<const BuildingCountsByLevel> unlockInfo;
    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    UserData* user = nullptr;
    engine::Handle<NotifAnim> notifAnim;  // set by the template
    std::int32_t notifCounts = 0;
    std::int32_t selectedSection = 0;  // the section the store opens on: 0 until a house can be built, then 1
    engine::Sequence animSequence;

    void RefreshStoreHUD();
    void OnClickStore();
    std::int32_t GetNotifCounts();
    void SetNotifCounts();
    void StartAnimSequenceForTap();

protected:
    void Awake() override;
    void OnEnable() override;
};

/*
 * Runs the town's store button: a badge of how much may still be built, a pulse that draws the eye
 * to it, and the click that opens the store. Each refresh recounts all sections into notifCounts
 * and then writes the badge from it. The count also picks the section the next click opens, unless
 * a tutorial step names one. Nothing is counted away from the board scene.
 */
#include "town/store/store_hud.h"

#include <string>

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "core/tutorial/tutorial_state.h"
#include "engine/tween/tweens.h"
#include "player/user_monitor.h"
#include "town/store/building_card.h"

namespace {
constexpr std::int32_t kHouses = 1;
constexpr float kTapVolume = 0.27f;
}  // namespace

void StoreHUD::Awake() {
    ConfigMonitor& configs = *ConfigMonitor::Instance();
    buildingsConfig = configs.GetBuildingsConfig();
    configs.GetXpLevelConfig();
    unlockInfo = configs.GetBuildingsUnlockStatus();
    user = UserMonitor::Instance()->userData.get();
}

void StoreHUD::OnEnable() {
    RefreshStoreHUD();
    Listen(events::NewBuilding, &StoreHUD::RefreshStoreHUD);
    Listen(events::LevelledUp, &StoreHUD::RefreshStoreHUD);
    // This event carries a building, which the count doesn't need, so a lambda drops it.
    Listen(events::PopulationChange, [this](const EventDataBuilding&) { RefreshStoreHUD(); });
    Listen(events::TapOnStore, &StoreHUD::StartAnimSequenceForTap);
}

void StoreHUD::RefreshStoreHUD() {
    // The town's buildings stand only on the board; elsewhere the button has nothing to count.
    if (world().ActiveScene() != TileMonitor::kBoardScene) return;
    GetNotifCounts();
    SetNotifCounts();
}

std::int32_t StoreHUD::GetNotifCounts() {
    notifCounts = 0;
    // Fetched anew at every count, so the count doesn't rest on the pointer taken in Awake.
    user = UserMonitor::Instance()->userData.get();
    if (!buildingsConfig || !unlockInfo || !user) return 0;
    ItemManager* found = ItemManager::Instance();
    if (!found) return {};
    ItemManager& registry = *found;
    for (const auto& [section, config] : buildingsConfig->sections) {
        for (const auto& [id, type] : config.buildingTypes) {
            const std::int32_t capacity = registry.GetBuildingCapacity(section, id, *user, *unlockInfo);
            // A house kind adds one if it is allowed and its people fit, and makes Houses the
            // section to open. Other kinds add their remaining allowance, so 4 allowed and 1
            // standing add 3, and more standing than allowed lowers the sum.
            if (section == kHouses) {
                if (capacity > 0 && BuildingCard::FreePopulationRoom() >= type.populationIncrease) {
                    ++notifCounts;
                    selectedSection = kHouses;
                }
            } else {
                notifCounts += capacity - registry.GetBuildingCount(section, id);
            }
        }
    }
    return notifCounts > 0 ? notifCounts : 0;
}

void StoreHUD::SetNotifCounts() {
    NotifAnim* badge = notifAnim.Get();
    if (!badge) return;
    // The raw sum may be below 0, but the badge is switched off in that case.
    if (badge->taskCount) badge->taskCount->SetText(std::to_string(notifCounts));
    if (notifCounts > 0)
        badge->Activate();
    else
        badge->Deactivate();
}

void StoreHUD::OnClickStore() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    TutorialState& tutorial = TutorialState::Get();
    // A section other than 0 means a tutorial step is leading the player to the store, and it wins
    // over the counted one.
    if (tutorial.selectedSection != 0) {
        EventMonitor::Instance()->TriggerEvent(events::DisableMask);
        // The pulse has to stop before the button is scaled back to 1, or both would drive the
        // scale. Stopping alone could leave the button at a size between the two ends of the
        // pulse.
        animSequence.Kill();
        engine::Tweens(*this).Scale(transform(), 1.0f, kSettleSeconds);
        ModalMonitor::Instance()->OpenBuildingsStoreModal(tutorial.selectedSection);
        return;
    }
    ModalMonitor::Instance()->OpenBuildingsStoreModal(selectedSection);
}

void StoreHUD::StartAnimSequenceForTap() {
    // A second event while the button is pulsing replaces the running pulse instead of adding
    // another.
    animSequence.Kill();
    engine::Tweens tweens(*this);
    engine::Sequence pulse = tweens.MakeSequence();
    pulse.Append(tweens.Scale(transform(), kPulseScale, kPulseUpSeconds).SetEase(engine::Ease::InOutQuad));
    pulse.Append(tweens.Scale(transform(), 1.0f, kPulseDownSeconds).SetEase(engine::Ease::InOutQuad));
    // Repeats without end, so it runs until animSequence is killed.
    pulse.SetLoops(-1);
    animSequence = pulse;
}

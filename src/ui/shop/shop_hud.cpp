/*
 * Keeps the look of the shop button in step with the player's progress and passes its click to the
 * modal monitor. Start sets the grey state from the current level, and the UnlockShop event clears
 * it later.
 */
#include "ui/shop/shop_hud.h"

#include "config/shop_section.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "player/user_monitor.h"

void ShopHUD::Start() {
    UserMonitor* monitor = UserMonitor::Instance();
    if (monitor) user = monitor->GetUser();
    // With an unlock level of 5, level 4 shows grey and level 5 does not.
    if (engine::UiImage* image = icon.Get(); image && monitor && user)
        image->grey = monitor->GetCurrentLevel() < user->shopUnlockLevel;
}

void ShopHUD::OnEnable() {
    Listen(events::UnlockShop, &ShopHUD::UnlockShop);
}

void ShopHUD::OnClickShop() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenShopModal(ShopSection::DailyDeals);
}

void ShopHUD::UnlockShop() {
    if (engine::UiImage* image = icon.Get()) image->grey = false;
}

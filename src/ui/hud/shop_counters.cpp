// The wallet's counters: coins, gems and energy.
#include <string>

#include <spdlog/spdlog.h>

#include "config/shop_section.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/time/zr_time.h"
#include "player/analytics/analytics_event_manager.h"
#include "ui/hud/coins_hud.h"
#include "ui/hud/energy_hud.h"
#include "ui/hud/gems_hud.h"

namespace {
constexpr const char* kEnergyOver = "energy-over";

// Turns an open shop to a section, or tells whether the shop still has to be opened.
template <class E>
bool TurnOpenShop(const E& event) {
    ModalMonitor* modals = ModalMonitor::Instance();
    // Without a ModalMonitor this also answers false; the callers then look for the monitor again
    // before they open anything.
    if (!modals || !modals->IsModalOpenByName(ModalMonitor::kShopModal)) return false;
    // The answer is true even without an event bus, since the shop is open and must not be opened
    // a second time.
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(event);
    return true;
}
}  // namespace

void CoinsHUD::Awake() {
    // Starts the timed refresh in FlyIn, on top of the one that comes when the last icon lands.
    // Gems and energy leave it off.
    settleAfterLaunch_ = true;
}

void CoinsHUD::OnEnable() {
    Listen(events::CoinsHudUpdate, &CoinsHUD::ShowWallet);
    Listen(events::CoinsAnim, &CoinsHUD::ShowCoinsAnim);
    Listen(events::CoinsText, &CoinsHUD::OnCoinsText);
    Listen(events::UnlockShop, &CoinsHUD::UnlockShop);
    // Does nothing until Start has taken the player. When the counter is enabled again later, it
    // catches up with changes whose events it missed.
    ShowWallet();
}

void CoinsHUD::ShowCoinsAnim(const EventDataCoinsAnim& e) {
    spdlog::info("* * * ShowCoinsAnim count : {}", flyIn ? flyIn->IconCount(e.coinsLevel) : 0);
    FlyIn(e.screenPosition, e.coinsLevel, e.coins);
}

void CoinsHUD::OpenShopModal() {
    PlayTap();
    if (!TurnOpenShop(events::OpenCoinsShop))
        if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenShopModal(ShopSection::Coins);
}

void CoinsHUD::UnlockShop() {
    // Does not check the level again: Start hid or showed the plus by level, and this event
    // overrides that.
    if (plusIcon) plusIcon->SetActive(true);
}

void GemsHUD::OnEnable() {
    Listen(events::GemsHudUpdate, &GemsHUD::ShowWallet);
    Listen(events::GemsAnim, &GemsHUD::ShowGemsAnim);
    Listen(events::GemsText, &GemsHUD::OnGemsText);
    Listen(events::UnlockShop, &GemsHUD::UnlockShop);
    ShowWallet();
}

void GemsHUD::ShowGemsAnim(const EventDataGemsAnim& e) {
    FlyIn(e.screenPosition, e.gemsLevel, e.gems);
}

void GemsHUD::OpenShopModal() {
    PlayTap();
    if (!TurnOpenShop(events::OpenGemsShop))
        if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenShopModal(ShopSection::Gems);
}

void GemsHUD::UnlockShop() {
    if (plusIcon) plusIcon->SetActive(true);
}

void EnergyHUD::OnEnable() {
    // Both events end in UpdateEnergy, so either can report that the energy has run out. The first
    // text comes from Start, whose plain ShowWallet reports nothing.
    Listen(events::EnergyHudUpdate, &EnergyHUD::UpdateEnergy);
    Listen(events::RefreshAfterTaskComplete, &EnergyHUD::UpdateEnergy);
    Listen(events::EnergyAnim, &EnergyHUD::ShowEnergyAnim);
}

void EnergyHUD::UpdateEnergy() {
    if (!user) return;
    ShowWallet();
    if (user->energy != 0) return;
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(kEnergyOver);
}

void EnergyHUD::ShowEnergyAnim(const EventDataEnergyAnim& e) {
    spdlog::info("uiPos: ({}, {})", e.screenPosition.x, e.screenPosition.y);
    FlyIn(e.screenPosition, e.energyLevel, e.energy);
}

void EnergyHUD::AddEnergy() {
    PlayTap();
    // Goes straight to the purchase, with no open shop to turn first.
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenBuyEnergyModal();
}

void EnergyHUD::Update() {
    engine::Label* countdown = refillTimer.Get();
    if (!user || !countdown) return;
    // The cast drops the fraction, so 59.9 s is formatted as 59, and the last part of a second as
    // 0 while the plate is still visible.
    countdown->text = user->refillTimer > 0.0f ? ZRTime::FormatTime(static_cast<std::int32_t>(user->refillTimer)) : "";
    // Hides the plate and not the counter, so this Update keeps running and can show it again.
    if (engine::Object* panel = countdown->object().Parent()) panel->SetActive(user->refillTimer > 0.0f);
}

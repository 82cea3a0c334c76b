/*
 * Runs the energy purchase from price to payment. Awake looks up the user and the configuration,
 * OnEnable measures the time to the next UTC midnight, and Initialize sets the price, amount and
 * heading from the user's purchase count. A press on buy moves gems and energy and closes the
 * modal, while Update counts down and resets the price at midnight. The count and the time of the
 * last purchase live in the user's data, so they outlast the modal.
 */
#include "ui/energy/buy_energy_modal.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "config/config_monitor.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"

namespace {
constexpr double kSecondsPerDay = 86'400.0;

DateTime TodayUtcMidnight() {
    return std::chrono::floor<std::chrono::days>(ZRTime::DeviceUtcNow());
}
}  // namespace

void BuyEnergyModal::Awake() {
    BaseModal::Awake();
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) energyBuyConfig = configs->GetEnergyBuyConfig();
}

void BuyEnergyModal::OnEnable() {
    const auto sinceMidnight = std::chrono::duration<double>(ZRTime::DeviceUtcNow() - TodayUtcMidnight()).count();
    // At 18:00 UTC, 64,800 seconds have passed and 21,600 remain. Update lowers this value by
    // frame time, so the clock is read again only at the next enable.
    refreshTimeLeft = static_cast<float>(kSecondsPerDay - sinceMidnight);
}

std::int32_t BuyEnergyModal::PriceAt(std::int32_t count) const {
    if (!energyBuyConfig || energyBuyConfig->costByPurchaseCount.empty()) return 0;
    const auto& ladder = energyBuyConfig->costByPurchaseCount;
    // The count is held within the ladder: below 0 it takes the first rung, past the end it stays
    // on the last. With prices 0, 10, 20, a count of 1 costs 10 and a count of 7 costs 20. The
    // empty test above keeps size() - 1 from wrapping round.
    const std::size_t rung = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), ladder.size() - 1);
    return ladder[rung].value;
}

void BuyEnergyModal::ShowCountdown(bool shown) {
    if (engine::Label* countdown = refreshTimer.Get())
        if (engine::Object* panel = countdown->object().Parent()) panel->SetActive(shown);
}

void BuyEnergyModal::ShowPrice() {
    if (engine::Label* price = costText.Get()) {
        price->text = std::to_string(cost);
        price->object().SetActive(cost != 0);
    }
    if (engine::Object* free = freeText.Get()) free->SetActive(cost == 0);
}

void BuyEnergyModal::Initialize() {
    // Awake may have found no monitor yet, so both lookups are tried again here.
    if (!user)
        if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
    if (!energyBuyConfig)
        if (ConfigMonitor* configs = ConfigMonitor::Instance()) energyBuyConfig = configs->GetEnergyBuyConfig();
    bought_ = false;
    // Everything that depends on the user is hidden first, so if there is none the early return
    // leaves no stale price, heading or countdown on view.
    ShowCountdown(false);
    if (engine::Object* heading = subjectOutOfEnergy.Get()) heading->SetActive(false);
    if (engine::Object* heading = subjectBuyMore.Get()) heading->SetActive(false);
    if (engine::Label* price = costText.Get()) price->object().SetActive(false);
    if (engine::Object* free = freeText.Get()) free->SetActive(false);
    if (!user) return;
    // A last purchase at 23:50 yesterday lies before today's midnight and clears the count; one at
    // 00:10 today keeps it. This must come before the price is worked out from the count.
    if (user->lastEnergyBuy < TodayUtcMidnight()) user->energyBuyCount = 0;
    if (user->energyBuyCount != 0) ShowCountdown(true);
    cost = PriceAt(user->energyBuyCount);
    ShowPrice();
    quantity = energyBuyConfig ? energyBuyConfig->energy : 0;
    if (engine::Label* amount = quantityText.Get()) amount->text = std::to_string(quantity);
    const bool outOfEnergy = user->energy <= 0;
    if (engine::Object* heading = subjectOutOfEnergy.Get()) heading->SetActive(outOfEnergy);
    if (engine::Object* heading = subjectBuyMore.Get()) heading->SetActive(!outOfEnergy);
}

void BuyEnergyModal::OnBuyButtonClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    UserMonitor* monitor = UserMonitor::Instance();
    ModalMonitor* modals = ModalMonitor::Instance();
    if (bought_ || !user || !monitor || !modals) return;
    // Tested before bought_ is set, so a refused purchase leaves the button usable for another
    // try.
    if (user->gems < cost) {
        modals->OpenFloatMessage(kNotEnoughGems, ModalMonitor::kToastSeconds);
        return;
    }
    // Set before anything is paid, so a further press finds the flag and returns; Initialize
    // clears it for the next opening.
    bought_ = true;
    monitor->AddGems(-cost, true);
    monitor->AddEnergy(quantity, true);
    ++user->energyBuyCount;
    // Initialize compares this time with midnight to decide whether the count still holds, so the
    // two have to be updated together.
    user->lastEnergyBuy = ZRTime::DeviceUtcNow();
    modals->OpenFloatMessage(std::to_string(quantity) + kEnergyAdded, ModalMonitor::kToastSeconds);
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(kEnergyBuyEvent);
    CloseModal(false);
}

void BuyEnergyModal::Update() {
    if (!user || user->energyBuyCount == 0) return;
    refreshTimeLeft -= static_cast<float>(world().time().deltaTime);
    if (engine::Label* countdown = refreshTimer.Get())
        countdown->text = kRefreshIn + ZRTime::FormatTime(static_cast<std::int32_t>(std::max(refreshTimeLeft, 0.0f)),
                                                          kCountdownUnits, true);
    if (refreshTimeLeft > 0.0f) return;
    // With the count at 0 the next Update returns at its first line, so the reset runs once. The
    // price is redrawn because the modal may be open as the day turns.
    user->energyBuyCount = 0;
    cost = PriceAt(0);
    ShowPrice();
    ShowCountdown(false);
}

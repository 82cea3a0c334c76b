#pragma once
// Sells a fixed amount of energy for gems. The price climbs with each purchase of the day along the configured
// ladder (the first rungs may be free), and the day's count starts again at the next UTC midnight of the device
// clock, which the countdown shows while the modal is open. One purchase per opening: a press while the modal is
// on its way out buys nothing.
#include <cstdint>
#include <memory>

#include "config/economy_config.h"
#include "core/modals/base_modal.h"
#include "engine/ui/label.h"
#include "player/user_data.h"

class BuyEnergyModal : public BaseModal {
public:
    static constexpr const char* kNotEnoughGems = "Not enough Gems. Purchase gems in Shop!";
    static constexpr const char* kEnergyAdded = " Energy added";
    static constexpr const char* kRefreshIn = "Refresh in: ";
    static constexpr const char* kEnergyBuyEvent = "energy_buy";
    static constexpr std::int32_t kCountdownUnits = 2;

    // Set on the template.
    engine::Handle<engine::Object> subjectOutOfEnergy;
    engine::Handle<engine::Object> subjectBuyMore;
    engine::Handle<engine::Label> costText;
    engine::Handle<engine::Object> freeText;
    engine::Handle<engine::Label> quantityText;
    engine::Handle<engine::Label> refreshTimer;  // its parent panel is shown or hidden as a whole

    std::int32_t cost = 0;
    std::int32_t quantity = 0;
    float refreshTimeLeft = 0.0f;  // seconds to the next UTC midnight
    UserData* user = nullptr;
    std::shared_ptr<const EnergyBuyConfig> energyBuyConfig;

    void Initialize();
    void OnBuyButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPrice();
    void ShowCountdown(bool shown);
    std::int32_t PriceAt(std::int32_t count) const;

    bool bought_ = false;
};

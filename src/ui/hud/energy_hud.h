#pragma once
// The energy counter, with the countdown to the next refill point under it. Its "+" opens the energy purchase.
// Showing no energy left is reported to the analytics service at every such update.
#include "ui/hud/counter_hud.h"

class EnergyHUD : public CounterHUD {
public:
    engine::Handle<engine::Label> refillTimer;

    std::int64_t Wallet() const override { return user ? user->energy : 0; }
    void AddEnergy();
    void UpdateEnergy();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowEnergyAnim(const EventDataEnergyAnim& e);
};

#pragma once
// The gems counter. Its "+" opens the shop at the gem packs, or turns an open shop to them.
#include "ui/hud/counter_hud.h"

class GemsHUD : public CounterHUD {
public:
    std::int64_t Wallet() const override { return user ? user->gems : 0; }
    void OpenShopModal();
    void UnlockShop();

protected:
    void OnEnable() override;

private:
    void ShowGemsAnim(const EventDataGemsAnim& e);
    void OnGemsText(const EventDataInt& e) { SetText(e.value); }
};

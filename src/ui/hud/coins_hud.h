#pragma once
// The coins counter. Its "+" opens the shop at the coins, or turns an open shop to them. After the last icon of a
// flight is launched it waits for the icons to land and then shows the wallet, whatever changed meanwhile.
#include "ui/hud/counter_hud.h"

class CoinsHUD : public CounterHUD {
public:
    std::int64_t Wallet() const override { return user ? user->coins : 0; }
    void OpenShopModal();
    void UnlockShop();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowCoinsAnim(const EventDataCoinsAnim& e);
    void OnCoinsText(const EventDataInt& e) { SetText(e.value); }
};

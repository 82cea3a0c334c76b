#pragma once
// What the HUD's counters share: the player state they show, the text of the count, the fly-in that brings a
// gain home, and the "+" beside the count. A counter never changes the player state: UserMonitor credits a gain
// first and tells the counter, and the flight that follows steps the text back and up to the new total.
#include <cstdint>
#include <string>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "player/user_data.h"
#include "ui/hud/hud_fly_in.h"

class CounterHUD : public GameComponent {
public:
    static constexpr float kTapVolume = 0.27f;

    UserData* user = nullptr;  // the live player state, taken when the counter starts
    engine::Handle<engine::Label> text;
    engine::Handle<HudFlyIn> flyIn;
    engine::Handle<engine::Object> plusIcon;  // the "+" of a counter that opens the shop

    // The value the player state holds now; 0 without a player.
    virtual std::int64_t Wallet() const = 0;
    // Shows the player state's value.
    void ShowWallet();
    void SetText(std::int64_t value);

protected:
    void Start() override;
    // Flies a gain of `amount`, already credited, in from the screen point of `at`.
    void FlyIn(glm::vec3 at, std::int32_t level, std::int64_t amount);
    // Whether the player is past the level at which the shop opens.
    bool ShopUnlocked() const;
    void PlayTap() const;

    // Set by a counter whose text keeps the settle wait after its last launch.
    bool settleAfterLaunch_ = false;

private:
    engine::Routine Settle(std::int32_t count);
};

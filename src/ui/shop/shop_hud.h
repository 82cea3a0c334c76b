#pragma once
// The HUD's shop button: it opens the shop on the daily deals, and looks grey until the shop unlocks.
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"
#include "player/user_data.h"

class ShopHUD : public GameComponent {
public:
    static constexpr float kTapVolume = 0.27f;

    engine::Handle<engine::UiImage> icon;  // the button image
    UserData* user = nullptr;

    void OnClickShop();
    void UnlockShop();

protected:
    void Start() override;
    void OnEnable() override;
};

// The shop button under `parent`, a rectangle that spans the screen, in its lower right corner above the pan lock.
ShopHUD& BuildShopButton(engine::Object& parent);

#pragma once
// The HUD's shop button: it opens the shop on the daily deals, and looks grey until the shop unlocks.
#include <glm/vec2.hpp>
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

// The shop button under `parent`, at `position` from the `anchor` point of that rectangle (design pixels).
ShopHUD& BuildShopButton(engine::Object& parent, glm::vec2 position, glm::vec2 anchor);

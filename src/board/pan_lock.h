#pragma once
// The button that freezes the board camera's one-finger pan, and shows whether it is frozen. The lock itself is
// TouchMonitor's flag: off at every start and never saved.
#include <string>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

class PanLock : public GameComponent {
public:
    static constexpr float kTapVolume = 0.27f;

    engine::Handle<engine::UiImage> panIconButton;
    std::string spritePanUnlocked = "ui/icons/pan_unlocked";
    std::string spritePanLocked = "ui/icons/pan_locked";

    void OnClick();
    void SetLock();

protected:
    void Start() override;
};

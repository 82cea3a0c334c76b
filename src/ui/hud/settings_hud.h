#pragma once
// The sound switch of the settings panel. It shows the state it is about to leave behind before it switches, and
// plays no tap.
#include <string>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

class SettingsHud : public GameComponent {
public:
    engine::Handle<engine::UiImage> imgMuteButton;
    std::string spriteSoundOn;
    std::string spriteSoundOff;

    void OnMuteClick();

protected:
    void OnEnable() override;
};

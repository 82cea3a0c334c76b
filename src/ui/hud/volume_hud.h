#pragma once
// The sound switch on the HUD: one tap mutes all sound, the next brings it back; its picture shows the state the
// platform's preferences hold under "enable_sound" (sound on when the key is absent).
#include <string>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

// Whether the platform's preferences hold the sound on.
bool SoundEnabled();

class VolumeHUD : public GameComponent {
public:
    engine::Handle<engine::UiImage> imgMuteButton;
    std::string spriteSoundOn;
    std::string spriteSoundOff;

    void OnClick();
    void SetSound();

protected:
    void OnEnable() override { SetSound(); }
};

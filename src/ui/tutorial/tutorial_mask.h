#pragma once
// A dark veil over the whole screen that leaves one control standing out: the control is lifted above it while
// the veil fades in. It takes the touches that fall beside the control.
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

#include "core/events/game_component.h"

class TutorialMask : public GameComponent {
public:
    static constexpr float kAlpha = 0.7f;
    static constexpr float kFadeSeconds = 0.5f;

    // Set by the template.
    engine::Handle<engine::UiImage> darkBg;

    // Fades the veil in from clear; the caller shows the mask's object.
    void Activate();
};

#pragma once
// Keeps the info bar clear of the buttons in the lower right corner on screens narrower than the design shape:
// there the bar shrinks by the share of the design width the screen has and, when its open length would still
// reach the corner's buttons, stands further left. On the design shape and wider ones nothing changes.
#include <glm/vec2.hpp>

#include "core/events/game_component.h"

class InfoBarFit : public GameComponent {
public:
    float openWidth = 0.0f;   // design pixels: the bar's length when open
    float clearRight = 0.0f;  // design pixels from the screen's right edge that the open bar leaves free

protected:
    void LateUpdate() override;

private:
    bool taken_ = false;
    glm::vec2 rest_{0.0f};
    float restScale_ = 1.0f;
    float appliedWidth_ = -1.0f;
};

#pragma once
// Keeps the info bar clear of the buttons in the lower right corner and of a panel open along the left edge (the
// orders drawer). On screens narrower than the design shape the bar shrinks by the share of the design width the
// screen has and, when its open length would still reach the corner's buttons, stands further left. While the
// panel shows, the bar stands just right of it, following it as it slides, and shrinks where the room between the
// panel and the corner's buttons is shorter than the bar. Where that room would leave the bar too small to read (a
// narrow screen), it rises instead above the buttons along the bottom edge, into the row between the panel and the
// column of buttons on the right. On the design shape with no panel nothing changes.
#include <glm/vec2.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"

class InfoBarFit : public GameComponent {
public:
    static constexpr float kPanelGap = 8.0f;  // design pixels kept free between the panel and the bar
    // The least share of its size on this screen that the bar keeps beside the panel before it rises.
    static constexpr float kLeastShare = 0.8f;

    float openWidth = 0.0f;                // design pixels: the bar's length when open
    float clearRight = 0.0f;               // design pixels from the screen's right edge that the open bar leaves free
    engine::Handle<engine::Object> panel;  // what shows of the left panel; the bar moves aside while it is active
    float riseTo = 0.0f;  // design pixels from the bottom edge to the risen bar's lower side; 0: it never rises
    float clearRightRisen = 0.0f;  // design pixels from the screen's right edge that the risen bar leaves free

protected:
    void LateUpdate() override;

private:
    // The x in the bar's parent up to which the panel covers the screen, or none while it is closed.
    float PanelRight(float parentLeft) const;

    bool taken_ = false;
    glm::vec2 rest_{0.0f};
    float restScale_ = 1.0f;
    float appliedWidth_ = -1.0f;
    float appliedPanel_ = -1.0f;
};

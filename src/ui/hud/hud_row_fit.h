#pragma once
// Keeps the top row of the HUD on screens narrower than the design shape: the counters anchored to the right
// corner shrink, and close in towards that corner, by the share of the design width the screen has, so that they
// leave the XP meter on the left its room. On the design shape and wider ones nothing changes.
#include <vector>

#include <glm/vec2.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

class HudRowFit : public GameComponent {
public:
    static constexpr float kDesignWidth = 1140.0f;

    // Set on the template: the parts of the row, each anchored to the HUD's upper right corner.
    std::vector<engine::Handle<engine::Transform>> parts;

    // The share of its laid-out size the row takes at this width of the HUD.
    static float FactorFor(float width);

protected:
    void LateUpdate() override;

private:
    struct Rest {
        glm::vec2 position{0.0f};
        float scale = 1.0f;
    };
    std::vector<Rest> rest_;
    float applied_ = 1.0f;
};

#pragma once
// Where the XP meter and the population bar stand while a panel (the orders drawer, a factory's column) covers the
// left of the screen. The population bar steps right just past the panel. The meter wants the place its slide asks
// for; where that lies under the panel or over another part of the HUD (the population bar where it is going) it
// moves right until it is clear; where the top row has no room for it there, it steps down below the row, and
// below the population bar where that row has none either.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

struct MeterAside {
    engine::Handle<engine::Object> holder;                  // what slides: the meter stands inside it
    std::vector<engine::Handle<engine::Object>> row;        // the top row's parts beside the meter (counters)
    std::vector<engine::Handle<engine::Object>> keepClear;  // every other part the meter must not cover
    float rowY = 0.0f;                                      // the holder's anchored y in the top row
    engine::Handle<engine::Object> population;              // the population bar; its parent is what slides
    glm::vec2 populationHome{0.0f};                         // that parent's anchored position with no panel

    static constexpr float kGap = 8.0f;    // design pixels kept free around the meter
    static constexpr float kNudge = 0.5f;  // past a part by this much more, so rounding cannot leave them touching

    // The holder's anchored position with a panel whose right edge stands `panelRight` design pixels from the
    // screen's left edge, and the meter asking for anchored x `wantedX`.
    glm::vec2 Beside(float panelRight, float wantedX) const;
    // The holder's anchored position with nothing covering the left of the screen.
    glm::vec2 Home(float x) const { return {x, rowY}; }
    // The population bar's holder: its anchored position beside such a panel, and with none.
    glm::vec2 PopulationBeside(float panelRight) const;
    glm::vec2 PopulationHome() const { return populationHome; }
};

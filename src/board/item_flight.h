#pragma once
// The flight of a new item from where it came from (a chest, the reward queue) onto its cell: along the straight
// way, lifted by a height profile, then a small punch that settles it exactly on the cell. The record is on its
// cell already; the flight is only the picture's way there, and it belongs to the item it moves.
#include <functional>

#include <glm/vec3.hpp>

#include "board/base_merge_item.h"
#include "engine/core/routine.h"
#include "engine/tween/animation_curve.h"

struct ItemFlightPath {
    glm::vec3 start{0.0f};  // world positions
    glm::vec3 end{0.0f};
    engine::AnimationCurve profile;  // lift over the flight's time 0 to 1, as a share of the height
    float height = 0.0f;             // world units
    float duration = 0.0f;           // seconds
};

// Starts the flight on the item. `onLanding` runs as it touches down, before the settling punch, when the item
// still exists.
void StartItemFlight(BaseMergeItem& item, ItemFlightPath path, std::function<void(BaseMergeItem&)> onLanding);

#pragma once
// The HUD along the top of a screen: the XP meter on the left, and energy, coins and gems on the right, each with
// its "+" and the fly-in that brings gains home. The scene that shows it builds it on its interface canvas.
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace hud {
inline constexpr float kTopMargin = 38.0f;  // design pixels from the top edge to the counters' middle
}  // namespace hud

// Builds the HUD under `parent`, a rectangle of a screen canvas that spans the screen, and returns its root.
engine::Object& BuildHud(engine::World& world, engine::Object& parent);

#pragma once
// The board's fly animation: an item object moved along a curve bent up over the straight way, drawn one step in
// front of its neighbours while it flies, for whoever raises "start-fly-animation" (completed orders, factories,
// crop fields). The routine belongs to the component that starts it; several may fly at once.
#include "core/events/event_payloads.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace board_fly {

inline constexpr float kLift = 1.0f;  // world units the curve's control point is raised and brought nearer

// Runs `precall`, flies the object from the start to the end over `flyTime` seconds, puts it exactly on the end one
// frame later and runs `postcall`. An object gone on the way ends the flight with nothing more.
engine::Routine FlyAnimation(engine::Component& owner, EventDataFlyAnimation flight);

}  // namespace board_fly

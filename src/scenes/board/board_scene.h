#pragma once
// The board scene, registered with a run under its name together with the board's object templates.
#include "engine/core/world.h"

namespace scenes {

void RegisterBoardScene(engine::World& world);

}  // namespace scenes

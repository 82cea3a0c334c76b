#pragma once
// The game's scenes and object templates, registered with a run: each run fills its own tables.
#include "engine/core/world.h"

namespace scenes {

// Registers every scene by name and fills the run's table of object templates.
void RegisterScenes(engine::World& world);

}  // namespace scenes

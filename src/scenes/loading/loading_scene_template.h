#pragma once
// The loading scene's layout: the splash over the village at dawn, then the village with the game's name, the
// loading bar and the game code; the no-internet marker in a corner and the blocking error panel above all.
#include "engine/core/object.h"
#include "engine/core/world.h"

engine::Object& LoadingSceneTemplate(engine::World& world);

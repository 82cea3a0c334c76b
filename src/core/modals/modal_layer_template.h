#pragma once
// The layer the open modals live under: a screen canvas of its own, drawn above every other canvas of the scene
// and hit first, holding the object tagged "ModalLayer". Each scene that shows modals makes one. A dialog's panel
// shrinks on narrow screens by the size of the scene's canvas tagged "Canvas" (see ScaleAdjuster).
#include "engine/core/object.h"
#include "engine/core/world.h"

inline constexpr int kModalSortingOrder = 100;

// Makes the layer's canvas as a root of the world and returns the layer itself.
engine::Object& BuildModalLayer(engine::World& world);

#pragma once
// The board scene's objects, built from the map: the camera, the grass, the board's tiles, the cells of each map
// area and of the town land, the clouds over closed areas, the layers items and buildings go under, the selection
// marker and the shared bubble visual, the customers' places, and the interface panels with the pan lock and the
// edit-mode frame. Hands the scene's controller its parts.
#include "board/board_map.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

engine::Object& MergeBoardSceneTemplate(engine::World& world, const BoardMap& map);

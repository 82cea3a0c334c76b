#pragma once
// The object templates of the board, each a plain function beside its component. The items' are registered by
// the scenes' table under the paths the board model loads ("Prefabs/Items/BasicItem"); the camera's is built by
// the board scene from the map.
#include "board/board_map.h"
#include "board/building_item.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

// A plain item: its picture standing on its cell's diamond, the order mark at its foot, the sparkle of a merge, and
// the animator that lifts it while a drag points at its match and pops it when a merge makes it.
engine::Object& BasicItemTemplate(engine::World& world);

// The parts every building shows, made under `root` and handed to `building`, the component of its kind on
// `root`: the finished look (`body`, which takes the touches, with the foundation and `picture` on it), the
// building site, the tiles of move mode, the long-press arrows, the build popup with its skip button, the progress
// dial and the sparks of its opening. A kind's template adds its own parts after.
struct BuildingParts {
    engine::Object& body;
    engine::SpriteRenderer& picture;
};
BuildingParts AddBuildingParts(engine::World& world, engine::Object& root, BuildingItem& building);

// A house or community: its foundation and picture, its building site, the tiles of move mode, the build popup
// with its skip button, the progress dial and the sparks of its opening.
engine::Object& BuildingItemTemplate(engine::World& world);

// The board camera, tagged for the items and the interface to find, opening where the map says and kept on the
// map's ground.
engine::Object& BoardCameraTemplate(engine::World& world, const BoardMap& map);

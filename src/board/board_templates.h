#pragma once
// The object templates of the board, each a plain function beside its component. The items' are registered by
// the scenes' table under the paths the board model loads ("Prefabs/Items/BasicItem"); the camera's is built by
// the board scene from the map.
#include <functional>
#include <string>

#include "board/board_map.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

// A plain item: its picture standing on its cell's diamond, the order mark at its foot, the sparkle of a merge, and
// the animator that lifts it while a drag points at its match and pops it when a merge makes it.
engine::Object& BasicItemTemplate(engine::World& world);

// A house or community: its foundation and picture, its building site, the tiles of move mode, the build popup
// with its skip button, the progress dial and the sparks of its opening.
engine::Object& BuildingItemTemplate(engine::World& world);
// The same parts for a kind of building with a component of its own: `addComponent` adds it to the root, and the
// parts are handed to it; the kind's template then adds what it shows besides.
class BuildingItem;
using BuildingComponent = std::function<BuildingItem&(engine::Object& root)>;
engine::Object& BuildingTemplate(engine::World& world, const std::string& name, const BuildingComponent& addComponent);

// The board camera, tagged for the items and the interface to find, opening where the map says and kept on the
// map's ground.
engine::Object& BoardCameraTemplate(engine::World& world, const BoardMap& map);

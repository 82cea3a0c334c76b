#pragma once
// The object templates of the board, each a plain function beside its component. The items' are registered by
// the scenes' table under the paths the board model loads ("Prefabs/Items/BasicItem"); the camera's is built by
// the board scene from the map.
#include <functional>
#include <string>

#include "board/board_map.h"
#include "board/building_item.h"
#include "board/reward_queue.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

// A plain item: its picture standing on its cell's diamond, the order mark at its foot, the sparkle of a merge, and
// the animator that lifts it while a drag points at its match and pops it when a merge makes it.
engine::Object& BasicItemTemplate(engine::World& world);
// A chest: its picture with the rays of a ready chest behind it, the mark of a closed chest, the tap hint and the
// pulsing energy over a ready one, the countdown dial and free button, and the open and speed-up popups.
engine::Object& ChestItemTemplate(engine::World& world);

// A duplicate bubble: the picture of the item it offers, wobbling inside the board's one bubble visual, and the
// popup with the time left and the burst button.
engine::Object& DuplicateBubbleItemTemplate(engine::World& world);
// The board scene's one bubble film, which the bubbles share: hidden under `parent` until a bubble calls it, with
// its animator's bools "bubbleIdle" and "bubbleBust" and the droplets of its burst.
struct DuplicateBubbleVisual {
    engine::Object& object;
    engine::Animator& animator;
};
DuplicateBubbleVisual DuplicateBubbleVisualTemplate(engine::World& world, engine::Object& parent);

// A locked item: the hidden item's picture behind ropes and a padlock, or under a box; the box bursts into
// scraps as it opens.
engine::Object& LockedItemTemplate(engine::World& world);

// A producer: its picture with a glow for its vanishing, the energy symbol and the tap hint, two sparks that
// twinkle while it is ready, and the arch its launches fly along.
engine::Object& ProducerSpawnerTemplate(engine::World& world);

// Coins, gems, energy and XP: the picture with its shine (a masked glare, a flare, a soft fade); XP also
// glitters as it lands.
engine::Object& CoinsItemTemplate(engine::World& world);
engine::Object& GemsItemTemplate(engine::World& world);
engine::Object& EnergyItemTemplate(engine::World& world);
engine::Object& XpItemTemplate(engine::World& world);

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
// The same parts for a kind of building with a component of its own: `addComponent` adds it to the root, and the
// parts are handed to it; the kind's template then adds what it shows besides.
class BuildingItem;
using BuildingComponent = std::function<BuildingItem&(engine::Object& root)>;
engine::Object& BuildingTemplate(engine::World& world, const std::string& name, const BuildingComponent& addComponent);

// The reward queue's widget on the board scene's interface, placed in `parent`: the head reward's picture in a
// gold ring, with a glow that turns while rewards wait.
RewardQueue& RewardQueueTemplate(engine::World& world, engine::Object& parent, glm::vec2 at, glm::vec2 anchor);

// The board camera, tagged for the items and the interface to find, opening where the map says and kept on the
// map's ground.
engine::Object& BoardCameraTemplate(engine::World& world, const BoardMap& map);

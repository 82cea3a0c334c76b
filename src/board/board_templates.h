#pragma once
// The object templates of the board, each a plain function beside its component. The items' are registered by
// the scenes' table under the paths the board model loads ("Prefabs/Items/BasicItem"); the camera's is built by
// the board scene from the map.
#include <memory>

#include "board/board_map.h"
#include "board/reward_queue.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

// A plain item: its picture standing on its cell's diamond, the order mark at its foot, the sparkle of a merge, and
// the animator that lifts it while a drag points at its match and pops it when a merge makes it.
engine::Object& BasicItemTemplate(engine::World& world);
// The moods of an item's body that every kind shares: at rest; lifted and breathing while a drag points at its
// match ("hover"); popping out of a merge ("merge"); popping with a shake when the merge opened a locked item
// ("lockMerge").
std::shared_ptr<const engine::AnimatorController> ItemBodyController();
// A handful of stars and sparks thrown up and out of an item a merge has made.
void SetUpMergeSparkle(engine::ParticleSystem& sparkle);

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

// A house or community: its foundation and picture, its building site, the tiles of move mode, the build popup
// with its skip button, the progress dial and the sparks of its opening.
engine::Object& BuildingItemTemplate(engine::World& world);

// The reward queue's widget on the board scene's interface, placed in `parent`: the head reward's picture in a
// gold ring, with a glow that turns while rewards wait.
RewardQueue& RewardQueueTemplate(engine::World& world, engine::Object& parent, glm::vec2 at, glm::vec2 anchor);

// The board camera, tagged for the items and the interface to find, opening where the map says and kept on the
// map's ground.
engine::Object& BoardCameraTemplate(engine::World& world, const BoardMap& map);

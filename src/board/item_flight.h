#pragma once
// The arc flight of an item onto its cell: out of a producer or an opened chest, out of the reward queue, or the
// XP item beside a merge. The record is on its cell already; the flight is only the picture's way there.
#include <glm/vec3.hpp>

#include "board/base_merge_item.h"

// What the flown item does as it touches down.
enum class Landing {
    None,
    Fall,           // "itemFall" on its landing animator
    FallXp,         // "itemFallXp", and the XP item's glitter
    SpawnerBottom,  // the flag "spawnerBottom" of its spawner animator when it has one, else "itemFall"
};

// Flies `item` from `start` to `end` (world points) with the height profile, height and duration of `shape` (the
// giver, or the item itself), then punches it into place. The flight belongs to the flown item, so it ends on its
// cell even when the giver is gone meanwhile.
void FlyToCell(BaseMergeItem& item, glm::vec3 start, glm::vec3 end, const BaseMergeItem& shape, Landing landing);
// The same with a profile, height (world units) and duration (seconds) of a giver that is no board item.
void FlyToCell(BaseMergeItem& item, glm::vec3 start, glm::vec3 end, const engine::AnimationCurve& profile, float height,
               float duration, Landing landing);

#pragma once
// The tutorial steps that a new level opens, started when the player confirms the level-up: the next customers
// at the second level, the cow shed at the third, the truck at its repair level and the school at the fifth.
#include <cstdint>

namespace level_up_tutorials {

// `level` is the level the confirmed dialog showed; a dialog of an earlier level of several at once starts nothing.
void CheckForTutorials(std::int32_t level);

}  // namespace level_up_tutorials

/*
 * Passes a confirmed level on to the level-up tutorials, keeping their header out of the callers.
 */
#include "ui/seams/tutorial_triggers.h"

#include "ui/tutorial/level_up_tutorials.h"

namespace tutorial_triggers {

void CheckForTutorials(std::int32_t level) {
    level_up_tutorials::CheckForTutorials(level);
}

}  // namespace tutorial_triggers

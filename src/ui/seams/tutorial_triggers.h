#pragma once
// Where the level-up modal reaches the tutorial's level-up steps.
#include <cstdint>

namespace tutorial_triggers {

// UserMonitor.CheckForTutorials: starts the tutorial steps that a confirmed level brings (the next customers).
void CheckForTutorials(std::int32_t level);

}  // namespace tutorial_triggers

#pragma once
// Where the level-up modal reaches the tutorial, which is built beside the interface's other parts. The call
// names what it stands for; it goes to the tutorial once the tutorial is in the build.
#include <cstdint>

namespace tutorial_triggers {

// UserMonitor.CheckForTutorials: starts the tutorial steps that a confirmed level brings (the next customers).
void CheckForTutorials(std::int32_t level);

}  // namespace tutorial_triggers

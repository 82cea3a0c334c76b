#include "ui/seams/tutorial_triggers.h"

namespace tutorial_triggers {

void CheckForTutorials(std::int32_t) {}

}  // namespace tutorial_triggers

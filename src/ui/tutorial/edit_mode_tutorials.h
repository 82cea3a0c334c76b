#pragma once
// The install steps' part in a building's edit mode: while a step waits for a new building, the edit screen
// darkens and the finger taps its confirm button; confirming ends the finger.
#include "engine/core/object.h"

namespace edit_mode_tutorials {

// Edit mode has opened, for any building: `mask` darkens the screen behind `confirmButton`.
void CheckForTutorials(engine::Object* mask, engine::Object* confirmButton);
// A placement was confirmed. The cow shed's and the bakery's steps stay on for their construction.
void DisableTutorials();

}  // namespace edit_mode_tutorials

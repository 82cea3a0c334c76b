#pragma once
// The object templates of the story's modals, each a plain function beside its modal, and their registration
// under "Prefabs/Modals/" by the names the modal stack opens.
#include "engine/core/object.h"
#include "engine/core/world.h"

// Fills the run's template table with the captions and the cut-scene. Templates belong to a run: every run
// registers them.
void RegisterStoryTemplates();

// A story scene as a dialogue: up to three portraits standing on the bottom edge, a speech bubble between them
// with the speaker's name on a ribbon, and the whole screen as the next control.
engine::Object& CaptionsModalTemplate(engine::World& world);
// The opening story: the slides of the shipped story file over the whole screen, each slide's line on a panel
// along the bottom, the next button beside it and the skip button in the top corner.
engine::Object& CutsceneModalTemplate(engine::World& world);

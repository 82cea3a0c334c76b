#pragma once
// The tutorial's objects in the board scene: the two fingers with their trails, the masks behind the HUD buttons
// they single out, and the layer above the masks.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

class Tutorial;
class TutorialMask;

struct TutorialParts {
    engine::Handle<engine::Object> storeButton;
    engine::Handle<engine::Object> truckButton;
    std::vector<engine::Handle<engine::Object>> walkInStartPos, walkInEndPos, walkInParent;
};

// `sceneRoot` carries the controller and the world finger; the masks go on top of `hud`, the scene's interface.
Tutorial& TutorialTemplate(engine::World& world, engine::Object& sceneRoot, engine::Object& hud,
                           const TutorialParts& parts);

// A hidden veil filling `parent`, taking the touches that fall on it: what is to stand out goes above it.
TutorialMask& TutorialMaskTemplate(engine::Object& parent, std::string name);

#pragma once
// Base of the components that set a label's text in a language: the label of their own object, and whether it
// takes the language's secondary font.
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"

class BaseLocale : public GameComponent {
public:
    engine::Handle<engine::Label> uiLabel;
    bool secondaryFont = false;

protected:
    // Looks for the label on the object; false when there is none.
    bool FindLabel();
};

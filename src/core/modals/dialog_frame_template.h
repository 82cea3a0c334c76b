#pragma once
// The frame the foundation's dialogs share: a dark layer over the whole screen, and in the middle a cream panel
// with the title on a ribbon across its top edge and the message below it. The panel shrinks on narrow screens.
// The dialog's own template adds its buttons to the panel and hands the modal its parts.
#include <string>

#include <glm/vec2.hpp>

#include "core/modals/base_modal.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace dialog {
inline constexpr glm::vec2 kPanelSize{640.0f, 380.0f};
inline constexpr float kRibbonWidth = 500.0f;
inline constexpr glm::vec2 kMessageSize{560.0f, 190.0f};
inline constexpr glm::vec2 kMessageAt{0.0f, 32.0f};
inline constexpr glm::vec2 kButtonSize{232.0f, 80.0f};
inline constexpr float kButtonsApart = 140.0f;  // each button's centre from the panel's middle
inline constexpr float kButtonsUp = 70.0f;      // the buttons' centres above the panel's bottom edge
}  // namespace dialog

struct DialogFrame {
    engine::Object& root;
    engine::CanvasGroup& group;
    engine::UiImage& dim;
    engine::Object& panel;
    engine::Label& title;
    engine::Label& message;
};

// Builds the frame as a root of the world, named `name`; the modal is then added to its root and handed the frame.
DialogFrame BuildDialogFrame(engine::World& world, std::string name);
// Gives the modal the frame's panel (its container), dark layer and canvas group; a blocking modal.
void HandFrame(BaseModal& modal, const DialogFrame& frame);

// Where a button of the panel's bottom row stands: -1 the left one, 1 the right one, 0 alone in the middle.
theme::Box ButtonSpot(int side);

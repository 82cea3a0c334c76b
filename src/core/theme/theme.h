#pragma once
// The one look of the game's interface: builders of its themed parts, for object templates to put together.
// Each builder makes its part under a given parent, placed by a Box, and returns what a component is handed.
// Sizes are in design pixels of the 1140 × 640 canvas; every control is at least kMinTouch tall, and every text
// shrinks to fit its box.
//
//     engine::Object& panel = theme::Place(root, "Panel", {{640, 380}});
//     theme::Panel(panel);
//     theme::ThemedButton yes = theme::Button(panel, "Yes", ButtonColor::Green, {{232, 80}, {140, 70}, {0.5f, 0}});
#include <string>

#include <glm/vec2.hpp>

#include "core/theme/type_scale.h"
#include "core/ui/button_scale.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace theme {

inline constexpr float kMinTouch = 44.0f;  // the least height and width of anything a finger presses

namespace sprites {
inline constexpr const char* kPanel = "ui/panel";
inline constexpr const char* kRibbon = "ui/ribbon";
inline constexpr const char* kButtonGreen = "ui/button_green";
inline constexpr const char* kButtonGold = "ui/button_gold";
inline constexpr const char* kButtonGrey = "ui/button_grey";
inline constexpr const char* kClose = "ui/button_close";
inline constexpr const char* kBadge = "ui/badge";
inline constexpr const char* kToast = "ui/toast";
inline constexpr const char* kNotice = "ui/notice";  // a toast: a cream pill with the lip of a panel
}  // namespace sprites

// Where a part stands in its parent's rectangle: its size, and its centre's offset from an anchor point of the
// parent (0 to 1 from the lower left; the middle by default).
struct Box {
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
    glm::vec2 anchor{0.5f};
};

// A root of the world (a template's top) that fills whatever parent it is later given, as a modal fills the modal
// layer.
engine::Object& Root(engine::World& world, std::string name);
// A plain rectangle placed in its parent.
engine::Object& Place(engine::Object& parent, std::string name, const Box& box);
// A rectangle that fills its parent but for `inset` on every side.
engine::Object& Fill(engine::Object& parent, std::string name, float inset = 0.0f);

// A text of the role's type.
engine::Label& Text(engine::Object& parent, std::string name, TextRole role, const Box& box, std::string text = {});
// A fixed text of a template, shown in the current language: `tag` is its key in the locale table.
engine::Label& LocalisedText(engine::Object& parent, std::string name, TextRole role, const Box& box,
                             const std::string& tag);
// Makes a label show a tag of the locale table in the current language, in the language's font.
void Localise(engine::Label& label, const std::string& tag);

// The cream panel of a dialog, nine-sliced over the object's rectangle.
engine::UiImage& Panel(engine::Object& at);
// The dark layer behind a blocking dialog: it covers the whole screen and takes every touch. It starts clear.
engine::UiImage& Dimmer(engine::Object& parent);

// The red ribbon that carries a dialog's title across the top edge of its panel.
struct Ribbon {
    engine::UiImage& image;
    engine::Label& title;
};
Ribbon TitleRibbon(engine::Object& panel, float width);

enum class ButtonColor {
    Green,  // acts
    Gold,   // opens, or goes back
    Grey,   // cannot be used
};
// A glossy button with a label on its face; it shrinks while held, and its `press.onClick` answers a tap.
struct ThemedButton {
    engine::Object& object;
    engine::UiImage& image;
    engine::Label& label;
    ButtonScale& press;
};
ThemedButton Button(engine::Object& parent, std::string name, ButtonColor color, const Box& box);
const char* ButtonSprite(ButtonColor color);

// The round red close button, kCloseSize across.
inline constexpr float kCloseSize = 64.0f;
ButtonScale& CloseButton(engine::Object& parent, glm::vec2 position, glm::vec2 anchor);

// A small red badge with a count on it.
struct Badge {
    engine::UiImage& image;
    engine::Label& count;
};
Badge CountBadge(engine::Object& parent, glm::vec2 position, glm::vec2 anchor);

// The dark pill behind a countdown, nine-sliced over the object's rectangle. It takes no touches.
engine::UiImage& ToastBackdrop(engine::Object& at);
// The cream pill of a toast, whose text is set in the outline brown.
engine::UiImage& NoticeBackdrop(engine::Object& at);

}  // namespace theme

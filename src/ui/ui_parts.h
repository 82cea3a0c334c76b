#pragma once
// Small pieces the interface's templates build alike: a picture that keeps its proportions and lets touches
// through, and a button whose face shows a small picture beside a short text ("Sell 4", a price in gems).
#include <string>

#include <glm/vec2.hpp>

#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace ui_parts {

// A picture on `at` that keeps its proportions and takes no touches.
engine::UiImage& Picture(engine::Object& at, const std::string& sprite);

// Where a button face puts its picture and its text, in design pixels from the button's middle, and the size of
// the text against the theme's button text.
struct IconTextFace {
    theme::Box icon;
    theme::Box text;
    float textScale = 1.0f;
};

struct IconText {
    engine::UiImage& icon;
    engine::Label& text;
};
// Puts a picture and a text on `face`, the button or a group on it.
IconText PutIconText(engine::Object& face, const IconTextFace& layout, const std::string& icon,
                     const std::string& text);

// A themed button with only the picture and the text on its face.
theme::ThemedButton IconTextButton(engine::Object& parent, std::string name, theme::ButtonColor color,
                                   const theme::Box& box, const IconTextFace& layout, const std::string& icon,
                                   const std::string& text);

}  // namespace ui_parts

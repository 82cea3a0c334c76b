/*
 * Composes button faces in layers: IconTextButton makes a themed button and passes its object to
 * PutIconText, which places a Picture and a label on it.
 */
#include "ui/ui_parts.h"

#include <utility>

namespace ui_parts {

engine::UiImage& Picture(engine::Object& at, const std::string& sprite) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

IconText PutIconText(engine::Object& face, const IconTextFace& layout, const std::string& icon,
                     const std::string& text) {
    engine::UiImage& picture = Picture(theme::Place(face, "Icon", layout.icon), icon);
    engine::Label& label = theme::Text(face, "Text", theme::TextRole::Button, layout.text, text);
    // Replaces the size the Button role gave the label, so it must follow theme::Text.
    label.style.size = theme::type::kButtonSize * layout.textScale;
    return {picture, label};
}

theme::ThemedButton IconTextButton(engine::Object& parent, std::string name, theme::ButtonColor color,
                                   const theme::Box& box, const IconTextFace& layout, const std::string& icon,
                                   const std::string& text) {
    theme::ThemedButton button = theme::Button(parent, std::move(name), color, box);
    // The themed button brings a label of its own, which would otherwise show along with the new
    // text.
    button.label.text = "";
    PutIconText(button.object, layout, icon, text);
    return button;
}

}  // namespace ui_parts

/*
 * Maps each text role to a font family and a complete style. StyleFor sets what the roles share
 * first, then lets each case change only what differs.
 */
#include "core/theme/type_scale.h"

#include "core/theme/palette.h"
#include "engine/ui/text_system.h"

namespace theme {

const char* FamilyFor(TextRole role) {
    switch (role) {
        case TextRole::Sentence:
        case TextRole::Toast: return engine::TextSystem::kSentence;
        case TextRole::Title:
        case TextRole::Button:
        // These roles leave the switch and take the display family below, as would a value outside
        // the enum.
        case TextRole::Number: break;
    }
    return engine::TextSystem::kDisplay;
}

engine::TextStyle StyleFor(TextRole role) {
    engine::TextStyle style;
    style.horizontal = engine::HorizontalAlign::Centre;
    style.vertical = engine::VerticalAlign::Middle;
    style.shrinkToFit = true;
    style.wrap = false;
    style.color = palette::kCreamLight;
    style.outlineColor = palette::kOutline;
    switch (role) {
        case TextRole::Title:
            style.size = type::kTitleSize;
            style.outlineWidth = type::kTitleOutline;
            break;
        case TextRole::Button:
            style.size = type::kButtonSize;
            style.outlineWidth = type::kButtonOutline;
            break;
        case TextRole::Number:
            style.size = type::kNumberSize;
            style.outlineWidth = type::kNumberOutline;
            break;
        case TextRole::Sentence:
            style.size = type::kSentenceSize;
            // Sentences replace the cream set above with brown and turn wrapping on. Like toasts,
            // they leave the outline width at TextStyle's own default.
            style.color = palette::kOutline;
            style.wrap = true;
            break;
        case TextRole::Toast: style.size = type::kToastSize; break;
    }
    // Computed after the switch because it depends on the role's size: a title of 40 may shrink to
    // 20, a sentence of 28 to 14.
    style.minSize = style.size * type::kLeastShare;
    return style;
}

}  // namespace theme

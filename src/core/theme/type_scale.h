#pragma once
// The interface's type: what each kind of text is set in. Titles, buttons and numbers take the display family,
// sentences the sentence family; sizes are in design pixels of the 1140 × 640 canvas. Every role shrinks to fit
// its box down to its least size, so a long text or a long translation stays inside its box.
#include "engine/text/text_style.h"

namespace theme {

enum class TextRole {
    Title,     // a dialog's title on its ribbon: cream with an outline
    Button,    // a button's label: cream with an outline
    Number,    // a count or price on a badge or counter
    Sentence,  // a dialog's message: outline brown on cream, wrapped
    Toast,     // a short line on a pill, on one line: cream on a countdown's dark pill
};

namespace type {
inline constexpr float kTitleSize = 40.0f;
inline constexpr float kButtonSize = 32.0f;
inline constexpr float kNumberSize = 22.0f;
inline constexpr float kSentenceSize = 28.0f;
inline constexpr float kToastSize = 24.0f;
inline constexpr float kTitleOutline = 3.0f;
inline constexpr float kButtonOutline = 2.5f;
inline constexpr float kNumberOutline = 2.0f;
// The least size a text shrinks to, as a part of its role's size.
inline constexpr float kLeastShare = 0.5f;
}  // namespace type

// "display" or "sentence".
const char* FamilyFor(TextRole role);
// Size, colours, outline, alignment, wrapping and shrinking of the role.
engine::TextStyle StyleFor(TextRole role);

}  // namespace theme

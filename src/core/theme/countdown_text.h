#pragma once
// A running time on a building, a chest or a bubble ("27s", "02m 05s"). It has a number's size, colour and
// outline, but is set in the sentence family: the display family draws "s" as a capital that reads as a "5".
#include <string>

#include "core/theme/theme.h"
#include "engine/ui/text_system.h"

namespace theme {

inline engine::Label& CountdownText(engine::Object& parent, std::string name, const Box& box) {
    engine::Label& label = Text(parent, std::move(name), TextRole::Number, box);
    label.family = engine::TextSystem::kSentence;
    return label;
}

}  // namespace theme

#pragma once
// Everything a text layout depends on. Two equal requests give the same layout, so a label keeps its last request
// and lays the text out again only when the request changes.
#include <glm/vec2.hpp>
#include <string>

#include "engine/text/font_family.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextRequest {
    std::string text;  // UTF-8; a line feed starts a new paragraph
    FontFamily fonts;
    TextStyle style;
    glm::vec2 box{0, 0};  // width and height in text units
    // Screen pixels per text unit where the text is shown: glyphs are drawn at that exact size, so they stay sharp
    // at any window size.
    float pixelsPerUnit = 1;

    bool operator==(const TextRequest&) const = default;
};

}  // namespace engine

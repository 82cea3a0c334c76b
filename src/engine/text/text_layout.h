#pragma once
// A text set in its box, as plain data for the sprite batch: one quad per drawn glyph, cut from the glyph pages of
// the typesetter that made it. Positions are in text units from the box's top-left corner, x to the right and y
// down; texture coordinates run from 0 to 1 across a page, v down.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

struct TextRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct GlyphQuad {
    TextRect rect;
    TextRect uv;
    int page = 0;                 // glyph page of the typesetter
    bool outline = false;         // the grown shape behind a glyph, rather than the glyph itself
    glm::vec4 color{1, 1, 1, 1};  // straight RGBA to multiply the page's white, premultiplied texels by
    // Code point index in the text of the first letter the glyph shows, so the first letters of a text can be
    // shown alone without a new layout.
    int charIndex = 0;
};

struct LineBox {
    TextRect rect;       // the line's glyph advances, one line tall
    float baseline = 0;  // y of the baseline
    int firstChar = 0;   // code point range of the line in the text, spaces at its end left out
    int endChar = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // every outline quad comes before every fill quad
    std::vector<LineBox> lines;    // top to bottom
    float fontSize = 0;            // the size used, below the style's when the text was shrunk
    glm::vec2 usedSize{0, 0};      // width of the widest line and height of all lines
    // The text's own size at the style's size: its widest paragraph on one line, and its height when wrapped to the
    // box width. Layout groups size boxes from it.
    glm::vec2 preferredSize{0, 0};
    bool fits = true;  // every line lies inside the box
};

}  // namespace engine

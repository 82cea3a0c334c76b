#pragma once
// Paints a text layout into a picture on the CPU, as the sprite batch would on the screen, so that tests can look at
// text without a window.
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/image.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace text_test {

// `origin` is where the box's top-left corner lands, in pixels.
void ComposeLayout(const engine::TextLayout& layout, const engine::GlyphCache& glyphs, float pixelsPerUnit,
                   glm::vec2 origin, engine::Image& target);

// An opaque picture of one colour.
engine::Image Canvas(int width, int height, glm::vec4 color);

// False when the file cannot be written.
bool WritePng(const engine::Image& image, const std::string& path);

}  // namespace text_test

#pragma once
// How a text is set in its box: size, alignment, wrapping, shrinking, colours and outline. Sizes are in text units,
// the units of the box the text is laid out in (design pixels for the interface).
#include <glm/vec4.hpp>
#include <string>

namespace engine {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  // em size
    // Wrap lines at word boundaries to the box width; without it only line feeds end a line.
    bool wrap = true;
    // When the text does not fit the box at `size`, use the largest size down to `minSize` at which it does.
    bool shrinkToFit = false;
    float minSize = 8;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;        // times the font's own distance from one baseline to the next
    glm::vec4 color{1, 1, 1, 1};  // straight (not premultiplied) RGBA, 0 to 1
    float outlineWidth = 0;       // drawn outside each glyph, behind the fills; 0 draws none
    glm::vec4 outlineColor{0, 0, 0, 1};
    // Language for shaping as a BCP 47 tag ("ar", "hi"); empty takes the usual language of each script.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine

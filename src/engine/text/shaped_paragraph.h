#pragma once
// One paragraph split into runs of one script, one font and one direction, and shaped: the text module measures
// words with it and shapes each finished line again on its own, in visual order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_family.h"

namespace engine {

// Advances and offsets are in em (times the font size), y down; `cluster` is the index in the paragraph of the first
// letter the glyph belongs to.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    int font = 0;
    int cluster = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // left to right on the screen
    float width = 0;                  // em
};

class ShapedParagraph {
public:
    // `fonts` must not be empty.
    ShapedParagraph(std::u32string_view text, const FontFamily& fonts, const std::string& language);

    int Length() const { return static_cast<int>(text.size()); }
    std::u32string_view Text() const { return text; }
    // The paragraph's own direction, from its first strong letter.
    bool RightToLeft() const { return rightToLeft; }
    // Advance in em of the cluster that starts at each letter; 0 inside a cluster, where no line may break.
    const std::vector<float>& ClusterAdvances() const { return clusterAdvance; }
    const std::vector<bool>& ClusterStarts() const { return clusterStart; }
    // Indices in the family of the fonts the paragraph uses.
    std::vector<int> FontsUsed() const;

    // Letters [start, end) as one line, shaped without the letters around it and put in visual order.
    ShapedLine ShapeLine(int start, int end) const;

private:
    struct Run {
        int start = 0;
        int end = 0;
        int font = 0;
        std::uint32_t script = 0;
        int level = 0;  // bidirectional embedding level: odd is right to left
        std::string language;
    };

    void Itemise(const std::string& language);
    std::vector<ShapedGlyph> ShapeRun(const Run& run, int contextStart, int contextEnd) const;

    std::u32string text;
    FontFamily fonts;
    std::vector<Run> runs;  // in logical order
    bool rightToLeft = false;
    std::vector<float> clusterAdvance;
    std::vector<bool> clusterStart;
};

}  // namespace engine

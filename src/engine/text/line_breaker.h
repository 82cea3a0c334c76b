#pragma once
// Splits a shaped paragraph into lines no wider than a width: at the spaces between words, and within a word only
// when the word alone is wider than a line, then between clusters and never inside one.
#include <limits>
#include <vector>

#include "engine/text/shaped_paragraph.h"

namespace engine {

struct BrokenLine {
    int start = 0;
    int contentEnd = 0;  // before the spaces that end the line
    int end = 0;         // where the next line starts
    float width = 0;     // em, spaces at the end left out
    bool splitsWord = false;
};

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// `maxWidth` in em. A paragraph always has at least one line, which may be empty.
std::vector<BrokenLine> BreakLines(const ShapedParagraph& paragraph, float maxWidth);

}  // namespace engine

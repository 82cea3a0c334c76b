#include "engine/text/line_breaker.h"

namespace engine {
namespace {

// Widths this close count as equal, so that a text measured at exactly its own width still fits.
constexpr float kWidthTolerance = 1e-4f;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}
bool IsHyphen(char32_t c) {
    return c == U'-' || c == 0x2010;
}
constexpr char32_t kZeroWidthSpace = 0x200B;

// Whether a line may start at `i`: after spaces, after a hyphen inside a word, or after a zero-width space.
bool BreakBefore(std::u32string_view text, int i) {
    if (i <= 0 || i >= static_cast<int>(text.size())) return false;
    const char32_t before = text[static_cast<size_t>(i - 1)];
    const char32_t here = text[static_cast<size_t>(i)];
    if (IsSpace(here)) return false;
    if (IsSpace(before) || before == kZeroWidthSpace) return true;
    return IsHyphen(before) && i >= 2 && !IsSpace(text[static_cast<size_t>(i - 2)]) && !IsHyphen(here);
}

}  // namespace

std::vector<BrokenLine> BreakLines(const ShapedParagraph& paragraph, float maxWidth) {
    const std::u32string_view text = paragraph.Text();
    const std::vector<float>& advance = paragraph.ClusterAdvances();
    const std::vector<bool>& clusterStart = paragraph.ClusterStarts();
    const int n = paragraph.Length();
    const float limit = maxWidth + kWidthTolerance * (maxWidth > 1 ? maxWidth : 1);

    std::vector<BrokenLine> lines;
    BrokenLine line;
    float widthWithSpaces = 0;  // the line so far, with the spaces after its last word
    auto finish = [&](int next) {
        line.end = next;
        lines.push_back(line);
        line = BrokenLine{next, next, next, 0, false};
        widthWithSpaces = 0;
    };

    for (int word = 0; word < n;) {
        // A word with the spaces after it: up to the next place a line may start.
        int wordEnd = word + 1;
        while (wordEnd < n && !BreakBefore(text, wordEnd)) ++wordEnd;
        int contentEnd = wordEnd;
        while (contentEnd > word && IsSpace(text[static_cast<size_t>(contentEnd - 1)])) --contentEnd;
        float content = 0;
        for (int i = word; i < contentEnd; ++i) content += advance[static_cast<size_t>(i)];
        float spaces = 0;
        for (int i = contentEnd; i < wordEnd; ++i) spaces += advance[static_cast<size_t>(i)];

        const bool lineEmpty = line.start == word;
        if (!lineEmpty && widthWithSpaces + content > limit) {
            finish(word);
            continue;
        }
        if (lineEmpty && content > limit) {
            // Too wide for any line: as many whole clusters as fit, at least one, then the rest of the word anew.
            float width = 0;
            int cut = word;
            for (int i = word; i < contentEnd; ++i) {
                if (clusterStart[static_cast<size_t>(i)] && i > word &&
                    width + advance[static_cast<size_t>(i)] > limit && cut > word) {
                    break;
                }
                width += advance[static_cast<size_t>(i)];
                if (i + 1 == contentEnd || clusterStart[static_cast<size_t>(i + 1)]) cut = i + 1;
            }
            if (cut < contentEnd) {
                line.contentEnd = cut;
                line.width = 0;
                for (int i = word; i < cut; ++i) line.width += advance[static_cast<size_t>(i)];
                line.splitsWord = true;
                finish(cut);
                word = cut;
                continue;
            }
        }
        line.contentEnd = contentEnd;
        line.width = widthWithSpaces + content;
        widthWithSpaces = line.width + spaces;
        word = wordEnd;
    }
    finish(n);
    return lines;
}

}  // namespace engine

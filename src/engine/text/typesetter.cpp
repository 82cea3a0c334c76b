#include "engine/text/typesetter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/line_breaker.h"
#include "engine/text/shaped_paragraph.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Shrinking stops once the largest size that fits is known this closely, in text units.
constexpr float kShrinkResolution = 0.05f;
// Shrinking never goes below this size, whatever the style's minimum.
constexpr float kSmallestSize = 1.0f;
// Glyphs this many pixels high and more are drawn at whole pixel sizes, smaller ones in quarters of a pixel.
constexpr float kWholePixelsFrom = 4.0f;
constexpr float kSmallSizeSteps = 4.0f;
// Sizes this close count as equal, so that a box made from a text's preferred size holds the text.
constexpr float kFitTolerance = 1e-3f;

struct Paragraph {
    int offset;  // of its first letter in the whole text
    ShapedParagraph shaped;
};

struct Block {
    std::vector<std::vector<BrokenLine>> lines;  // per paragraph
    float width = 0;
    int count = 0;
    bool splitsWord = false;
};

// Paragraphs end at line feeds; a carriage return before a line feed is left out, and tabs count as spaces.
std::vector<Paragraph> Split(std::u32string text, const FontFamily& fonts, const std::string& language) {
    std::replace(text.begin(), text.end(), U'\t', U' ');
    std::vector<Paragraph> paragraphs;
    size_t start = 0;
    while (true) {
        const size_t feed = text.find(U'\n', start);
        size_t end = feed == std::u32string::npos ? text.size() : feed;
        if (end > start && text[end - 1] == U'\r') --end;
        paragraphs.push_back({static_cast<int>(start),
                              ShapedParagraph(std::u32string_view(text).substr(start, end - start), fonts, language)});
        if (feed == std::u32string::npos) break;
        start = feed + 1;
    }
    return paragraphs;
}

}  // namespace

Typesetter::Typesetter(int pageSize, int maxPages) : cache(pageSize, maxPages) {}

TextLayout Typesetter::Layout(const TextRequest& request) {
    const TextStyle& style = request.style;
    const float ppu = request.pixelsPerUnit;
    TextLayout out;
    out.fontSize = style.size;
    if (request.text.empty()) return out;
    if (request.fonts.Empty() || !(style.size > 0) || !std::isfinite(style.size) || !(ppu > 0) || !std::isfinite(ppu)) {
        out.fits = false;
        return out;
    }

    const std::vector<Paragraph> paragraphs = Split(DecodeUtf8(request.text), request.fonts, style.language);

    // The tallest of the fonts the text uses, so that all lines are spaced alike; the first font's for blank lines.
    FontMetrics metrics = request.fonts.At(0).Metrics();
    bool first = true;
    for (const Paragraph& paragraph : paragraphs) {
        for (int font : paragraph.shaped.FontsUsed()) {
            const FontMetrics& own = request.fonts.At(font).Metrics();
            if (first) metrics = own;
            first = false;
            metrics.ascender = std::max(metrics.ascender, own.ascender);
            metrics.descender = std::max(metrics.descender, own.descender);
            metrics.lineHeight = std::max(metrics.lineHeight, own.lineHeight);
        }
    }
    const auto blockHeight = [&](int lines, float size) {
        return lines == 0 ? 0.0f
                          : (metrics.ascender + metrics.descender) * size +
                                static_cast<float>(lines - 1) * metrics.lineHeight * style.lineSpacing * size;
    };
    const auto breakAll = [&](float size, bool wrap) {
        Block block;
        const float maxWidth = wrap ? request.box.x / size : kNoWrap;
        for (const Paragraph& paragraph : paragraphs) {
            block.lines.push_back(BreakLines(paragraph.shaped, maxWidth));
            for (const BrokenLine& line : block.lines.back()) {
                block.width = std::max(block.width, line.width * size);
                block.splitsWord = block.splitsWord || line.splitsWord;
                ++block.count;
            }
        }
        return block;
    };
    const auto fitsBox = [&](const Block& block, float size) {
        return block.width <= request.box.x + kFitTolerance &&
               blockHeight(block.count, size) <= request.box.y + kFitTolerance;
    };

    float size = style.size;
    Block block = breakAll(size, style.wrap);
    if (style.shrinkToFit && !(fitsBox(block, size) && !block.splitsWord)) {
        // While shrinking, a word split across lines does not count as fitting: a smaller size may keep it whole.
        const auto fits = [&](float s) {
            const Block tried = breakAll(s, style.wrap);
            return fitsBox(tried, s) && !tried.splitsWord;
        };
        float low = std::min(std::max(style.minSize, kSmallestSize), size);
        float high = size;
        if (fits(low)) {
            while (high - low > kShrinkResolution) {
                const float middle = (low + high) / 2;
                (fits(middle) ? low : high) = middle;
            }
        }
        size = low;
        block = breakAll(size, style.wrap);
    }
    out.fontSize = size;
    out.fits = fitsBox(block, size);

    const Block natural = breakAll(style.size, false);
    const Block wrapped = breakAll(style.size, style.wrap);
    out.preferredSize = {natural.width, blockHeight(wrapped.count, style.size)};

    const float height = blockHeight(block.count, size);
    const float lineAdvance = metrics.lineHeight * style.lineSpacing * size;
    const float lineHeight = (metrics.ascender + metrics.descender) * size;
    float top = style.vertical == VerticalAlign::Top      ? 0.0f
                : style.vertical == VerticalAlign::Middle ? (request.box.y - height) / 2
                                                          : request.box.y - height;
    out.usedSize = {0, height};

    // Glyphs are drawn at whole pixel sizes and their quads stretched by what is left over, so that a label that
    // grows or shrinks by a tween, or is fitted to its box, does not fill the cache with a glyph for every size.
    const float pixelSize = size * ppu;
    const float drawnSize =
        pixelSize >= kWholePixelsFrom
            ? std::round(pixelSize)
            : std::max(std::round(pixelSize * kSmallSizeSteps) / kSmallSizeSteps, 1.0f / kSmallSizeSteps);
    const float stretch = pixelSize / drawnSize;
    const float outlinePixels = style.outlineWidth > 0 ? style.outlineWidth * ppu / stretch : 0.0f;
    const float page = static_cast<float>(cache.PageSize());
    std::vector<GlyphQuad> fills;
    auto emit = [&](std::vector<GlyphQuad>& into, const CachedGlyph& glyph, float originX, float originY,
                    const glm::vec4& color, bool outline, int charIndex) {
        if (glyph.page < 0) return;
        into.push_back(
            {{(originX + static_cast<float>(glyph.left) * stretch) / ppu,
              (originY - static_cast<float>(glyph.top) * stretch) / ppu,
              static_cast<float>(glyph.width) * stretch / ppu, static_cast<float>(glyph.height) * stretch / ppu},
             {static_cast<float>(glyph.x) / page, static_cast<float>(glyph.y) / page,
              static_cast<float>(glyph.width) / page, static_cast<float>(glyph.height) / page},
             glyph.page,
             outline,
             color,
             charIndex});
    };

    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        for (const BrokenLine& broken : block.lines[p]) {
            const ShapedLine line = paragraph.shaped.ShapeLine(broken.start, broken.contentEnd);
            const float width = line.width * size;
            const float left = style.horizontal == HorizontalAlign::Left     ? 0.0f
                               : style.horizontal == HorizontalAlign::Centre ? (request.box.x - width) / 2
                                                                             : request.box.x - width;
            const float baseline = top + metrics.ascender * size;
            out.usedSize.x = std::max(out.usedSize.x, width);
            out.lines.push_back({{left, top, width, lineHeight},
                                 baseline,
                                 paragraph.offset + broken.start,
                                 paragraph.offset + broken.contentEnd});
            float pen = left;
            for (const ShapedGlyph& shaped : line.glyphs) {
                const Font& font = request.fonts.At(shaped.font);
                // Glyphs are drawn whole-pixel aligned, as the rasteriser hinted them.
                const float x = std::round((pen + shaped.offsetX * size) * ppu);
                const float y = std::round((baseline + shaped.offsetY * size) * ppu);
                const int charIndex = paragraph.offset + shaped.cluster;
                if (outlinePixels > 0) {
                    emit(out.quads, cache.Get(font, shaped.glyph, drawnSize, outlinePixels), x, y, style.outlineColor,
                         true, charIndex);
                }
                emit(fills, cache.Get(font, shaped.glyph, drawnSize, 0), x, y, style.color, false, charIndex);
                pen += shaped.advance * size;
            }
            top += lineAdvance;
        }
    }
    out.quads.insert(out.quads.end(), fills.begin(), fills.end());
    return out;
}

}  // namespace engine

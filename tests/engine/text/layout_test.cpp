#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/text/test_fonts.h"

using namespace engine;

namespace text_test {
namespace {

constexpr const char* kSentence = "Merge two of a kind to make something better";

TEST_F(TextTest, ShrinksToTheLargestSizeThatFits) {
    TextRequest request = Request(kSentence, 300, 90, 40);
    request.style.shrinkToFit = true;
    request.style.minSize = 10;
    const TextLayout shrunk = typesetter.Layout(request);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_LE(shrunk.usedSize.y, 90);

    // A little larger no longer fits.
    request.style.shrinkToFit = false;
    request.style.size = shrunk.fontSize + 0.2f;
    EXPECT_FALSE(typesetter.Layout(request).fits);
    // The preferred size is still the text's at the size asked for.
    request.style.size = 40;
    EXPECT_EQ(shrunk.preferredSize, typesetter.Layout(request).preferredSize);
}

TEST_F(TextTest, ShrinkingKeepsAWordWhole) {
    TextRequest request = Request("Congratulations", 120, 200, 60);
    request.style.shrinkToFit = true;
    request.style.minSize = 10;
    const TextLayout layout = typesetter.Layout(request);
    EXPECT_EQ(layout.lines.size(), 1u) << "shrinks rather than splitting the word";
    EXPECT_LE(layout.usedSize.x, 120);
    EXPECT_GT(layout.fontSize, 10);
}

TEST_F(TextTest, ShrinkingStopsAtTheMinimum) {
    TextRequest request = Request(kSentence, 60, 20, 40);
    request.style.shrinkToFit = true;
    request.style.minSize = 16;
    const TextLayout layout = typesetter.Layout(request);
    EXPECT_EQ(layout.fontSize, 16);
    EXPECT_FALSE(layout.fits);

    // Text that fits already keeps its size.
    request.text = "Go";
    request.box = {400, 100};
    EXPECT_EQ(typesetter.Layout(request).fontSize, 40);
}

struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float x;  // where the line starts, as a share of the room left in the box
    float y;
};

class AlignmentTest : public TextTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, OffsetsLinesInTheBox) {
    const AlignCase& c = GetParam();
    TextRequest request = Request("one two three\nfour", 400, 300);
    request.style.horizontal = c.horizontal;
    request.style.vertical = c.vertical;
    const TextLayout layout = typesetter.Layout(request);
    ASSERT_EQ(layout.lines.size(), 2u);
    const float roomY = 300 - layout.usedSize.y;
    EXPECT_NEAR(layout.lines[0].rect.y, roomY * c.y, 1e-3);
    for (const LineBox& line : layout.lines) EXPECT_NEAR(line.rect.x, (400 - line.rect.width) * c.x, 1e-3);

    // The glyphs move with their lines: the ink of the short second line starts near its box.
    float inkLeft = 1e9f;
    for (const GlyphQuad& quad : layout.quads) {
        if (quad.charIndex >= layout.lines[1].firstChar) inkLeft = std::min(inkLeft, quad.rect.x);
    }
    EXPECT_NEAR(inkLeft, layout.lines[1].rect.x, 4);
}

INSTANTIATE_TEST_SUITE_P(Grid, AlignmentTest,
                         testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
                                         AlignCase{HorizontalAlign::Centre, VerticalAlign::Middle, 0.5f, 0.5f},
                                         AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
                                         AlignCase{HorizontalAlign::Right, VerticalAlign::Top, 1, 0},
                                         AlignCase{HorizontalAlign::Left, VerticalAlign::Bottom, 0, 1}));

TEST_F(TextTest, PreferredSizeHoldsTheText) {
    const TextLayout wide = typesetter.Layout(Request(kSentence, 2000, 2000));
    ASSERT_EQ(wide.lines.size(), 1u);
    EXPECT_FLOAT_EQ(wide.preferredSize.x, wide.usedSize.x);

    // A box of exactly the preferred size holds the text on one line.
    const glm::vec2 preferred = wide.preferredSize;
    const TextLayout exact = typesetter.Layout(Request(kSentence, preferred.x, preferred.y));
    EXPECT_EQ(exact.lines.size(), 1u);
    EXPECT_TRUE(exact.fits);

    // The preferred height is that of the text wrapped to the box's width; line spacing stretches it.
    TextRequest narrow = Request(kSentence, preferred.x / 2, 10);
    const TextLayout wrapped = typesetter.Layout(narrow);
    EXPECT_GT(wrapped.preferredSize.y, 2 * preferred.y * 0.9f);
    EXPECT_EQ(wrapped.preferredSize.x, preferred.x);
    narrow.style.lineSpacing = 1.5f;
    EXPECT_GT(typesetter.Layout(narrow).preferredSize.y, wrapped.preferredSize.y);
}

TEST_F(TextTest, OutlinesAreLargerAndDrawnFirst) {
    TextRequest request = Request("Level 12", 400, 100, 40);
    request.style.color = {1, 0.9f, 0.4f, 1};
    request.style.outlineWidth = 3;
    request.style.outlineColor = {0.36f, 0.2f, 0.13f, 1};
    const TextLayout layout = typesetter.Layout(request);
    const size_t half = layout.quads.size() / 2;
    ASSERT_EQ(layout.quads.size(), 2 * half);
    for (size_t i = 0; i < half; ++i) {
        const GlyphQuad& outline = layout.quads[i];
        const GlyphQuad& fill = layout.quads[half + i];
        ASSERT_TRUE(outline.outline);
        ASSERT_FALSE(fill.outline);
        EXPECT_EQ(outline.charIndex, fill.charIndex);
        EXPECT_EQ(outline.color, request.style.outlineColor);
        EXPECT_EQ(fill.color, request.style.color);
        // Grown by the width on every side, give or take a pixel of rounding.
        EXPECT_NEAR(outline.rect.width, fill.rect.width + 6, 1.5);
        EXPECT_NEAR(outline.rect.height, fill.rect.height + 6, 1.5);
        EXPECT_NEAR(outline.rect.x, fill.rect.x - 3, 1);
        EXPECT_NEAR(outline.rect.y, fill.rect.y - 3, 1);
    }
}

TEST_F(TextTest, GlyphsAreDrawnAtThePixelSizeShown) {
    TextRequest request = Request("Hg", 200, 100, 20);
    const TextLayout small = typesetter.Layout(request);
    request.pixelsPerUnit = 3.5f;
    const TextLayout large = typesetter.Layout(request);
    ASSERT_EQ(small.quads.size(), large.quads.size());
    ASSERT_EQ(large.lines.size(), small.lines.size());
    EXPECT_EQ(large.usedSize, small.usedSize) << "the layout itself does not depend on the screen";
    const float page = static_cast<float>(typesetter.Glyphs().PageSize());
    for (size_t i = 0; i < small.quads.size(); ++i) {
        const GlyphQuad& s = small.quads[i];
        const GlyphQuad& l = large.quads[i];
        // The same glyph in text units, but 3.5 times as many texels, one texel per pixel.
        EXPECT_NEAR(l.rect.height, s.rect.height, 1.0);
        EXPECT_NEAR(l.uv.height * page, l.rect.height * 3.5f, 1e-3);
        EXPECT_NEAR(s.uv.height * page, s.rect.height, 1e-3);
        // Glyphs sit on whole pixels.
        EXPECT_NEAR(l.rect.x * 3.5f, std::round(l.rect.x * 3.5f), 1e-3);
        EXPECT_NEAR(l.rect.y * 3.5f, std::round(l.rect.y * 3.5f), 1e-3);
    }
}

TEST_F(TextTest, ALabelGrowingByATweenReusesTheGlyphsOfItsWholePixelSize) {
    // 20 units at 1.5 and 1.51 pixels a unit: 30 and 30.2 pixels, both drawn from the glyphs of 30.
    TextRequest request = Request("Hg", 200, 100, 20);
    request.pixelsPerUnit = 1.5f;
    const TextLayout at30 = typesetter.Layout(request);
    request.pixelsPerUnit = 1.51f;
    const TextLayout grown = typesetter.Layout(request);
    request.pixelsPerUnit = 1.53f;  // 30.6 pixels: the glyphs of 31
    const TextLayout at31 = typesetter.Layout(request);
    ASSERT_EQ(at30.quads.size(), grown.quads.size());
    ASSERT_EQ(at30.quads.size(), at31.quads.size());
    for (size_t i = 0; i < at30.quads.size(); ++i) {
        const GlyphQuad& a = at30.quads[i];
        const GlyphQuad& b = grown.quads[i];
        EXPECT_EQ(a.uv.x, b.uv.x);
        EXPECT_EQ(a.uv.y, b.uv.y);
        EXPECT_EQ(a.uv.height, b.uv.height);
        // On the screen the glyph still grows with the label.
        EXPECT_NEAR(b.rect.height * 1.51f, a.rect.height * 1.5f * 30.2f / 30.0f, 1e-3);
        EXPECT_FALSE(at31.quads[i].uv.x == a.uv.x && at31.quads[i].uv.y == a.uv.y);
    }
}

TEST_F(TextTest, ArabicReadsRightToLeftInTheLayout) {
    // The middle of each letter's ink, letter by letter (a letter may be a glyph and its dots).
    const TextLayout layout = typesetter.Layout(Request("مرحبا"));
    std::vector<float> left(5, 1e9f);
    std::vector<float> right(5, -1e9f);
    for (const GlyphQuad& quad : layout.quads) {
        ASSERT_LT(quad.charIndex, 5);
        left[static_cast<size_t>(quad.charIndex)] = std::min(left[static_cast<size_t>(quad.charIndex)], quad.rect.x);
        right[static_cast<size_t>(quad.charIndex)] =
            std::max(right[static_cast<size_t>(quad.charIndex)], quad.rect.x + quad.rect.width);
    }
    for (size_t i = 1; i < 5; ++i) EXPECT_LT(left[i] + right[i], left[i - 1] + right[i - 1]) << "letter " << i;
}

TEST_F(TextTest, RequestsCompareByEverythingTheLayoutDependsOn) {
    const TextRequest request = Request("Shop", 100, 40);
    EXPECT_EQ(request, Request("Shop", 100, 40));
    TextRequest other = request;
    other.pixelsPerUnit = 2;
    EXPECT_NE(request, other);
    other = request;
    other.style.outlineColor.a = 0.5f;
    EXPECT_NE(request, other);
    other = request;
    other.fonts = FontFamily({fonts.sentence, fonts.display});
    EXPECT_NE(request, other);
}

TEST_F(TextTest, NothingToSetGivesAnEmptyLayout) {
    const TextLayout empty = typesetter.Layout(Request(""));
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_TRUE(empty.fits);

    TextRequest noFonts = Request("Shop");
    noFonts.fonts = FontFamily({nullptr});
    EXPECT_FALSE(typesetter.Layout(noFonts).fits);
    TextRequest noSize = Request("Shop", 100, 100, 0);
    EXPECT_TRUE(typesetter.Layout(noSize).quads.empty());

    // Bytes that are not UTF-8 are shown as replacement marks, not dropped or read past.
    const TextLayout broken = typesetter.Layout(Request("A\xff\xc3"));
    ASSERT_EQ(broken.lines.size(), 1u);
    EXPECT_EQ(broken.lines[0].endChar, 3);
}

}  // namespace
}  // namespace text_test

/*
 * Checks where lines break by comparing the text of each line with an expected list, in boxes
 * measured from sample text so that the cases need no fixed widths. Two further tests cover text
 * with wrapping switched off and the visual order of wrapped Arabic lines.
 */
#include <gtest/gtest.h>

#include "engine/text/test_fonts.h"
#include "engine/text/utf8.h"

using namespace engine;

namespace text_test {
namespace {

struct WrapCase {
    const char* name;
    std::string text;
    std::string widest;  // the box is as wide as this text on one line
    std::vector<std::string> lines;
};

class WrappingTest : public TextTest, public testing::WithParamInterface<WrapCase> {
protected:
    // The preferred width is that of the unwrapped text, so it does not depend on the request's
    // default box.
    float WidthOf(const std::string& text) { return typesetter.Layout(Request(text)).preferredSize.x; }
};

TEST_P(WrappingTest, BreaksBetweenWords) {
    const WrapCase& c = GetParam();
    // Half a unit of room keeps rounding from pushing out the widest line, yet is too little for
    // another letter.
    const TextRequest request = Request(c.text, WidthOf(c.widest) + 0.5f);
    const TextLayout layout = typesetter.Layout(request);
    std::vector<std::u32string> expected;
    for (const std::string& line : c.lines) expected.push_back(DecodeUtf8(line));
    EXPECT_EQ(LineTexts(request, layout), expected);
    EXPECT_TRUE(layout.fits);
    for (const LineBox& line : layout.lines) EXPECT_LE(line.rect.width, request.box.x);
}

// Spaces at a break belong to neither line: "one two three" gives characters 0 to 6 and 8 to 12. A
// carriage return with its line feed ends one paragraph, so the second line feed in
// LineFeedsEndParagraphs leaves an empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrappingTest,
    testing::Values(
        WrapCase{"TwoWordsThenOne", "one two three", "one two", {"one two", "three"}},
        WrapCase{"WordPerLine", "one two three", "three", {"one", "two", "three"}},
        WrapCase{"SpacesEndingALineAreDropped", "one   two", "two", {"one", "two"}},
        WrapCase{"TrailingSpaceDoesNotWrap", "one two ", "one two", {"one two"}},
        WrapCase{"LineFeedsEndParagraphs",
                 "alpha\nbeta gamma\r\n\ndelta",
                 "beta gamma",
                 {"alpha", "beta gamma", "", "delta"}},
        WrapCase{"AfterAHyphen", "well-known fact", "known", {"well-", "known", "fact"}},
        WrapCase{"LongWordByClusters", "abcdefgh", "abcd", {"abcd", "efgh"}},
        WrapCase{"LongWordNeverInsideACluster", "किकिकिकि", "किकि", {"किकि", "किकि"}},
        WrapCase{"NoBreakInsideABengaliConjunct", "ক্ষক্ষক্ষ", "ক্ষ", {"ক্ষ", "ক্ষ", "ক্ষ"}},
        WrapCase{"ArabicWords", "مرحبا بالعالم الجميل", "مرحبا بالعالم", {"مرحبا بالعالم", "الجميل"}},
        WrapCase{"NoBreakSpaceHoldsWordsTogether", "one two\u00a0three", "two\u00a0three", {"one", "two\u00a0three"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(TextTest, WithoutWrappingOnlyLineFeedsBreak) {
    TextRequest request = Request("one two three\nfour", 10);
    request.style.wrap = false;
    const TextLayout layout = typesetter.Layout(request);
    EXPECT_EQ(LineTexts(request, layout), (std::vector<std::u32string>{U"one two three", U"four"}));
    // The first line is far wider than the 10 units of the box.
    EXPECT_FALSE(layout.fits);
}

TEST_F(TextTest, ArabicLinesReadRightToLeftAfterWrapping) {
    // Each line on its own is in visual order: its first letter stands rightmost, its last leftmost.
    const TextRequest request = Request("مرحبا بالعالم الجميل", 140);
    const TextLayout layout = typesetter.Layout(request);
    ASSERT_GE(layout.lines.size(), 2u);
    for (const LineBox& line : layout.lines) {
        const GlyphQuad* first = nullptr;
        const GlyphQuad* last = nullptr;
        for (const GlyphQuad& quad : layout.quads) {
            if (quad.charIndex < line.firstChar || quad.charIndex >= line.endChar) continue;
            // Strict comparisons keep the earlier quad when a letter is drawn with several.
            if (!first || quad.charIndex < first->charIndex) first = &quad;
            if (!last || quad.charIndex > last->charIndex) last = &quad;
        }
        ASSERT_TRUE(first && last);
        EXPECT_GT(first->rect.x, last->rect.x);
        // Right edges are compared, since the line begins at the right; 4 units allow for space
        // beside the ink.
        EXPECT_NEAR(first->rect.x + first->rect.width, line.rect.x + line.rect.width, 4);
    }
}

}  // namespace
}  // namespace text_test

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/shaped_paragraph.h"
#include "engine/text/test_fonts.h"
#include "engine/text/utf8.h"

using namespace engine;

namespace text_test {
namespace {

class ShapingTest : public TextTest {
protected:
    ShapedLine Shape(const std::string& utf8) const {
        const std::u32string text = DecodeUtf8(utf8);
        return ShapedParagraph(text, fonts.Chain(), "").ShapeLine(0, static_cast<int>(text.size()));
    }
    std::uint32_t LoneGlyph(const std::string& letter) const {
        const ShapedLine line = Shape(letter);
        EXPECT_EQ(line.glyphs.size(), 1u) << letter;
        return line.glyphs.empty() ? 0 : line.glyphs[0].glyph;
    }
    static std::vector<std::uint32_t> Glyphs(const ShapedLine& line) {
        std::vector<std::uint32_t> glyphs;
        for (const ShapedGlyph& glyph : line.glyphs) glyphs.push_back(glyph.glyph);
        return glyphs;
    }
    // Clusters from left to right on the screen, each once: a letter may take a glyph and marks.
    static std::vector<int> Clusters(const ShapedLine& line) {
        std::vector<int> clusters;
        for (const ShapedGlyph& glyph : line.glyphs) {
            if (clusters.empty() || clusters.back() != glyph.cluster) clusters.push_back(glyph.cluster);
        }
        return clusters;
    }
};

TEST_F(ShapingTest, ArabicLettersJoinAndRunRightToLeft) {
    const std::vector<std::string> letters = {"م", "ر", "ح", "ب", "ا"};
    const ShapedLine word = Shape("مرحبا");
    // Leftmost on screen is the last letter: clusters fall from left to right.
    EXPECT_EQ(Clusters(word), (std::vector<int>{4, 3, 2, 1, 0}));
    for (int letter = 0; letter < 5; ++letter) {
        std::vector<std::uint32_t> joined;
        for (const ShapedGlyph& glyph : word.glyphs) {
            if (glyph.cluster != letter) continue;
            joined.push_back(glyph.glyph);
            EXPECT_EQ(glyph.font, 2) << "Arabic letters go to the Arabic font";
        }
        // Initial, final, initial, medial and final forms: none is the letter's lone form.
        EXPECT_NE(joined, Glyphs(Shape(letters[static_cast<size_t>(letter)]))) << "letter " << letter;
    }
}

TEST_F(ShapingTest, DevanagariShortIComesBeforeItsConsonant) {
    const std::uint32_t ka = LoneGlyph("क");
    const ShapedLine ki = Shape("कि");
    ASSERT_EQ(ki.glyphs.size(), 2u);
    EXPECT_NE(ki.glyphs[0].glyph, ka);
    EXPECT_EQ(ki.glyphs[1].glyph, ka);
    const std::u32string text = DecodeUtf8("कि");
    const ShapedParagraph paragraph(text, fonts.Chain(), "");
    EXPECT_FALSE(paragraph.ClusterStarts()[1]) << "the sign belongs to its consonant's cluster";
}

TEST_F(ShapingTest, BengaliConjunctsShapeAsOneLetter) {
    // A zero-width non-joiner after the virama keeps the letters apart, with the virama drawn.
    const ShapedLine kept = Shape("ক্\u200cত");
    ASSERT_GE(kept.glyphs.size(), 3u);
    const std::uint32_t virama = kept.glyphs[1].glyph;
    for (const std::string conjunct : {"ক্ষ", "ক্ত", "ন্দ", "স্ত্র"}) {
        const std::u32string text = DecodeUtf8(conjunct);
        const ShapedParagraph paragraph(text, fonts.Chain(), "");
        const std::vector<std::uint32_t> joined = Glyphs(paragraph.ShapeLine(0, static_cast<int>(text.size())));
        const std::vector<std::uint32_t> apart = Glyphs(Shape(std::string(conjunct).insert(6, "\u200c")));
        EXPECT_NE(joined.front(), apart.front()) << conjunct << ": the first consonant changes shape";
        EXPECT_EQ(std::count(joined.begin(), joined.end(), virama), 0) << conjunct;
        EXPECT_EQ(std::count(paragraph.ClusterStarts().begin(), paragraph.ClusterStarts().end(), true), 1)
            << conjunct << " is one place a line may not break";
    }
}

TEST_F(ShapingTest, LatinInsideArabicStaysLeftToRight) {
    // Left-to-right paragraph with an Arabic word inside.
    const ShapedLine mixed = Shape("Play مرحبا now");
    EXPECT_EQ(Clusters(mixed), (std::vector<int>{0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12, 13}));
    EXPECT_EQ(mixed.glyphs[0].font, 0) << "Latin letters go to the display font";

    // Right-to-left paragraph with a Latin word and a number inside: the first Arabic word stands rightmost, the
    // Latin word and the digits read left to right.
    const std::u32string text = DecodeUtf8("لديك 250 Gems");
    const ShapedParagraph paragraph(text, fonts.Chain(), "");
    EXPECT_TRUE(paragraph.RightToLeft());
    const std::vector<int> clusters = Clusters(paragraph.ShapeLine(0, static_cast<int>(text.size())));
    EXPECT_EQ(clusters, (std::vector<int>{9, 10, 11, 12, 8, 5, 6, 7, 4, 3, 2, 1, 0}));
}

TEST_F(ShapingTest, NumbersStayInTheFontOfTheirScript) {
    // The digits of an Arabic sentence keep the Arabic font rather than falling back to the display font.
    const ShapedLine line = Shape("عدد 12");
    for (const ShapedGlyph& glyph : line.glyphs) EXPECT_EQ(glyph.font, 2);
    // Letters no font of the chain has fall back to the first font's missing-glyph box.
    const ShapedLine missing = Shape("\u4e2d");
    ASSERT_EQ(missing.glyphs.size(), 1u);
    EXPECT_EQ(missing.glyphs[0].font, 0);
    EXPECT_EQ(missing.glyphs[0].glyph, 0u);
}

}  // namespace
}  // namespace text_test

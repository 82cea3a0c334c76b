/*
 * Checks that bad font data loads as null, and that a font family answers with the index of its
 * earliest font covering a letter.
 */
#include <gtest/gtest.h>

#include "engine/text/test_fonts.h"

using namespace engine;

namespace text_test {
namespace {

TEST(FontTest, UnreadableFontsLoadAsNull) {
    EXPECT_EQ(Font::LoadFile("no/such/font.ttf"), nullptr);
    EXPECT_EQ(Font::FromBytes({}, "empty"), nullptr);
    EXPECT_EQ(Font::FromBytes(std::vector<std::uint8_t>(4096, 0x5a), "noise"), nullptr);
}

TEST_F(TextTest, FamilyFindsTheFirstFontWithALetter) {
    const FontFamily family = fonts.Chain();
    EXPECT_EQ(family.Size(), 5);
    EXPECT_EQ(family.FirstCovering(U'A'), 0);
    EXPECT_EQ(family.FirstCovering(U'\u0180'), 1) << "a letter the display font lacks";
    EXPECT_EQ(family.FirstCovering(U'\u0645'), 2);
    EXPECT_EQ(family.FirstCovering(U'\u0995'), 3);
    EXPECT_EQ(family.FirstCovering(U'\u0915'), 4);
    // No font of the family has this letter, so there is no index to give.
    EXPECT_EQ(family.FirstCovering(U'\u4e2d'), -1);
    // Fonts that failed to load are left out of a family.
    EXPECT_EQ(FontFamily({nullptr, fonts.arabic}).FirstCovering(U'\u0645'), 0);

    const FontMetrics& metrics = fonts.display->Metrics();
    EXPECT_GT(metrics.ascender, 0.5f);
    // The descender is a positive distance, so it adds to the ascender to give the least line
    // height.
    EXPECT_GT(metrics.descender, 0);
    EXPECT_GE(metrics.lineHeight, metrics.ascender + metrics.descender);
}

}  // namespace
}  // namespace text_test

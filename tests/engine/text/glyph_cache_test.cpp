/*
 * Exercises the cache that draws glyphs into shared pages, first directly and then through a
 * typesetter with very little page room. A page's version number stands in for its pixels: it must
 * hold still when a glyph is found again and rise when new ones are drawn. Running out of room may
 * cost quads, but not the lines of the layout.
 */
#include <gtest/gtest.h>

#include "engine/text/glyph_cache.h"
#include "engine/text/test_fonts.h"

using namespace engine;

namespace text_test {
namespace {

constexpr std::uint32_t kGlyphA = 36;  // any glyph with ink will do

TEST_F(TextTest, DrawsAGlyphOnceForEachSizeAndOutline) {
    GlyphCache cache;
    const Font& font = *fonts.display;
    const CachedGlyph first = cache.Get(font, kGlyphA, 20, 0);
    // Later lines read page 0, so a glyph placed elsewhere ends the test here.
    ASSERT_EQ(first.page, 0);
    const std::uint64_t version = cache.Page(0).version;
    const CachedGlyph again = cache.Get(font, kGlyphA, 20, 0);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(cache.Page(0).version, version) << "a cached glyph changes no pixels";

    const CachedGlyph larger = cache.Get(font, kGlyphA, 40, 0);
    const CachedGlyph outlined = cache.Get(font, kGlyphA, 20, 2);
    EXPECT_GT(cache.Page(0).version, version);
    EXPECT_GT(larger.height, first.height);
    EXPECT_NEAR(outlined.width, first.width + 4, 1) << "grown by the outline on both sides";
    // Folds both coordinates into one number, so glyphs sharing only a row or a column still
    // differ: (20, 0) gives 20 and (0, 20) gives 20000.
    EXPECT_NE(outlined.x + 1000 * outlined.y, first.x + 1000 * first.y) << "kept apart from the plain glyph";

    // White, premultiplied texels: every channel holds the coverage.
    const Image& page = cache.Page(0);
    int ink = 0;
    for (int y = first.y; y < first.y + first.height; ++y) {
        const std::uint8_t* row = page.Row(y);
        for (int x = first.x; x < first.x + first.width; ++x) {
            const std::uint8_t* texel = row + x * 4;
            EXPECT_TRUE(texel[0] == texel[3] && texel[1] == texel[3] && texel[2] == texel[3]);
            ink += texel[3] > 0;
        }
    }
    // More than a quarter of the box must be covered, which a blank or barely drawn glyph fails.
    EXPECT_GT(ink, first.width * first.height / 4);
}

TEST_F(TextTest, FullPagesStopDrawingNewGlyphsWithoutHarm) {
    Typesetter small(64, 2);
    TextRequest request = Request("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 2000, 400, 30);
    const TextLayout layout = small.Layout(request);
    EXPECT_TRUE(small.Glyphs().Full());
    EXPECT_EQ(small.Glyphs().PageCount(), 2);
    EXPECT_GT(layout.quads.size(), 0u);
    EXPECT_LT(layout.quads.size(), 26u) << "glyphs that found no room are left out";
    for (const GlyphQuad& quad : layout.quads) EXPECT_LT(quad.page, 2);
    // The lines are set all the same.
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].endChar, 26);

    // A glyph too large for any page is not drawn.
    request.style.size = 500;
    EXPECT_TRUE(small.Layout(request).quads.empty());
}

}  // namespace
}  // namespace text_test

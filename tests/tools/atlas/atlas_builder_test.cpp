/*
 * Takes the sprite atlas tool through its stages: reading a folder of SVGs with its JSON sidecars,
 * rasterising, bleeding colour under transparent pixels, packing boxes into pages, and writing
 * pages with their descriptions. The tests write tiny SVGs into a scratch folder and run either
 * one stage or the chain from ReadAtlasSource through BuildAtlas or BuildSharedAtlases to
 * WriteAtlas. Faults are expected as an AssetError, which ErrorOf turns into text, so that a test
 * can check that the message names the file or sprite to blame.
 */
#include "atlas/atlas_builder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "asset_error.h"
#include "atlas/atlas_source.h"
#include "atlas/page_packer.h"
#include "atlas/pixel_edges.h"
#include "atlas/svg_rasteriser.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Only read from; whatever these tests write goes into a ScratchFolder.
const fs::path kFixtures = VM_FIXTURE_DIR;

// A scratch atlas folder that is removed after the test.
class ScratchFolder {
public:
    // The process id keeps test programs running side by side apart, and the test name does so for
    // the tests within one. Two of these alive at once in the same test would share a folder, and
    // the first to go would delete it under the other.
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("vm-atlas-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Process ids are reused, so a run that ended without its destructors may have left files
        // under this name, and a leftover SVG would join the atlas being read.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // The name may hold sub-folders, as in "art/tiles/a.svg"; they are made on the way. An
    // existing file is replaced.
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((path_ / name).parent_path());
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before a test goes on to read it.
        std::ofstream(path_ / name) << text;
    }

private:
    fs::path path_;
};

// Runs the action and returns the message of the AssetError it throws. An exception of another
// type passes through and fails the test. When nothing is thrown the placeholder comes back, so a
// search for the expected words fails and the printed message tells why.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "(no error)";
}

// It states its width and height, since an SVG without a size is refused, and covers its whole
// area with opaque pixels.
const char* const kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// Each case sets a good SVG beside one faulty sidecar, so the sidecar is the only thing that can
// be refused. The message has to give both the file and the fault.
TEST(AtlasSourceTest, RejectsFaultySourcesNamingTheFile) {
    struct Case {
        const char* what;
        const char* sidecar;  // null: none
        const char* expected;
    };
    const Case cases[] = {
        {"sidecar names a sprite with no SVG", R"({"gone": {"pivot": [0, 0]}})", "sprite \"gone\" has no SVG"},
        {"sidecar is not JSON", "{ pivot", "not a JSON object"},
        {"pivot has one number", R"({"square": {"pivot": [0.5]}})", "\"pivot\" must be a list of 2 numbers"},
        {"border is negative", R"({"square": {"border": [1, 1, -1, 1]}})", "must not be negative"},
        {"unknown key", R"({"square": {"pivots": [0, 0]}})", "unknown key \"pivots\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case at the same path; the one before was removed at the end of
        // its turn of the loop.
        ScratchFolder folder;
        folder.Write("square.svg", kSquare);
        folder.Write("sprites.json", c.sidecar);
        const std::string message = ErrorOf([&] { ReadAtlasSource(folder.path()); });
        EXPECT_NE(message.find("sprites.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// The folder itself exists, so the error is about what it holds and not about a missing path.
TEST(AtlasSourceTest, AnEmptyFolderIsAnError) {
    ScratchFolder folder;
    EXPECT_NE(ErrorOf([&] { ReadAtlasSource(folder.path()); }).find("holds no SVG"), std::string::npos);
}

TEST(SvgRasteriserTest, InvalidOrMissingSvgIsAnErrorNamingTheFile) {
    const fs::path broken = kFixtures / "broken_art/broken/broken.svg";
    EXPECT_NE(ErrorOf([&] { RasteriseSvg(broken, 1.0); }).find(broken.string()), std::string::npos);
    const fs::path missing = kFixtures / "broken_art/broken/missing.svg";
    EXPECT_NE(ErrorOf([&] { RasteriseSvg(missing, 1.0); }).find(missing.string()), std::string::npos);

    ScratchFolder folder;
    // Neither width and height nor a viewBox, so there is nothing to work out a pixel size from,
    // although the drawing is valid.
    folder.Write("sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="8" height="8"/></svg>)");
    EXPECT_NE(ErrorOf([&] { RasteriseSvg(folder.path() / "sizeless.svg", 1.0); }).find("has no size"),
              std::string::npos);
}

// Half-opaque orange tells straight from premultiplied colour. Straight, it reads about 255, 128
// with alpha 128 (0.5 × 255, rounded); premultiplied, red would drop to about 128 and green to
// about 64. The tolerance of 2 leaves room for rounding.
TEST(SvgRasteriserTest, KeepsStraightAlpha) {
    ScratchFolder folder;
    folder.Write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                             R"(<rect width="4" height="4" fill="#ff8000" fill-opacity="0.5"/></svg>)");
    const SvgRaster raster = RasteriseSvg(folder.path() / "half.svg", 1.0);
    ASSERT_EQ(raster.image.width, 4);
    const std::uint8_t* p = raster.image.At(1, 1);
    EXPECT_NEAR(p[0], 255, 2);
    EXPECT_NEAR(p[1], 128, 2);
    EXPECT_NEAR(p[3], 128, 2);
}

TEST(PixelEdgesTest, BleedsTheNearestColourIntoTransparentPixels) {
    // The three middle pixels are not written before the bleed, so the test counts on a new image
    // starting out zeroed.
    RgbaImage image(5, 1);
    std::uint8_t* red = image.At(0, 0);
    red[0] = 200;
    red[3] = 255;
    std::uint8_t* blue = image.At(4, 0);
    blue[2] = 180;
    // Nearly transparent, yet above zero, so it gives its colour in full: the middle pixel gets
    // 180 / 2 = 90, with no weighting by alpha.
    blue[3] = 10;
    BleedColourIntoTransparent(image);
    EXPECT_EQ(image.At(1, 0)[0], 200);
    EXPECT_EQ(image.At(3, 0)[2], 180);
    EXPECT_EQ(image.At(2, 0)[0], 100);  // halfway: the average of its two coloured neighbours
    EXPECT_EQ(image.At(2, 0)[2], 90);
    for (int x = 1; x < 4; ++x) {
        EXPECT_EQ(image.At(x, 0)[3], 0) << "alpha stays zero";
    }
}

TEST(PagePackerTest, FillsFullPagesThenALastOneCutToItsBoxes) {
    // Two boxes of 60 fit across 128 and two down, so ten boxes split into 4, 4 and 2.
    const std::vector<PixelSize> boxes(10, PixelSize{60, 60});
    const PagePacking packing = PackIntoPages(boxes, 128);  // four to a full page
    ASSERT_EQ(packing.pages.size(), 3u);
    EXPECT_EQ(packing.pages[0].width, 128);
    EXPECT_EQ(packing.pages[1].width, 128);
    // Two boxes left: 120 x 60 or 60 x 120, where the next power of two would be twice that.
    EXPECT_EQ(packing.pages[2].width * packing.pages[2].height, 120 * 60);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Placement& a = packing.placements[i];
        const PixelSize page = packing.pages[a.page];
        EXPECT_LE(a.x + 60, page.width);
        EXPECT_LE(a.y + 60, page.height);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Placement& b = packing.placements[j];
            // Two boxes are apart when they lie on different pages or when one ends at or before
            // the start of the other along x or y. Touching is allowed, so any gap between sprites
            // must already be part of the box sizes.
            EXPECT_TRUE(a.page != b.page || a.x + 60 <= b.x || b.x + 60 <= a.x || a.y + 60 <= b.y || b.y + 60 <= a.y)
                << i << " overlaps " << j;
        }
    }
}

TEST(AtlasBuilderTest, ASpriteTooLargeForAPageIsAnErrorNamingIt) {
    ScratchFolder folder;
    // At the 2x set one unit is one pixel, so the sprite is 70 pixels wide against a page of 64.
    folder.Write("big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="70" height="8"/>)");
    // Read outside ErrorOf, so the message checked below can only come from the build.
    const AtlasSource source = ReadAtlasSource(folder.path());
    const std::string message = ErrorOf([&] { BuildAtlas(source, *FindAtlasSet("2x"), 64); });
    EXPECT_NE(message.find("big.svg"), std::string::npos) << message;
    EXPECT_NE(message.find("too large"), std::string::npos) << message;
}

// The atlas takes its name, tiles, from its source folder. Only files made of that name, an
// underscore and a page number count as its pages; the one sprite needs page 0 alone, so page 1
// has to go.
TEST(AtlasBuilderTest, WritingRemovesPagesLeftFromALargerBuild) {
    ScratchFolder folder;
    folder.Write("art/tiles/a.svg", kSquare);
    folder.Write("out/tiles_0.png", "old");
    folder.Write("out/tiles_1.png", "old");
    folder.Write("out/tiles_extra.png", "not a page");
    folder.Write("out/other_1.png", "another atlas");
    WriteAtlas(BuildAtlas(ReadAtlasSource(folder.path() / "art/tiles"), *FindAtlasSet("1x")), folder.path() / "out");
    // The old content was 3 bytes long, so a larger file shows that the page was really replaced.
    EXPECT_GT(fs::file_size(folder.path() / "out/tiles_0.png"), 3u);
    EXPECT_FALSE(fs::exists(folder.path() / "out/tiles_1.png"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/tiles_extra.png"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/other_1.png"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/tiles.json"));
    EXPECT_FALSE(fs::exists(folder.path() / "out/tiles.json.partial"));
}

TEST(AtlasBuilderTest, AtlasesOnSharedPagesKeepTheirOwnScalesAndNameOnlyThePagesTheyUse) {
    ScratchFolder folder;
    // Twelve 8-unit squares in each atlas; `soft` is capped at half the set's sharpness.
    for (int i = 0; i < 12; ++i) {
        folder.Write("sharp/s" + std::to_string(i) + ".svg", kSquare);
        folder.Write("soft/s" + std::to_string(i) + ".svg", kSquare);
    }
    folder.Write("soft/atlas.json", R"({ "maxPixelsPerUnit": 0.5 })");
    const std::vector<AtlasSource> sources{ReadAtlasSource(folder.path() / "sharp"),
                                           ReadAtlasSource(folder.path() / "soft")};
    // At 2x a sharp square takes a 12-pixel box and a soft one an 8-pixel box: they spill over pages of 32.
    const BuiltAtlas built = BuildSharedAtlases(sources, "hud", *FindAtlasSet("2x"), 32);
    // By area alone: 12 × 144 + 12 × 64 = 2496 pixels, where two pages of 32 × 32 hold 2048.
    ASSERT_GE(built.pages.size(), 3u);
    ASSERT_EQ(built.descriptions.size(), 2u);

    struct Placed {
        // The file name and not the index, because each description numbers its own list of pages:
        // the same index can mean different pages in the two atlases.
        std::string page;
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    for (const auto& [tag, description] : built.descriptions) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(description["atlas"], tag);
        // Eight units at scale 1.0 or 0.5. The rect leaves out the two pixels of padding on each
        // side that make the boxes 12 and 8.
        const int side = tag == "sharp" ? 8 : 4;
        EXPECT_DOUBLE_EQ(description["scale"].get<double>(), tag == "sharp" ? 1.0 : 0.5);
        const auto& pages = description["pages"];
        std::vector<bool> used(pages.size(), false);
        ASSERT_EQ(description["sprites"].size(), 12u);
        for (const auto& [name, sprite] : description["sprites"].items()) {
            const std::size_t page = sprite["page"];
            // Stops the test here, since the index is used on both lists just below.
            ASSERT_LT(page, pages.size());
            used[page] = true;
            const std::string file = pages[page];
            EXPECT_TRUE(file.starts_with("hud_")) << file;
            const auto& r = sprite["rect"];
            EXPECT_EQ(r[2], side);
            EXPECT_EQ(r[3], side);
            placed.push_back({file, r[0], r[1], r[2], r[3]});
        }
        for (std::size_t p = 0; p < used.size(); ++p) {
            EXPECT_TRUE(used[p]) << "names " << pages[p] << " but has no sprite on it";
        }
    }
    // Compares sprites across both atlases, as they now share pages.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            EXPECT_TRUE(a.page != b.page || a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y ||
                        b.y + b.h <= a.y)
                << i << " overlaps " << j << " on " << a.page;
        }
    }

    // Descriptions are told apart by atlas name, so the same atlas twice would give two under one
    // name.
    EXPECT_NE(ErrorOf([&] {
                  BuildSharedAtlases({sources[0], sources[0]}, "hud", *FindAtlasSet("2x"));
              }).find("given twice"),
              std::string::npos);
}

// Each atlas keeps its own description file while the pages take the shared name. The earlier
// pages of tiles and marks are then no longer referred to and must go, but those of an atlas
// outside this build stay.
TEST(AtlasBuilderTest, SharedPagesReplaceTheOwnPagesOfTheirAtlases) {
    ScratchFolder folder;
    folder.Write("art/tiles/a.svg", kSquare);
    folder.Write("art/marks/b.svg", kSquare);
    folder.Write("out/tiles_0.png", "old");
    folder.Write("out/marks_0.png", "old");
    folder.Write("out/other_0.png", "another atlas");
    WriteAtlas(
        BuildSharedAtlases({ReadAtlasSource(folder.path() / "art/tiles"), ReadAtlasSource(folder.path() / "art/marks")},
                           "board", *FindAtlasSet("1x")),
        folder.path() / "out");
    EXPECT_TRUE(fs::exists(folder.path() / "out/board_0.png"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/tiles.json"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/marks.json"));
    EXPECT_FALSE(fs::exists(folder.path() / "out/tiles_0.png"));
    EXPECT_FALSE(fs::exists(folder.path() / "out/marks_0.png"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/other_0.png"));
}

}  // namespace
}  // namespace assets

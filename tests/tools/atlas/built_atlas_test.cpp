// Checks the atlases that the build made from the fixture art, for every set.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SetCase {
    const char* name;
    // Pixels for each SVG unit; the number in a set's name is twice this.
    double scale;
};

class BuiltAtlasTest : public testing::TestWithParam<SetCase> {
protected:
    // Loads the set's description for the test body. The fatal check matters: when it fails,
    // GoogleTest leaves out the body, which would otherwise work on an empty document.
    void SetUp() override {
        folder_ = fs::path(VM_TEST_ASSET_DIR) / "SpriteAtlas" / GetParam().name;
        std::ifstream in(folder_ / "icons.json");
        ASSERT_TRUE(in) << folder_ / "icons.json";
        atlas_ = json::parse(in);
    }

    fs::path folder_;
    json atlas_;
};

TEST_P(BuiltAtlasTest, DescribesEverySpriteAtTheSetsScale) {
    const SetCase set = GetParam();
    EXPECT_EQ(atlas_["atlas"], "icons");
    EXPECT_EQ(atlas_["set"], set.name);
    EXPECT_DOUBLE_EQ(atlas_["scale"].get<double>(), set.scale);
    ASSERT_EQ(atlas_["pages"], json::array({"icons_0.png"}));
    ASSERT_EQ(atlas_["sprites"].size(), 3u);

    struct Expected {
        const char* name;
        double width, height;  // SVG units
        double pivotX, pivotY;
        int border[4];  // SVG units
    };
    const Expected expected[] = {
        {"deco/leaf", 20, 30, 0.5, 0.1, {0, 0, 0, 0}},  // width and height, no viewBox, in a sub-folder
        {"dot", 64, 32, 0.5, 0.5, {0, 0, 0, 0}},
        {"panel", 41, 40, 0.5, 0.0, {12, 10, 12, 10}},  // viewBox only; 41 units is half a pixel at 1x
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const json& sprite = atlas_["sprites"].at(e.name);
        EXPECT_EQ(sprite["page"], 0);
        // The size stays in SVG units in every set, and only rect and border follow the scale. The
        // JSON library compares numbers by value, so 41 equals 41.0.
        EXPECT_EQ(sprite["size"], json::array({e.width, e.height}));
        // A part of a pixel takes a whole one: the panel's 41 units make 20.5 pixels at 1x, hence
        // 21, and 82 at 4x.
        EXPECT_EQ(sprite["rect"][2], static_cast<int>(std::ceil(e.width * set.scale)));
        EXPECT_EQ(sprite["rect"][3], static_cast<int>(std::ceil(e.height * set.scale)));
        EXPECT_EQ(sprite["pivot"], json::array({e.pivotX, e.pivotY}));
        for (int side = 0; side < 4; ++side) {
            // Borders are whole pixels as well: the panel's 12 and 10 become 6 and 5 at 1x, 24 and
            // 20 at 4x.
            EXPECT_EQ(sprite["border"][side], std::lround(e.border[side] * set.scale));
        }
    }
}

// Memory from stb_image has to go back through its own free function, so unique_ptr needs this
// deleter.
struct StbFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

TEST_P(BuiltAtlasTest, KeepsSpritesApartWithExtrudedEdgesAndBledColour) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds; the pixel arithmetic and the
    // four-byte comparisons below depend on it.
    const std::unique_ptr<unsigned char, StbFree> page{
        stbi_load((folder_ / "icons_0.png").c_str(), &width, &height, &channels, 4)};
    ASSERT_TRUE(page);
    auto pixel = [&](int x, int y) { return page.get() + (static_cast<std::size_t>(y) * width + x) * 4; };

    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> boxes;
    for (const auto& [name, sprite] : atlas_["sprites"].items()) {
        const json& r = sprite["rect"];
        boxes.push_back({r[0], r[1], r[2], r[3]});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        // Fatal checks, because the loops below read two pixels beyond each edge and would leave
        // the page's memory if a sprite sat closer to its border.
        ASSERT_GE(b.x, 2);
        ASSERT_GE(b.y, 2);
        ASSERT_LE(b.x + b.w + 2, width);
        ASSERT_LE(b.y + b.h + 2, height);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& o = boxes[j];
            // Each sprite owns two padding pixels on each side, so neighbours need four between
            // them: a box at x 2 with width 10 lets the next start at 16.
            const bool apart =
                b.x + b.w + 4 <= o.x || o.x + o.w + 4 <= b.x || b.y + b.h + 4 <= o.y || o.y + o.h + 4 <= b.y;
            EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " are closer than two paddings";
        }
        // The two pixels outside each edge repeat the edge pixel.
        for (int x = b.x; x < b.x + b.w; ++x) {
            for (int d = 1; d <= 2; ++d) {
                EXPECT_EQ(0, std::memcmp(pixel(x, b.y - d), pixel(x, b.y), 4));
                EXPECT_EQ(0, std::memcmp(pixel(x, b.y + b.h - 1 + d), pixel(x, b.y + b.h - 1), 4));
            }
        }
        // Starts and ends in the padding rows, so the corners are covered too: those rows already
        // repeat the edge rows, and their outer pixels must repeat them sideways.
        for (int y = b.y - 2; y < b.y + b.h + 2; ++y) {
            for (int d = 1; d <= 2; ++d) {
                EXPECT_EQ(0, std::memcmp(pixel(b.x - d, y), pixel(b.x, y), 4));
                EXPECT_EQ(0, std::memcmp(pixel(b.x + b.w - 1 + d, y), pixel(b.x + b.w - 1, y), 4));
            }
        }
    }
    // The dot's corners are transparent, yet carry its red rather than black.
    const json& dot = atlas_["sprites"]["dot"]["rect"];
    const unsigned char* corner = pixel(dot[0], dot[1]);
    EXPECT_EQ(corner[3], 0);
    // Wide bounds are enough to tell the bled red from black, without tying the test to the exact
    // shade.
    EXPECT_GT(corner[0], 150);
    EXPECT_LT(corner[1], 100);
}

// The last argument names the cases, giving set1x, set2x and set4x in the test list instead of
// bare indices.
INSTANTIATE_TEST_SUITE_P(Sets, BuiltAtlasTest,
                         testing::Values(SetCase{"1x", 0.5}, SetCase{"2x", 1.0}, SetCase{"4x", 2.0}),
                         [](const auto& info) { return std::string("set") + info.param.name; });

}  // namespace

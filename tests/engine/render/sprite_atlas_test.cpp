/*
 * Covers the way from an atlas description on disk to a sprite found by path. The fixture writes a
 * small page and JSON files to a temporary folder and loads them, checking coordinates, texture
 * memory and page sharing. The later tests build atlases in memory and look at how the registry
 * asks for a missing atlas, binds it, and reports what it cannot find. Texture counts are global,
 * so tests compare them with a value taken at their start.
 */
#include "engine/render/sprite_atlas.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/atlas_registry.h"
#include "engine/render/atlas_set.h"
#include "engine/render/log_capture.h"
#include "engine/render/png_file.h"
#include "engine/render/sprite_ref.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A tiny atlas as the asset build would write it: one 8 x 4 page and its description.
class AtlasFixture : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes whole.
        dir_ = fs::path(testing::TempDir()) / ("atlas_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Image page(8, 4);
        for (size_t i = 0; i < page.pixels.size(); ++i) page.pixels[i] = 255;
        ASSERT_TRUE(SavePng(page, dir_ / "ui_0.png"));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary, so the file is flushed and closed before the path is returned and
    // can be loaded at once. Writing again under the same name replaces the content.
    fs::path Write(const std::string& json, const std::string& file = "ui.json") {
        std::ofstream(dir_ / file) << json;
        return dir_ / file;
    }

    // Two entries are wrong on purpose: "broken" spans x from 6 to 10 on a page 8 wide, and
    // "nopage" names page 3 of a single-page atlas. The coin leaves out pivot and border to show
    // their defaults.
    static constexpr const char* kAtlas = R"({
        "atlas": "ui", "set": "2x", "scale": 1.0, "pages": ["ui_0.png"],
        "sprites": {
            "panel": {"page": 0, "rect": [0, 0, 4, 2], "pivot": [0.5, 0.0], "border": [1, 0, 1, 1], "size": [8, 4]},
            "icons/coin": {"page": 0, "rect": [4, 2, 4, 2], "size": [320, 160]},
            "broken": {"page": 0, "rect": [6, 0, 4, 2], "size": [4, 2]},
            "nopage": {"page": 3, "rect": [0, 0, 1, 1], "size": [1, 1]}
        }
    })";

    fs::path dir_;
};

TEST_F(AtlasFixture, LoadsPagesAndSprites) {
    auto atlas = SpriteAtlas::Load(Write(kAtlas));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "ui");
    EXPECT_EQ(atlas->Set(), "2x");
    ASSERT_EQ(atlas->Pages().size(), 1u);
    EXPECT_EQ(atlas->Pages()[0]->Width(), 8);
    // A bad entry costs only itself; the rest of the atlas still loads.
    EXPECT_EQ(atlas->SpriteCount(), 2u);  // the entry past the page's edge and the one on no page are left out
    EXPECT_EQ(atlas->Find("broken"), nullptr);

    const Sprite* panel = atlas->Find("panel");
    ASSERT_NE(panel, nullptr);
    // The rect is 4 by 2 pixels from the page's top-left on an 8 by 4 page, so it ends at 4 / 8
    // across and 2 / 4 down. Here v grows downwards.
    EXPECT_FLOAT_EQ(panel->uv.left, 0.0f);
    EXPECT_FLOAT_EQ(panel->uv.right, 0.5f);
    EXPECT_FLOAT_EQ(panel->uv.bottom, 0.5f);
    EXPECT_EQ(panel->pivot, glm::vec2(0.5f, 0.0f));
    // Borders of 1 page pixel of a 4-pixel-wide picture that is 8 units wide are 2 units.
    Edges units = panel->BorderUnits();
    EXPECT_FLOAT_EQ(units.left, 2.0f);
    // Vertically 1 of 2 pixels covers half of the 4 units, again 2. In page coordinates the right
    // border is 1 pixel of 8.
    EXPECT_FLOAT_EQ(units.top, 2.0f);
    EXPECT_FLOAT_EQ(panel->BorderUv().right, 1.0f / 8.0f);

    const Sprite* coin = atlas->Find("icons/coin");
    ASSERT_NE(coin, nullptr);
    // Without a pivot in the description the centre is used.
    EXPECT_EQ(coin->pivot, glm::vec2(0.5f, 0.5f));
    // 160 units make one world unit: 320 by 160 becomes 2 by 1.
    EXPECT_EQ(coin->WorldSize(), glm::vec2(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(coin->uv.top, 0.5f);
    EXPECT_FALSE(coin->BorderUnits().Any());
}

TEST_F(AtlasFixture, TextureMemoryCountsEveryMipLevelWhileTheAtlasLives) {
    // Textures held elsewhere in the process may already count, so only the difference is tested.
    size_t before = Texture::LiveBytes();
    {
        auto atlas = SpriteAtlas::Load(Write(kAtlas));
        ASSERT_TRUE(atlas);
        // Each level halves both sides, but not below 1, down to a single pixel: 32 + 8 + 2 + 1 =
        // 43 pixels of 4 bytes, 172 bytes.
        const size_t expected = (8 * 4 + 4 * 2 + 2 * 1 + 1 * 1) * 4;
        EXPECT_EQ(atlas->TextureBytes(), expected);
        EXPECT_EQ(Texture::LiveBytes(), before + expected);
    }
    EXPECT_EQ(Texture::LiveBytes(), before);
}

// Sharing is a matter of the registry: atlases loaded through it that name the same page file get
// the same texture object. The registry itself does not keep a page alive.
TEST_F(AtlasFixture, AtlasesOnOnePageShareItsTextureWhileEitherLives) {
    const fs::path hud = Write(R"({"atlas": "hud", "set": "2x", "scale": 1, "pages": ["ui_0.png"],
        "sprites": {"bar": {"page": 0, "rect": [0, 2, 4, 2], "size": [4, 2]}}})",
                               "hud.json");
    AtlasRegistry registry;
    const size_t textures = Texture::LiveCount();
    auto ui = registry.Load(Write(kAtlas));
    auto hudAtlas = registry.Load(hud);
    ASSERT_TRUE(ui && hudAtlas);
    // Two atlases are loaded, but the count rises by one.
    EXPECT_EQ(Texture::LiveCount(), textures + 1);
    EXPECT_EQ(ui->Find("panel")->page, hudAtlas->Find("bar")->page);

    // The page stays while one of them holds it, and is read anew once both are gone.
    ui.reset();
    auto again = registry.Load(Write(kAtlas));
    // The page survived ui because the hud atlas still held it, so the reloaded atlas joins that
    // texture.
    EXPECT_EQ(again->Find("panel")->page, hudAtlas->Find("bar")->page);
    again.reset();
    hudAtlas.reset();
    // The registry is still alive here, yet with both atlases gone no texture remains.
    EXPECT_EQ(Texture::LiveCount(), textures);
    auto fresh = registry.Load(hud);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Texture::LiveCount(), textures + 1);
    // Loaded on its own, an atlas reads its pages itself.
    auto alone = SpriteAtlas::Load(hud);
    EXPECT_NE(alone->Find("bar")->page, fresh->Find("bar")->page);
}

TEST_F(AtlasFixture, RefusesDescriptionsThatAreNotValid) {
    // Takes over the default logger, so the refusals' messages do not go to the usual log.
    testing_support::LogCapture log;
    struct Case {
        const char* what;
        const char* json;
    };
    const Case cases[] = {
        {"not JSON", "{ nope"},
        {"no pages", R"({"atlas": "ui", "set": "2x", "scale": 1, "sprites": {}})"},
        {"a page outside its folder",
         R"({"atlas": "ui", "set": "2x", "scale": 1, "pages": ["../ui_0.png"], "sprites": {}})"},
        {"a page that is missing", R"({"atlas": "ui", "set": "2x", "scale": 1, "pages": ["ui_9.png"], "sprites": {}})"},
    };
    // Each case overwrites the same file, so it must be loaded before the next is written. The
    // description text in the output tells which case failed.
    for (const Case& c : cases) EXPECT_EQ(SpriteAtlas::Load(Write(c.json)), nullptr) << c.what;
    EXPECT_EQ(SpriteAtlas::Load(dir_ / "absent.json"), nullptr);
}

// The widths sit on both sides of each limit: 720 and 1080 already belong to the larger set. The
// scale is relative to 2x, so 4x gives 2.
TEST(AtlasSet, ChosenByScreenWidth) {
    EXPECT_EQ(AtlasSetForScreenWidth(719), "1x");
    EXPECT_EQ(AtlasSetForScreenWidth(720), "2x");
    EXPECT_EQ(AtlasSetForScreenWidth(1079), "2x");
    EXPECT_EQ(AtlasSetForScreenWidth(1080), "4x");
    EXPECT_EQ(AtlasSetScale("4x"), 2.0f);
}

// An atlas that needs no files. "deep/b" has a slash in its own name, which tests that a path is
// split at the first slash only.
std::shared_ptr<SpriteAtlas> SmallAtlas(const std::string& name) {
    auto atlas = std::make_shared<SpriteAtlas>(name, "2x", 1.0f);
    int page = atlas->AddPage(Texture::FromImage(Image(4, 4)));
    atlas->AddSprite("a", page, {0, 0, 2, 2}, {0.5f, 0.5f}, {}, {2, 2});
    atlas->AddSprite("deep/b", page, {2, 2, 2, 2}, {0.5f, 0.5f}, {}, {2, 2});
    return atlas;
}

// The part of a path before the first slash names the atlas. When that atlas is unknown, the
// registry emits a request with an answer callback, and the listener may answer with an atlas or
// with none.
TEST(AtlasRegistryTest, AsksForAnAtlasOnceAndBindsItWhenAnswered) {
    AtlasRegistry registry;
    std::vector<std::string> asked;
    std::vector<std::string> registered;
    auto onAsk = registry.AtlasRequested().Connect([&](const std::string& tag, const AtlasRegistry::Answer& answer) {
        asked.push_back(tag);
        // The answer is given inside the request, so the lookup that caused it can already return
        // the sprite.
        answer(tag == "items" ? SmallAtlas("items") : nullptr);
    });
    auto onRegister = registry.AtlasRegistered().Connect([&](const SpriteAtlas& a) { registered.push_back(a.Name()); });

    SpriteRef ref("items/deep/b");
    const Sprite* b = ref.Get(registry);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "deep/b");
    // The second lookup finds the atlas registered, so no further request is made.
    EXPECT_NE(registry.Resolve("items/a"), nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"items"});
    EXPECT_EQ(registered, std::vector<std::string>{"items"});

    // An atlas answered with none is asked for once only.
    EXPECT_EQ(registry.Resolve("ghost/a"), nullptr);
    EXPECT_EQ(registry.Resolve("ghost/b"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"items", "ghost"}));

    // A reference picks up an atlas that comes late, and lets go of one that leaves.
    SpriteRef late("town/a");
    // This request is answered with none. The reference must not hold on to that failure, since
    // the atlas is registered right after.
    EXPECT_EQ(late.Get(registry), nullptr);
    registry.Register(SmallAtlas("town"));
    EXPECT_NE(late.Get(registry), nullptr);
    registry.Unregister("town");
    // With the listener gone, the last lookup cannot bring an atlas back through a request, and
    // the reference must not return the sprite it found earlier.
    onAsk.Disconnect();
    EXPECT_EQ(late.Get(registry), nullptr);
}

TEST(AtlasRegistryTest, AMissingSpriteIsReportedOnceByItsPath) {
    testing_support::LogCapture log;
    AtlasRegistry registry;
    registry.Register(SmallAtlas("items"));
    SpriteRef missing("items/nothing");
    SpriteRef other("shop/nothing");
    // The same path is missed six times, through a reference and directly, and must be logged once
    // in total. Count counts occurrences in the text, so the path may also appear only once within
    // the message.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(missing.Get(registry), nullptr);
        EXPECT_EQ(registry.Resolve("items/nothing"), nullptr);
        EXPECT_EQ(other.Get(registry), nullptr);
    }
    EXPECT_EQ(log.Count("items/nothing"), 1) << log.Text();
    EXPECT_EQ(log.Count("shop/nothing"), 1) << log.Text();
    // A path without a slash names no atlas and is reported in the same way.
    EXPECT_EQ(registry.Resolve("nopath"), nullptr);
    EXPECT_EQ(log.Count("nopath"), 1);
}

}  // namespace
}  // namespace engine

/*
 * Checks which atlas set is chosen for a screen, when atlases are loaded and when their textures
 * are freed. Each test works on the registry of a running world: Monitor() sets the screen width
 * and initialises the monitor, after which Resolve() loads an atlas on demand and Find() shows
 * whether it is loaded. The part of a sprite name before the first slash is the atlas tag, so
 * "fx/glow" asks for the atlas "fx".
 */
#include "core/atlas/sprite_atlas_monitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/atlas/atlas_while_shown.h"
#include "core/core_run.h"
#include "engine/core/object.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/log_capture.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace {

// gtest builds a new fixture for each test, so each one has its own CoreRun.
struct Atlases : ::testing::Test {
    CoreRun run;

    Atlases() {
        // A failure recorded in a constructor does not stop the test body from running.
        if (!std::getenv("VM_ASSET_DIR")) ADD_FAILURE() << "the tests need the built assets";
    }

    engine::AtlasRegistry& Registry() { return run.world().GetSystem<engine::RenderSystem>().Atlases(); }
    SpriteAtlasMonitor& Monitor(int screenWidth) {
        // The width has to be set before Initialise(), which chooses the set from it.
        run.device.screenSize = {screenWidth, 640};
        SpriteAtlasMonitor& monitor = *SpriteAtlasMonitor::Instance();
        monitor.Initialise();
        return monitor;
    }
};

// The widths lie on both sides of each limit: 719 still gives 1x and 720 gives 2x; 1079 gives 2x
// and 1080 gives 4x.
TEST_F(Atlases, TheSetFollowsTheScreenWidth) {
    struct Case {
        int width;
        AssetType type;
        const char* folder;
    };
    for (const Case& c :
         {Case{320, AssetType::LD, "1x"}, Case{719, AssetType::LD, "1x"}, Case{720, AssetType::SD, "2x"},
          Case{1079, AssetType::SD, "2x"}, Case{1080, AssetType::HD, "4x"}, Case{2560, AssetType::HD, "4x"}}) {
        SCOPED_TRACE(c.width);
        // A new capture for each width, so the count of 1 below covers this width alone.
        engine::testing_support::LogCapture log;
        SpriteAtlasMonitor& monitor = Monitor(c.width);
        EXPECT_EQ(monitor.currentAssetType, c.type);
        EXPECT_EQ(monitor.assetsSrc, c.folder);
        EXPECT_EQ(log.Count(std::string("Assets loaded for ") + c.folder + " " + std::string(AssetTypeName(c.type))),
                  1);
    }
}

TEST_F(Atlases, ARequestedAtlasIsLoadedFromTheChosenSetAndAMissingOneReportedOnce) {
    // 800 lies between 720 and 1079, hence the set 2x below.
    Monitor(800);
    engine::testing_support::LogCapture log;
    ASSERT_NE(Registry().Resolve("fx/glow"), nullptr);
    const engine::SpriteAtlas* fx = Registry().Find("fx");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Set(), "2x");
    EXPECT_EQ(log.Count("Sprite Atlas requested fx"), 1);
    EXPECT_EQ(log.Count("Registered fx."), 1);

    // Two different sprites of one missing atlas are asked for, so the count of 1 shows that the
    // second request does not report it again.
    EXPECT_EQ(Registry().Resolve("nowhere/glow"), nullptr);
    EXPECT_EQ(Registry().Resolve("nowhere/spark"), nullptr);
    EXPECT_EQ(log.Count("SpriteAtlas/2x/nowhere"), 1) << log.Text();
}

TEST_F(Atlases, AnAtlasNeededBeforeTheSetIsChosenIsAnsweredNoneAndLoadedOnceItIs) {
    // The monitor exists from here on but has not been initialised, so no set is chosen yet.
    SpriteAtlasMonitor::Instance();
    // This miss must not be remembered as a missing atlas, or the same request after Monitor(600)
    // would still give null.
    EXPECT_EQ(Registry().Resolve("fx/glow"), nullptr);
    Monitor(600);
    ASSERT_NE(Registry().Resolve("fx/glow"), nullptr);
    EXPECT_EQ(Registry().Find("fx")->Set(), "1x");
}

TEST_F(Atlases, TheStorySlidesAreLoadedOnlyWhileShown) {
    SpriteAtlasMonitor& monitor = Monitor(600);
    ASSERT_NE(Registry().Resolve("story/slide_1"), nullptr);
    // A weak pointer watches the page without owning it; a shared one would keep the texture alive
    // and expired() would stay false.
    const std::weak_ptr<engine::Texture> page = Registry().Find("story")->Pages().at(0);

    monitor.UnloadAtlas("story");
    EXPECT_EQ(Registry().Find("story"), nullptr);
    EXPECT_TRUE(page.expired()) << "its page is freed";

    EXPECT_NE(Registry().Resolve("story/slide_1"), nullptr) << "shown again, it is loaded again";
}

TEST_F(Atlases, ThePortraitsLeaveTextureMemoryWhenTheCaptionsHide) {
    Monitor(1920);
    engine::Object& captions = run.world().CreateObject("CaptionsModal");
    captions.Add<AtlasWhileShown>().tag = "portraits";
    run.Frames(1);
    ASSERT_NE(Registry().Resolve("portraits/Granny_Maud/Happy"), nullptr);
    const std::weak_ptr<engine::Texture> page = Registry().Find("portraits")->Pages().at(0);

    // No frame runs between this call and the checks, so the atlas has to be released during
    // SetActive itself.
    captions.SetActive(false);
    EXPECT_EQ(Registry().Find("portraits"), nullptr);
    EXPECT_TRUE(page.expired());

    captions.SetActive(true);
    EXPECT_NE(Registry().Resolve("portraits/Granny_Maud/Happy"), nullptr) << "shown again, they are loaded again";
    EXPECT_NE(Registry().Resolve("fx/glow"), nullptr);
    captions.SetActive(false);
    EXPECT_NE(Registry().Find("fx"), nullptr) << "only its own atlas goes";
}

// Every atlas but the splash and the opening slides, which are let go before the board comes, may be up with the
// board scene, the captions' portraits included.
TEST_F(Atlases, TheBoardSceneFitsInTextureMemoryAtTheLargestSet) {
    // Decimal bytes, about 143 MiB, while the sizes in the failure message are in MiB.
    constexpr size_t kBudgetBytes = 150'000'000;
    const std::filesystem::path folder = run.assetFolder / "SpriteAtlas" / "4x";
    size_t bytes = 0;
    std::string each;
    // Atlases on shared pages hold one texture of each page, counted once.
    engine::AtlasRegistry registry;
    // Keeps every atlas alive until the end. The set below compares addresses, and a freed
    // texture's address could be reused by a new one, which would then be left out of the sum.
    std::vector<std::shared_ptr<engine::SpriteAtlas>> loaded;
    std::set<const engine::Texture*> counted;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string tag = entry.path().stem().string();
        // Only the .json files describe atlases, and the name without its extension is the tag.
        if (entry.path().extension() != ".json" || tag == "splash" || tag == "story") continue;
        auto atlas = registry.Load(entry.path());
        ASSERT_NE(atlas, nullptr) << entry.path();
        for (const auto& page : atlas->Pages())
            if (counted.insert(page.get()).second) {
                bytes += page->Bytes();
                // The shift rounds down, so a page under 1 MiB is listed as 0; the sum itself uses
                // exact bytes. A shared page is listed under whichever atlas the directory gives
                // first.
                each += " " + tag + " " + std::to_string(page->Bytes() >> 20) + " MiB;";
            }
        loaded.push_back(std::move(atlas));
    }
    EXPECT_LE(bytes, kBudgetBytes) << each;
}

}  // namespace

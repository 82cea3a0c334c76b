/*
 * Checks how resource paths turn into sprite names and skeleton files, and what happens when a
 * resource is not there. The first two tests call the mapping functions alone. The others start a
 * CoreRun with a log capture, ask for an absent sprite, clip, skeleton or font, and count the log
 * lines that name it. One line is expected however often the resource is asked for, and lookups
 * that return a pointer give null.
 */
#include "core/paths/resource_files.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/atlas/sprite_atlas_monitor.h"
#include "core/core_run.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/render/log_capture.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace {

using namespace Paths::Resources;

TEST(ResourceFiles, SpritePathsLandInTheirAtlases) {
    struct Case {
        const char* path;
        const char* sprite;
    };
    // The folder picks the start of the sprite name, deeper folders are kept and blanks become
    // underscores, so Houses/Cosy Cottage ends as Houses/Cosy_Cottage. The truck is a case of its
    // own, as its last part changes too. A path under no known folder keeps even its blank.
    for (const Case& c : {
             Case{"Sprites/Items/wheat_1", "items/basic/wheat_1"},
             Case{"Sprites/Consumables/coins_2", "items/consumables/coins_2"},
             Case{"Sprites/Chests/wood_1", "items/chests/wood_1"},
             Case{"Sprites/ProducerSpawners/seeds_1", "items/producers/seeds_1"},
             Case{"Sprites/Buildings/Houses/Cosy Cottage", "buildings/Houses/Cosy_Cottage"},
             Case{"Sprites/Buildings/Farming/Wheat Field/Stage2", "buildings/Farming/Wheat_Field/Stage2"},
             Case{"Sprites/Characters/Granny Maud/Idle", "portraits/Granny_Maud/Idle"},
             Case{"Sprites/Truck/truck", "truck/repaired"},
             Case{"town/decor/pond", "town/decor/pond"},          // already a sprite name
             Case{"Sprites/Nowhere/x y", "Sprites/Nowhere/x y"},  // kept, to be reported by its own path
         }) {
        EXPECT_EQ(AtlasSprite(c.path), c.sprite) << c.path;
    }
}

TEST(ResourceFiles, OnlyACharactersOwnSkeletonDataNamesASkeletonFile) {
    EXPECT_EQ(CharacterSkeletonPath("Baker"), "CharacterAnimations/Baker/Baker_SkeletonData");
    EXPECT_EQ(SkeletonFile(CharacterSkeletonPath("Baker")), "Skeletons/Baker.json");
    EXPECT_EQ(AnimationName(CharacterAnimationPath("Baker", "Walk")), "Walk");
    // A skeleton path holds the character's name twice, as folder and as file, and the two must
    // agree. Farmer in Baker's folder fails that. The next three do repeat their name, but it is
    // "..", holds a slash or is empty. The last is not in the resource form at all.
    for (const char* path :
         {"CharacterAnimations/Baker/Farmer_SkeletonData", "CharacterAnimations/../.._SkeletonData",
          "CharacterAnimations/a/b/a/b_SkeletonData", "CharacterAnimations//_SkeletonData", "Skeletons/Baker"}) {
        EXPECT_EQ(SkeletonFile(path), path) << "left as it stands, so it reads as missing";
    }
}

// A resource the assets lack is reported once, by its path, and the game goes on without it.
struct MissingResources : ::testing::Test {
    // Declared before log, so the run has already started when the capture begins, and the capture
    // ends before the run does.
    CoreRun run;
    engine::testing_support::LogCapture log;
};

TEST_F(MissingResources, ASpriteIsReportedOnceAndDrawsNothing) {
    run.device.screenSize = {1280, 720};
    SpriteAtlasMonitor::Instance()->Initialise();
    engine::AtlasRegistry& atlases = run.world().GetSystem<engine::RenderSystem>().Atlases();
    // Shows that the atlases are loaded, so a null below means a missing sprite and not a missing
    // atlas.
    EXPECT_NE(engine::SpriteRef("Sprites/Items/wheat_1").Get(atlases), nullptr) << "found by its resource path";
    for (const char* path : {"Sprites/Items/wheat_99", "Sprites/Nowhere/thing"}) {
        const engine::SpriteRef sprite(path);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite.Get(atlases), nullptr);
        // A fresh reference to the same path adds no second line, so the report is remembered
        // beyond the single SpriteRef.
        EXPECT_EQ(engine::SpriteRef(path).Get(atlases), nullptr);
    }
    // A path that was mapped is reported with its sprite name as well. The second path maps to
    // itself, so the path alone is searched for.
    EXPECT_EQ(log.Count("\"Sprites/Items/wheat_99\" (\"items/basic/wheat_99\") is missing"), 1) << log.Text();
    EXPECT_EQ(log.Count("Sprites/Nowhere/thing"), 1) << log.Text();
}

TEST_F(MissingResources, AClipIsReportedOnceAndPlaysNothing) {
    AudioManager& audio = *AudioManager::Instance();
    for (int i = 0; i < 3; ++i) audio.PlayClip("Audio/Clips/merge_99", 0.3f);
    run.Frames(2);
    // This is a fourth request for the clip, after three plays, and the count below must still be
    // one.
    EXPECT_EQ(audio.GetAudioClip("Audio/Clips/merge_99"), nullptr);
    EXPECT_EQ(log.Count("Audio/Clips/merge_99"), 1) << log.Text();
}

TEST_F(MissingResources, ASkeletonIsReportedOnceAndItsFigureStaysEmpty) {
    const std::string assets = run.assetFolder.string();
    const std::string file = SkeletonFile(CharacterSkeletonPath("Nobody"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::LoadSkeleton(assets, file), nullptr);
    EXPECT_EQ(log.Count("Skeletons/Nobody.json"), 1) << log.Text();

    auto& figure = run.world().CreateObject("Customer").Add<engine::SkeletonAnimation>();
    // The figure is given the null skeleton on purpose: it must refuse an animation and still get
    // through the frames below.
    figure.Initialize(engine::LoadSkeleton(assets, file));
    EXPECT_FALSE(figure.Valid());
    EXPECT_FALSE(figure.SetAnimation(0, "Idle", true));
    run.Frames(2);
}

TEST_F(MissingResources, FontsAreReportedOnceAndTextIsLaidOutWithout) {
    const std::filesystem::path empty = run.DataFolder() / "no-assets";
    std::filesystem::create_directories(empty);
    run.assetFolder = empty;
    // The empty asset folder is set before the restart, so the new world starts with it and has no
    // fonts to find. The log capture of the fixture runs on across the restart.
    run.Restart();
    engine::Object& canvas = run.world().CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    for (const char* family : {"display", "sentence"}) {
        auto& label = run.world().CreateObject("Label", &canvas).Add<engine::Label>();
        label.family = family;
        label.SetText("Wheat Sheaf");
        label.Layout(1.0f);
    }
    run.Frames(2);
    EXPECT_EQ(log.Count("LuckiestGuy_400Regular.ttf"), 1) << log.Text();
    EXPECT_EQ(log.Count("Montserrat_700Bold.ttf"), 1) << log.Text();
}

}  // namespace

/*
 * Builds a whole scene from the real assets, lets it run half a second without drawing, then draws
 * one frame into an offscreen target and saves it as a PNG for a person to look at. The automatic
 * checks are few: the assets load, one pixel at the customer is not background, and the number of
 * draw calls stays low.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/png_file.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sim_run.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_renderer.h"

using namespace engine;

// A board of tiles, a few items and a customer and the truck as skeletons, drawn through the real passes at the
// design size with the camera at size 3. Look at the picture.
TEST(SkeletonDrawing, CustomersAndTruckStandOnTheBoard) {
    std::string why;
    // Without an offscreen graphics context the test is skipped, not failed, and the reason is
    // shown.
    if (!OffscreenContext::Shared(&why)) GTEST_SKIP() << why;
    const char* dir = std::getenv("VM_ASSET_DIR");
    // The fallback is relative to the directory the test is started from.
    const std::filesystem::path assets = dir ? dir : "assets";
    SimRun run;
    World& w = run.world;
    auto& render = w.GetSystem<RenderSystem>();
    for (const char* atlas : {"items", "people", "truck"}) {
        auto a = SpriteAtlas::Load(assets / "SpriteAtlas/2x" / (std::string(atlas) + ".json"));
        ASSERT_TRUE(a) << atlas;
        render.Atlases().Register(a);
    }
    // From back to front: the tiles, then the items on them, then the skeletons.
    render.Layers().SetOrder({"Default", "Board", "Items", "Characters"});
    // The view is 6 units high, so one unit is 640 / 6, about 106.7 pixels.
    w.input().SetScreenSize({1140, 640});
    Object& camObj = w.CreateObject("Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetLocalPosition({0, 1.8f, -10});
    auto& cam = camObj.Add<Camera>();
    cam.orthographicSize = 3;
    // In bytes this is 143, 207, 89, the colour that the pixel check at the end compares with;
    // change both together.
    cam.backgroundColor = {0.56f, 0.81f, 0.35f, 1};

    Object& board = w.CreateObject("Board");
    auto& map = board.Add<Tilemap>();
    // Neighbouring cells differ in the parity of x + y, which gives a chequered board.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            map.SetTile({x, y, 0}, (x + y) % 2 ? "items/board/tile_dark" : "items/board/tile_light");
    board.Add<TilemapRenderer>().sortingLayer = "Board";
    const char* items[] = {"items/consumables/coins_3", "items/chests/wood_2", "items/consumables/energy_2",
                           "items/board/box", "items/consumables/gems_4"};
    for (int i = 0; i < 5; ++i) {
        Object& item = w.CreateObject("item", &board);
        item.transform().SetLocalPosition(map.grid.CellCenterLocal({i + 1, 3, 0}));
        auto& r = item.Add<SpriteRenderer>();
        r.sprite = SpriteRef(items[i]);
        r.sortingLayer = "Items";
        r.depthByY = true;
    }
    auto load = [&](const char* name) { return LoadSkeleton(assets.string(), std::string("Skeletons/") + name); };
    Object& lady = w.CreateObject("Old_Lady");
    lady.transform().SetLocalPosition({-3.6f, 1.2f, 0});
    auto& ladySkel = lady.Add<SkeletonAnimation>();
    ladySkel.Initialize(load("Old_Lady.json"), "Characters", 0);
    ASSERT_TRUE(ladySkel.Valid());
    ladySkel.SetAnimation(0, "Idle", true);
    Object& truck = w.CreateObject("Truck");
    truck.transform().SetLocalPosition({3.8f, 0.6f, 0});
    auto& truckSkel = truck.Add<SkeletonAnimation>();
    truckSkel.Initialize(load("Truck.json"), "Characters", 1);
    ASSERT_TRUE(truckSkel.Valid());
    truckSkel.SetAnimation(0, "Front_Idle", true);
    // Carries both idle animations away from their first key before the picture is taken.
    run.Frames(30);

    RenderTarget target({1140, 640});
    ASSERT_TRUE(target.Valid());
    // The render system gets a plain pointer to a local that is destroyed before the world, so it
    // is cleared again after the frame.
    render.SetTarget(&target);
    w.SetDrawing(true);
    run.Frames(1);
    w.SetDrawing(false);
    render.SetTarget(nullptr);
    RenderTarget::BindScreen();
    const Image frame = target.Read();
    // When set, the variable gives the full path of the picture, file name included.
    const char* keep = std::getenv("VM_SKELETON_SHOT");
    const auto path = keep ? std::filesystem::path(keep) : std::filesystem::path(testing::TempDir()) / "skeletons.png";
    EXPECT_TRUE(SavePng(frame, path));
    std::cout << "frame saved to " << path.string() << "\n";
    // The customer's figure covers the grass where she stands.
    const glm::vec2 feet = cam.WorldToScreen({-3.6f, 1.5f, 0});
    // Screen y counts from the bottom and image rows from the top, hence the flip. The point is at
    // about x 186, y 288, which is row 351; a pixel takes 4 bytes.
    const std::uint8_t* p = frame.Row(frame.height - 1 - static_cast<int>(feet.y)) + static_cast<int>(feet.x) * 4;
    EXPECT_NE(glm::ivec3(p[0], p[1], p[2]), glm::ivec3(143, 207, 89));
    // Sprites that share a page and state have to be batched to stay within this limit.
    EXPECT_LE(render.FrameStats().drawCalls, 6);
}

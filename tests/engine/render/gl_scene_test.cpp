// A small board drawn through the world's render pass into a render target: sprites sorted by depth, a greyed
// one, a masked one, a nine-sliced panel, particles and a trail. Saves the frame as a PNG beside the test's
// temporary files for a look.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/particle_system.h"
#include "engine/render/png_file.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/sim_run.h"

namespace engine {
namespace {

constexpr int kCell = 64;   // page pixels of each picture
constexpr int kPitch = 72;  // cells stand apart, as the atlas build pads them

// Paints a picture into one 64 x 64 cell of the page: `inside` says how much of a pixel is covered (0 to 1).
template <class Coverage>
void Paint(Image& page, int cell, glm::vec4 color, Coverage inside) {
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            float a = std::clamp(inside((x + 0.5f) / kCell, (y + 0.5f) / kCell), 0.0f, 1.0f) * color.a;
            std::uint8_t* p = page.Row(y) + (cell * kPitch + x) * 4;
            p[0] = static_cast<std::uint8_t>(color.r * a * 255.0f + 0.5f);
            p[1] = static_cast<std::uint8_t>(color.g * a * 255.0f + 0.5f);
            p[2] = static_cast<std::uint8_t>(color.b * a * 255.0f + 0.5f);
            p[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
        }
}

float Disc(float u, float v) {
    return (0.45f - std::hypot(u - 0.5f, v - 0.5f)) * kCell + 0.5f;
}

std::shared_ptr<SpriteAtlas> BoardAtlas() {
    Image page(kPitch * 4, kCell);
    Paint(page, 0, {0.95f, 0.65f, 0.1f, 1.0f}, Disc);                              // gold coin
    Paint(page, 1, {0.3f, 0.65f, 0.2f, 1.0f}, [](float, float) { return 1.0f; });  // leaf square
    Paint(page, 2, {1.0f, 0.98f, 0.94f, 1.0f}, [](float u, float v) {              // cream panel, dark rim
        return (u < 0.1f || u > 0.9f || v < 0.1f || v > 0.9f) ? 1.0f : 0.85f;
    });
    Paint(page, 3, {1.0f, 1.0f, 1.0f, 1.0f}, Disc);  // soft white dot for particles and the mask
    auto atlas = std::make_shared<SpriteAtlas>("board", "2x", 1.0f);
    int p = atlas->AddPage(Texture::FromImage(std::move(page)));
    atlas->AddSprite("coin", p, {0, 0, kCell, kCell}, {0.5f, 0.5f}, {}, {128, 128});
    atlas->AddSprite("leaf", p, {kPitch, 0, kCell, kCell}, {0.5f, 0.5f}, {}, {128, 128});
    atlas->AddSprite("panel", p, {2 * kPitch, 0, kCell, kCell}, {0.5f, 0.5f}, {8, 8, 8, 8}, {128, 128});
    atlas->AddSprite("dot", p, {3 * kPitch, 0, kCell, kCell}, {0.5f, 0.5f}, {}, {128, 128});
    return atlas;
}

TEST(GlScene, TheWorldDrawsItsCamerasThroughOneBatch) {
    std::string error;
    ASSERT_NE(OffscreenContext::Shared(&error), nullptr) << error;
    SimRun run;
    World& world = run.world;
    world.input().SetScreenSize({256, 128});
    auto& render = world.GetSystem<RenderSystem>();
    render.Layers().SetOrder({"Default", "Items"});
    render.Atlases().Register(BoardAtlas());

    Object& cam = world.CreateObject("cam");
    cam.SetTag(std::string(Camera::kMainTag));
    cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cam.Add<Camera>();
    camera.orthographicSize = 1.0f;  // sees x -2..2, y -1..1: 64 pixels a unit
    camera.backgroundColor = {0.56f, 0.81f, 0.35f, 1.0f};

    auto sprite = [&](const char* name, glm::vec2 at, Object* parent = nullptr) -> SpriteRenderer& {
        Object& o = world.CreateObject(name, parent);
        o.transform().SetLocalPosition({at, 0.0f});
        auto& r = o.Add<SpriteRenderer>();
        r.sprite = std::string("board/") + name;
        return r;
    };
    auto& panel = sprite("panel", {0.0f, -0.75f});
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {3.5f, 0.4f};
    panel.sortingOrder = 10;
    // Two overlapping coins by depth: the lower one in front.
    for (glm::vec2 at : {glm::vec2(-1.5f, 0.3f), glm::vec2(-1.2f, 0.1f)}) {
        SpriteRenderer& coin = sprite("coin", at);
        coin.sortingLayer = "Items";
        coin.depthByY = true;
    }
    // A greyed leaf.
    sprite("leaf", {-0.3f, 0.3f}).grey = true;
    // A leaf seen only through a round mask, in its own group.
    Object& masked = world.CreateObject("masked");
    masked.transform().SetLocalPosition({0.6f, 0.3f, 0.0f});
    masked.Add<SortingGroup>();
    masked.Add<SpriteMask>().sprite = "board/dot";
    sprite("leaf", {0.0f, 0.0f}, &masked).maskInteraction = MaskInteraction::VisibleInside;
    // Sparks and a trail.
    Object& fx = world.CreateObject("fx");
    fx.transform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    auto& sparks = fx.Add<ParticleSystem>();
    sparks.sprite = "board/dot";
    sparks.SetSeed(3);
    sparks.Settings().size = {0.08f, 0.16f};
    sparks.Settings().speed = {0.4f, 0.9f};
    sparks.Settings().lifetime = FloatRange::Constant(0.8f);
    sparks.Settings().rateOverTime = 40.0f;
    sparks.Settings().radius = 0.1f;
    sparks.Settings().color = {{1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f}};
    sparks.Settings().colorOverLifetime = ColorGradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    sparks.sortingOrder = 20;
    Object& comet = world.CreateObject("comet");
    auto& trail = comet.Add<TrailRenderer>();
    trail.Settings().time = 0.5f;
    trail.Settings().width = 0.12f;
    trail.Settings().minVertexDistance = 0.02f;
    trail.Settings().widthOverTime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    trail.Settings().colorOverTime = ColorGradient::Between({0.5f, 0.85f, 1.0f, 1.0f}, {0.5f, 0.85f, 1.0f, 0.0f});
    trail.sortingOrder = 15;

    for (int i = 0; i < 30; ++i) {
        float t = static_cast<float>(i) / 30.0f;
        comet.transform().SetLocalPosition({0.2f + 1.4f * t, -0.3f + 0.15f * std::sin(t * 6.0f), 0.0f});
        run.Frames(1);
    }
    RenderTarget target({256, 128});
    ASSERT_TRUE(target.Valid());
    render.SetTarget(&target);
    world.SetDrawing(true);
    run.Frames(1);
    world.SetDrawing(false);
    render.SetTarget(nullptr);
    RenderTarget::BindScreen();
    Image frame = target.Read();
    auto path = std::filesystem::path(testing::TempDir()) / "render_scene.png";
    EXPECT_TRUE(SavePng(frame, path));
    std::cout << "frame saved to " << path.string() << "\n";

    // Pixels from the bottom-left, 64 a world unit, the world's origin at (128, 64).
    auto at = [&](float wx, float wy) {
        int x = static_cast<int>(128 + wx * 64);
        int y = static_cast<int>(64 + wy * 64);
        const std::uint8_t* p = frame.Row(frame.height - 1 - y) + x * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(-1.9f, 0.9f), glm::ivec3(143, 207, 89)) << "background";
    glm::ivec3 grey = at(-0.3f, 0.3f);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_EQ(at(0.6f, 0.3f), glm::ivec3(77, 166, 51)) << "the leaf inside its mask";
    EXPECT_EQ(at(0.6f + 0.48f, 0.3f + 0.48f), glm::ivec3(143, 207, 89)) << "the leaf's corner, outside the mask";
    glm::ivec3 front = at(-1.2f, 0.1f);
    EXPECT_GT(front.r, 200) << "the lower coin in front";
    EXPECT_GT(at(0.0f, -0.75f).r, 230) << "the panel";
    // Everything sorted into few calls: one page, broken by the grey look, the mask and the additive sparks.
    EXPECT_LE(render.FrameStats().drawCalls, 8);
    EXPECT_GT(render.FrameStats().quads, 20u);
}

}  // namespace
}  // namespace engine

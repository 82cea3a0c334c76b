/*
 * Builds small interfaces, draws one frame of each into an offscreen target and checks single
 * pixels of the picture read back. The helpers place objects by their offset from the parent's
 * centre, so on the 1140 x 640 canvas an offset (x, y) from the root is pixel (570 + x, 320 + y),
 * with y counted upwards. Ordinary frames run with drawing off; only DrawFrame switches it on, for
 * a single frame. A test skips itself when no offscreen context can be had, but fails when the
 * built atlases or a render target are absent.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/render/offscreen_context.h"
#include "engine/render/png_file.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_atlas.h"
#include "engine/sim_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_render_system.h"

using namespace engine;

namespace {

// Without the variable the folder is relative to the directory the test is started from.
std::filesystem::path Assets() {
    const char* dir = std::getenv("VM_ASSET_DIR");
    return dir ? dir : "assets";
}

// Both anchors sit at the parent's centre, so `size` is the full size and `center` an offset from
// the parent's middle.
Object& Rect(World& w, Object& parent, const char* name, glm::vec2 center, glm::vec2 size) {
    Object& o = w.CreateObject(name, &parent);
    o.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o.transform().SetSizeDelta(size);
    o.transform().SetAnchoredPosition(center);
    return o;
}

// The sprite's name also names the object. The image is returned so that the caller can set
// colour, fill or grey afterwards.
UiImage& Picture(World& w, Object& parent, const char* sprite, glm::vec2 center, glm::vec2 size,
                 ImageType type = ImageType::Simple) {
    auto& img = Rect(w, parent, sprite, center, size).Add<UiImage>();
    img.sprite = SpriteRef(sprite);
    img.type = type;
    return img;
}

Label& Text(World& w, Object& parent, const char* text, glm::vec2 center, glm::vec2 size, const char* family, float em,
            glm::vec4 color) {
    auto& l = Rect(w, parent, "label", center, size).Add<Label>();
    l.text = text;
    l.family = family;
    l.style.size = em;
    l.style.color = color;
    l.style.horizontal = HorizontalAlign::Centre;
    l.style.vertical = VerticalAlign::Middle;
    // Text too wide for its box gets smaller instead of spilling over, so a caption stays where
    // the pixel checks look for it.
    l.style.shrinkToFit = true;
    return l;
}

// Draws the next frame of `run` into a picture of the design size and reads it back; none when no render target
// can be made.
std::optional<engine::Image> DrawFrame(SimRun& run) {
    // The target lives on this function's stack while the render system holds a plain pointer to
    // it, so the pointer has to be cleared before returning.
    RenderTarget target({1140, 640});
    if (!target.Valid()) return std::nullopt;
    World& w = run.world;
    auto& render = w.GetSystem<RenderSystem>();
    render.SetTarget(&target);
    w.SetDrawing(true);
    // This is a full step of the world, so every call also moves the simulation on by one frame.
    run.Frames(1);
    w.SetDrawing(false);
    render.SetTarget(nullptr);
    RenderTarget::BindScreen();
    // The screen is bound again by now; the pixels come from the target itself.
    return target.Read();
}

}  // namespace

// Draws a small interface through the real passes and keeps the frame: a nine-sliced panel, a ribbon title, a
// button, fills and labels in four scripts. Look at the picture: it is the check that matters most.
TEST(UiDrawing, PanelButtonsFillsAndLabelsInFourScripts) {
    std::string why;
    if (!OffscreenContext::Shared(&why)) GTEST_SKIP() << why;
    SimRun run;
    World& w = run.world;
    // Of the whole host only the asset folder is filled in.
    w.SetHost({nullptr, nullptr, nullptr, nullptr, nullptr, {}, Assets(), 0});
    auto atlas = SpriteAtlas::Load(Assets() / "SpriteAtlas/2x/ui.json");
    ASSERT_TRUE(atlas) << "built assets are needed";
    w.GetSystem<RenderSystem>().Atlases().Register(atlas);
    w.GetSystem<UiRenderSystem>();
    w.input().SetScreenSize({1140, 640});

    Object& root = w.CreateObject("Canvas");
    root.Add<Canvas>();
    // Covers the whole canvas and has no sprite, so it shows as a flat colour that can be compared
    // exactly.
    auto& backdrop = Rect(w, root, "backdrop", {0, 0}, {1140, 640}).Add<UiImage>();
    backdrop.color = {0.56f, 0.81f, 0.35f, 1};
    Picture(w, root, "ui/panel", {0, -10}, {620, 440}, ImageType::Sliced);
    Picture(w, root, "ui/ribbon", {0, 205}, {420, 84}, ImageType::Sliced);
    const glm::vec4 cream(1, 0.98f, 0.94f, 1), brown(0.36f, 0.2f, 0.13f, 1);
    auto& title = Text(w, root, "Level Up!", {0, 212}, {360, 60}, "display", 44, cream);
    title.style.outlineWidth = 3;
    title.style.outlineColor = brown;
    Text(w, root, "Fill orders to restore Vellamoor", {0, 120}, {520, 40}, "sentence", 26, brown);
    Text(w, root, "مرحبا بكم في فيلامور", {0, 70}, {520, 44}, "sentence", 30, brown);
    Text(w, root, "ভেলামুরে স্বাগতম", {0, 20}, {520, 44}, "sentence", 30, brown);
    Text(w, root, "वेलामूर में आपका स्वागत है", {0, -30}, {520, 44}, "sentence", 30, brown);
    Picture(w, root, "ui/progress_frame", {0, -90}, {400, 36}, ImageType::Sliced);
    // Four units smaller than its frame on each side: 392 x 28 inside 400 x 36.
    auto& fill = Picture(w, root, "ui/progress_fill", {0, -90}, {392, 28}, ImageType::Filled);
    fill.fillAmount = 0.6f;
    auto& clock = Picture(w, root, "ui/icons/clock", {230, -90}, {56, 56}, ImageType::Filled);
    clock.fillMethod = FillMethod::Radial360;
    // 0.7 of a full turn, which is 252 degrees.
    clock.fillAmount = 0.7f;
    Picture(w, root, "ui/button_green", {-110, -170}, {180, 72}, ImageType::Sliced);
    auto& grey = Picture(w, root, "ui/button_gold", {110, -170}, {180, 72}, ImageType::Sliced);
    grey.grey = true;
    auto& ok = Text(w, root, "Collect", {-110, -166}, {160, 56}, "display", 32, cream);
    ok.style.outlineWidth = 2.5f;
    ok.style.outlineColor = brown;
    Text(w, root, "Later", {110, -166}, {160, 56}, "display", 32, cream).style.outlineWidth = 2.5f;
    run.Frames(2);

    const std::optional<engine::Image> drawn = DrawFrame(run);
    ASSERT_TRUE(drawn) << "no render target";
    const engine::Image& frame = *drawn;
    // Set the variable to keep the picture at a path of your choice; otherwise it goes to the
    // test's temporary folder.
    const char* keep = std::getenv("VM_UI_SHOT");
    const auto path = keep ? std::filesystem::path(keep) : std::filesystem::path(testing::TempDir()) / "ui_draw.png";
    EXPECT_TRUE(SavePng(frame, path));
    std::cout << "frame saved to " << path.string() << "\n";

    // Takes y from the bottom like the canvas, while the image's rows run from the top, hence the
    // flip. A pixel is four bytes, of which the first three are compared.
    auto at = [&](int x, int y) {
        const std::uint8_t* p = frame.Row(frame.height - 1 - y) + x * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // The backdrop's colour times 255, rounded: 0.56 gives 143, 0.81 gives 207 and 0.35 gives 89.
    EXPECT_EQ(at(20, 20), glm::ivec3(143, 207, 89)) << "the backdrop";
    // The panel starts at x 260 and the label boxes at 310, so x 290 meets bare panel.
    const glm::ivec3 panel = at(570 - 280, 320);
    EXPECT_GT(panel.r, 220) << "cream panel";
    EXPECT_GT(panel.g, 200);
    // Pixel (740, 130) is on the lower right of the gold button, close to the bottom edge of its
    // label's box and so clear of the letters. Gold would have far more red than blue; after
    // greying, red and green must nearly agree.
    const glm::ivec3 greyed = at(570 + 110 + 60, 320 - 170 - 20);
    EXPECT_NEAR(greyed.r, greyed.g, 12) << "the grey look";
    // Eight pictures, counting the backdrop, and seven labels. Adding anything to the scene
    // changes this number.
    EXPECT_EQ(w.GetSystem<UiRenderSystem>().DrawnGraphics(), 15);
}

// Cards in a row, each a panel with an item and a caption on it, in the open and inside a clip: each kind of picture
// takes one draw of its clip however many cards there are, every picture still shows over its own panel, and what
// the clip cuts away is not drawn.
TEST(UiDrawing, CardsOfPanelIconAndCaptionTakeADrawForEachKind) {
    std::string why;
    if (!OffscreenContext::Shared(&why)) GTEST_SKIP() << why;
    SimRun run;
    World& w = run.world;
    w.SetHost({nullptr, nullptr, nullptr, nullptr, nullptr, {}, Assets(), 0});
    for (const char* tag : {"ui", "items"}) {
        auto atlas = SpriteAtlas::Load(Assets() / "SpriteAtlas/2x" / (std::string(tag) + ".json"));
        ASSERT_TRUE(atlas) << "built assets are needed";
        w.GetSystem<RenderSystem>().Atlases().Register(atlas);
    }
    w.GetSystem<UiRenderSystem>();
    w.input().SetScreenSize({1140, 640});
    Object& root = w.CreateObject("Canvas");
    root.Add<Canvas>();
    const glm::vec4 red(0.9f, 0.05f, 0.05f, 1);
    // The colours are chosen for the pixel checks: a blue panel, a red caption, and an icon that
    // is told apart by not being the panel's blue. The caption's centre lies 50 below the card's
    // and the icon's 20 above it.
    auto card = [&](Object& parent, float x, float y) {
        auto& panel = Picture(w, parent, "ui/panel", {x, y}, {120, 150}, ImageType::Sliced);
        panel.color = {0.1f, 0.1f, 0.9f, 1};
        Picture(w, parent, "items/basic/cotton_3", {x, y + 20}, {80, 80});
        Text(w, parent, "Cotton", {x, y - 50}, {110, 36}, "sentence", 26, red);
    };
    // Card centres fall at pixels x 90, 250 and so on up to 1050, all at y 470. The cards are 120
    // wide, so 40 stays free between neighbours.
    for (int i = 0; i < 7; ++i) card(root, -480.0f + 160.0f * static_cast<float>(i), 150.0f);
    // The view covers x 110 to 710 and y 70 to 270, and its cards are centred at x 250, 410, 570
    // and 730. The last one spans 670 to 790, so the clip cuts it at 710.
    Object& view = Rect(w, root, "view", {-160, -150}, {600, 200});
    view.Add<RectMask2D>();
    for (int i = 0; i < 4; ++i) card(view, -160.0f + 160.0f * static_cast<float>(i), 0.0f);  // the last one is cut
    run.Frames(2);

    const std::optional<engine::Image> drawn = DrawFrame(run);
    ASSERT_TRUE(drawn) << "no render target";
    const engine::Image& frame = *drawn;
    auto& render = w.GetSystem<RenderSystem>();
    // Eleven cards hold 33 pictures. Panels, icons and captions each get one draw in the open and
    // one in the clip: 3 x 2 = 6. Drawing card by card would need far more.
    EXPECT_LE(render.FrameStats().drawCalls, 6) << "three kinds of picture, in the open and in the clip";

    auto at = [&](int x, int y) {
        const std::uint8_t* p = frame.Row(frame.height - 1 - y) + x * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // Looks through a window of 81 x 25 pixels around the caption's centre, because where exactly
    // a letter leaves ink depends on the font.
    auto captionShows = [&](int cx, int cy) {  // some red of the caption over the blue panel
        for (int y = cy - 12; y <= cy + 12; ++y)
            for (int x = cx - 40; x <= cx + 40; ++x)
                if (const glm::ivec3 c = at(x, y); c.r > 150 && c.b < 100) return true;
        return false;
    };
    // Caption centres of the first and last card in the open and of the first card in the clip:
    // 470 - 50 = 420 and 170 - 50 = 120.
    for (const auto& [x, y] : {std::pair{90, 420}, std::pair{1050, 420}, std::pair{250, 120}}) {
        EXPECT_TRUE(captionShows(x, y + 0)) << "the caption over the panel at " << x;
        const glm::ivec3 icon = at(x, y + 70);
        EXPECT_FALSE(icon.b > 150 && icon.r < 100) << "the icon over the panel at " << x;
        // This point is level with the card's centre and still within the icon's 80 x 80 box, near
        // its left edge. The check therefore needs a sprite that is transparent there.
        EXPECT_GT(at(x - 35, y + 50).b, 150) << "the panel at " << x;
    }
    EXPECT_GT(at(690, 170).b, 150) << "the part of the last card inside the clip";
    // x 750 is inside the last card but beyond the clip's edge at 710. With no backdrop in this
    // scene, an untouched pixel reads as zero.
    EXPECT_EQ(at(750, 170), glm::ivec3(0)) << "the part that the clip cuts away";
}

// Screen canvases of one sorting order draw in the tree's order, whatever order they were switched on in, and
// follow the tree when it is reordered.
TEST(UiDrawing, CanvasesOfOneOrderDrawInTheTreesOrder) {
    std::string why;
    if (!OffscreenContext::Shared(&why)) GTEST_SKIP() << why;
    SimRun run;
    World& w = run.world;
    w.GetSystem<UiRenderSystem>();
    w.input().SetScreenSize({1140, 640});
    // The object is switched off before it gets its canvas, so the order of the later SetActive
    // calls alone decides which canvas comes on first.
    auto layer = [&](const char* name, glm::vec4 color) -> Object& {
        Object& o = w.CreateObject(name);
        o.SetActive(false);
        o.Add<Canvas>();
        Rect(w, o, "fill", {0, 0}, {400, 400}).Add<UiImage>().color = color;
        return o;
    };
    Object& red = layer("red", {1, 0, 0, 1});
    Object& green = layer("green", {0, 1, 0, 1});
    // The reverse of the tree's order, in which red comes before green. If the order of switching
    // on counted, red would end up on top.
    green.SetActive(true);
    red.SetActive(true);
    run.Frames(1);
    // Draws a new frame on each call and returns the pixel at the canvas's centre, which both
    // squares cover. Without a render target it gives -1, which matches no colour, so the check
    // fails instead of passing unnoticed.
    auto middle = [&] {
        const std::optional<engine::Image> frame = DrawFrame(run);
        if (!frame) return glm::ivec3(-1);
        const std::uint8_t* p = frame->Row(frame->height - 1 - 320) + 570 * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(middle(), glm::ivec3(0, 255, 0)) << "the later canvas in the tree on top";
    // Green becomes the first root object, which leaves red later in the tree and so drawn over
    // it. Neither canvas is switched off and on again in between.
    green.SetSiblingIndex(0);
    EXPECT_EQ(middle(), glm::ivec3(255, 0, 0)) << "after the tree is reordered";
}

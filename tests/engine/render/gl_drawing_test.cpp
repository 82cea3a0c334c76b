// Draws into a render target through a real GLES 3 context (the offscreen video driver) and reads pixels back.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/png_file.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{64, 64};

struct Rgba {
    int r, g, b, a;
};

class GlDrawing : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_NE(OffscreenContext::Shared(&error), nullptr) << "no GLES 3 context: " << error;
        target_ = std::make_unique<RenderTarget>(kSize);
        ASSERT_TRUE(target_->Valid());
        batch_ = std::make_unique<SpriteBatch>();
        target_->Bind();
        batch_->Begin(kSize, SpriteBatch::PixelProjection(kSize));
        batch_->Clear({1.0f, 1.0f, 1.0f, 1.0f});
    }
    void TearDown() override {
        batch_.reset();
        target_.reset();
        RenderTarget::BindScreen();
    }
    Image Finish() {
        batch_->End();
        return target_->Read();
    }
    static Quad Rect(float x0, float y0, float x1, float y1, glm::vec4 color = glm::vec4(1.0f)) {
        return MakeQuad({}, {{x0, y0}, {x1, y1}}, {}, {.color = PackPremultiplied(color)});
    }
    // x from the left, y from the bottom, as the batch counts.
    static Rgba At(const Image& image, int x, int y) {
        const std::uint8_t* p = image.Row(image.height - 1 - y) + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<SpriteBatch> batch_;
};

TEST_F(GlDrawing, FilteredEdgesOfAPictureHaveNoDarkFringe) {
    // Opaque red beside a fully transparent black texel, as a PNG stores them: straight alpha, no bleed.
    Image straight(2, 1);
    straight.pixels = {255, 0, 0, 255, 0, 0, 0, 0};
    auto path = std::filesystem::path(testing::TempDir()) / "fringe.png";
    ASSERT_TRUE(SavePng(straight, path));
    auto texture = Texture::Load(path, {.mipmaps = false, .smooth = true});
    ASSERT_TRUE(texture);
    batch_->Draw(Rect(0, 0, 64, 64), texture.get());
    Image out = Finish();
    bool blended = false;
    for (int x = 0; x < 64; ++x) {
        Rgba p = At(out, x, 32);
        EXPECT_GE(p.r, 250) << "dark fringe at x " << x;
        if (p.g > 40 && p.g < 215) blended = true;
    }
    EXPECT_TRUE(blended) << "the edge was not filtered at all";
}

TEST_F(GlDrawing, MipmapsKeepAMinifiedPatternFromShimmering) {
    Image checker(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t v = ((x + y) % 2) ? 255 : 0;
            std::uint8_t* p = checker.Row(y) + x * 4;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    auto texture = Texture::FromImage(std::move(checker));
    batch_->Draw(Rect(0, 0, 32, 32), texture.get());
    Image out = Finish();
    for (int y = 2; y < 30; y += 5)
        for (int x = 2; x < 30; x += 5) EXPECT_NEAR(At(out, x, y).g, 128, 16) << x << "," << y;
}

TEST_F(GlDrawing, GreyLookAndAdditiveLight) {
    batch_->Draw(Rect(0, 0, 32, 64, {1.0f, 0.0f, 0.0f, 1.0f}), nullptr, Material::Grey);
    batch_->Draw(Rect(32, 0, 64, 64, {0.0f, 0.5f, 0.0f, 1.0f}), nullptr);
    batch_->Draw(Rect(32, 0, 64, 64, {0.5f, 0.0f, 0.0f, 1.0f}), nullptr, Material::Additive);
    Image out = Finish();
    Rgba grey = At(out, 16, 32);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.r, 76, 2);  // the luminance of pure red
    Rgba sum = At(out, 48, 32);
    EXPECT_NEAR(sum.r, 128, 2);
    EXPECT_NEAR(sum.g, 128, 2);
    EXPECT_EQ(sum.b, 0);
}

TEST_F(GlDrawing, MasksHideWhatTheyShouldPerScope) {
    DrawList list;
    auto quad = [&](float x0, float y0, float x1, float y1, glm::vec4 c = glm::vec4(1.0f)) {
        size_t first = list.Quads().size();
        list.Quads().push_back(Rect(x0, y0, x1, y1, c));
        return first;
    };
    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    // At the top: a mask over the left half, red everywhere but only inside it.
    list.AddMask(nullptr, 0.1f, quad(0, 0, 32, 64));
    list.Add({0, 0}, {.mask = MaskInteraction::VisibleInside}, quad(0, 0, 64, 64, red));
    // A group drawn after it, with its own mask over the bottom half: blue only outside that one.
    list.OpenGroup({0, 1});
    list.AddMask(nullptr, 0.1f, quad(0, 0, 64, 32));
    list.Add({0, 0}, {.mask = MaskInteraction::VisibleOutside}, quad(0, 0, 64, 64, blue));
    list.CloseGroup();
    // Back at the top after the group: green in a band, inside the top's mask again.
    list.Add({0, 2}, {.mask = MaskInteraction::VisibleInside}, quad(0, 40, 64, 48, green));
    // A mask whose alpha stays under its cut-off covers nothing.
    list.OpenGroup({0, 3});
    list.AddMask(nullptr, 0.9f, quad(0, 0, 64, 64, {1, 1, 1, 0.5f}));
    list.Add({0, 0}, {.mask = MaskInteraction::VisibleInside}, quad(0, 0, 8, 8, green));
    list.CloseGroup();
    list.Sort();
    list.Render(*batch_);
    Image out = Finish();
    auto expect = [&](int x, int y, Rgba want) {
        Rgba got = At(out, x, y);
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
            << "at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
    };
    expect(10, 10, {255, 0, 0, 255});      // red inside the top mask, not blue: the group's mask covers it
    expect(50, 10, {255, 255, 255, 255});  // outside the top mask, inside the group's: nothing
    expect(50, 56, {0, 0, 255, 255});      // blue outside the group's mask
    expect(10, 56, {0, 0, 255, 255});      // blue over red
    expect(10, 44, {0, 255, 0, 255});      // green inside the top mask
    expect(50, 44, {0, 0, 255, 255});      // no green outside it
    expect(4, 4, {255, 0, 0, 255});        // the faint mask hid its member
}

TEST_F(GlDrawing, ClipsNestAndCutTheDrawing) {
    batch_->PushClip({0, 0, 32, 64});
    batch_->PushClip({16, 0, 32, 32});
    batch_->Draw(Rect(0, 0, 64, 64, {0, 0, 0, 1}), nullptr);
    batch_->PopClip();
    batch_->Draw(Rect(0, 48, 64, 64, {0, 0, 0, 1}), nullptr);
    batch_->PopClip();
    Image out = Finish();
    EXPECT_EQ(At(out, 20, 10).r, 0);    // inside both
    EXPECT_EQ(At(out, 8, 10).r, 255);   // outside the inner
    EXPECT_EQ(At(out, 40, 10).r, 255);  // outside the outer
    EXPECT_EQ(At(out, 20, 40).r, 255);  // above the inner
    EXPECT_EQ(At(out, 8, 56).r, 0);     // the outer alone again
    EXPECT_EQ(At(out, 40, 56).r, 255);
}

TEST_F(GlDrawing, OneDrawCallUntilTextureOrMaterialChanges) {
    auto a = Texture::FromImage(Image(2, 2));
    auto b = Texture::FromImage(Image(2, 2));
    std::vector<Quad> many(500, Rect(0, 0, 4, 4));
    batch_->Draw(many, a.get());
    batch_->Draw(many, a.get());
    batch_->Flush();
    EXPECT_EQ(batch_->Stats().drawCalls, 1);
    EXPECT_EQ(batch_->Stats().quads, 1000u);
    for (int i = 0; i < 10; ++i) batch_->Draw(many[0], (i % 2) ? a.get() : b.get());
    batch_->Draw(many[0], b.get(), Material::Grey);
    batch_->Flush();
    EXPECT_EQ(batch_->Stats().drawCalls, 12);
    // More quads than one call holds are split.
    std::vector<Quad> lots(SpriteBatch::kMaxQuadsPerCall + 1, Rect(0, 0, 1, 1));
    batch_->Draw(lots, b.get(), Material::Grey);
    batch_->Flush();
    EXPECT_EQ(batch_->Stats().drawCalls, 14);
}

}  // namespace
}  // namespace engine

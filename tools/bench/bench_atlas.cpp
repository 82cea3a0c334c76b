/*
 * Paints a grid of soft-edged discs, each in its own hue, into one image, then wraps it in an
 * atlas with one sprite a cell. Painting and registration both count cells row by row, so sprite i
 * shows the i-th hue.
 */
#include "bench_atlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture.h"

namespace bench {

std::shared_ptr<engine::SpriteAtlas> MakeBenchAtlas() {
    const int side = kAtlasCells * kAtlasCellPixels;
    engine::Image page(side, side);
    for (int cy = 0; cy < kAtlasCells; ++cy)
        for (int cx = 0; cx < kAtlasCells; ++cx) {
            float hue = static_cast<float>(cy * kAtlasCells + cx) / kAtlasSprites;
            // Three cosines about a third of a turn apart make the hue: cell 0 gets roughly 1.0,
            // 0.26, 0.23, a red.
            float r = 0.5f + 0.5f * std::cos(6.283f * hue);
            float g = 0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f));
            float b = 0.5f + 0.5f * std::cos(6.283f * (hue - 0.66f));
            for (int y = 0; y < kAtlasCellPixels; ++y)
                for (int x = 0; x < kAtlasCellPixels; ++x) {
                    float dx = (x + 0.5f) / kAtlasCellPixels - 0.5f;
                    float dy = (y + 0.5f) / kAtlasCellPixels - 0.5f;
                    // The disc's radius is 0.45 of a cell, 57.6 pixels, with a ramp one pixel
                    // wide: 57.1 pixels from the centre gives 0.5. The clear rim keeps
                    // neighbouring cells apart when filtered.
                    float a = std::clamp((0.45f - std::hypot(dx, dy)) * kAtlasCellPixels, 0.0f, 1.0f);
                    std::uint8_t* p = page.Row(cy * kAtlasCellPixels + y) + (cx * kAtlasCellPixels + x) * 4;
                    p[0] = static_cast<std::uint8_t>(r * a * 255.0f);
                    p[1] = static_cast<std::uint8_t>(g * a * 255.0f);
                    p[2] = static_cast<std::uint8_t>(b * a * 255.0f);
                    p[3] = static_cast<std::uint8_t>(a * 255.0f);
                }
        }
    auto atlas = std::make_shared<engine::SpriteAtlas>("bench", "2x", 1.0f);
    int index = atlas->AddPage(engine::Texture::FromImage(std::move(page)));
    // Sprite 6 lies in column 2, row 1, at pixel (256, 128).
    for (int i = 0; i < kAtlasSprites; ++i)
        atlas->AddSprite(std::to_string(i), index,
                         {(i % kAtlasCells) * kAtlasCellPixels, (i / kAtlasCells) * kAtlasCellPixels, kAtlasCellPixels,
                          kAtlasCellPixels},
                         {0.5f, 0.5f}, {}, {kSpriteUnits, kSpriteUnits});
    return atlas;
}

}  // namespace bench

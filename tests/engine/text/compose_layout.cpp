/*
 * Blends the quads of a layout over an RGBA image in list order, so later quads cover earlier
 * ones. A caller makes an opaque backdrop with Canvas, passes it to ComposeLayout, which changes
 * it in place, and may then save it with WritePng. The glyph cache must be the one the layout was
 * made with, since each quad holds only a page number and a uv rectangle into that page.
 */
#include "engine/text/compose_layout.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace text_test {

void ComposeLayout(const engine::TextLayout& layout, const engine::GlyphCache& glyphs, float pixelsPerUnit,
                   glm::vec2 origin, engine::Image& target) {
    const float pageSize = static_cast<float>(glyphs.PageSize());
    for (const engine::GlyphQuad& quad : layout.quads) {
        const engine::Image& page = glyphs.Page(quad.page);
        // Quads are pixel-sized and pixel-aligned, so each texel falls on one pixel.
        const int left = static_cast<int>(std::lround(origin.x + quad.rect.x * pixelsPerUnit));
        const int top = static_cast<int>(std::lround(origin.y + quad.rect.y * pixelsPerUnit));
        const int u = static_cast<int>(std::lround(quad.uv.x * pageSize));
        const int v = static_cast<int>(std::lround(quad.uv.y * pageSize));
        // The copied size comes from the uv rectangle, not from quad.rect, so texels are never
        // scaled.
        const int width = static_cast<int>(std::lround(quad.uv.width * pageSize));
        const int height = static_cast<int>(std::lround(quad.uv.height * pageSize));
        for (int y = 0; y < height; ++y) {
            // Clipping covers the target alone; the uv rectangle must lie within its page.
            if (top + y < 0 || top + y >= target.height) continue;
            const std::uint8_t* in = page.Row(v + y) + static_cast<ptrdiff_t>(u) * 4;
            std::uint8_t* out = target.Row(top + y);
            for (int x = 0; x < width; ++x) {
                if (left + x < 0 || left + x >= target.width) continue;
                // Only the texel's alpha is read: 128 under a colour alpha of 0.5 gives a coverage
                // of about 0.25.
                const float coverage = in[x * 4 + 3] / 255.0f * quad.color.a;
                std::uint8_t* pixel = out + static_cast<ptrdiff_t>(left + x) * 4;
                for (int c = 0; c < 3; ++c) {
                    const float blended = quad.color[c] * 255.0f * coverage + pixel[c] * (1 - coverage);
                    pixel[c] = static_cast<std::uint8_t>(std::clamp(std::lround(blended), 0L, 255L));
                }
                const float alpha = 255.0f * coverage + pixel[3] * (1 - coverage);
                pixel[3] = static_cast<std::uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
            }
        }
    }
    ++target.version;
}

engine::Image Canvas(int width, int height, glm::vec4 color) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.Row(y);
        for (int x = 0; x < width; ++x) {
            // Components must lie in 0 to 1, as nothing clamps them here: 0.94 is stored as 240.
            for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<std::uint8_t>(std::lround(color[c] * 255));
            row[x * 4 + 3] = 255;
        }
    }
    return image;
}

bool WritePng(const engine::Image& image, const std::string& path) {
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

}  // namespace text_test

#include "engine/text/glyph_cache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFixed26_6 = 64.0f;
// Clear pixels between glyphs, so that filtering at a quad's edge never picks up a neighbour.
constexpr int kPadding = 1;
// A glyph goes on a shelf at most this much taller than itself, so that short glyphs do not waste tall rows.
constexpr float kShelfSlack = 1.25f;

std::int32_t ToFixed(float pixels) {
    return static_cast<std::int32_t>(std::lround(pixels * kFixed26_6));
}

}  // namespace

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::uint64_t>{}(key.font);
    for (std::uint64_t part : {std::uint64_t{key.glyph}, std::uint64_t(std::uint32_t(key.size)),
                               std::uint64_t(std::uint32_t(key.outline))}) {
        h ^= std::hash<std::uint64_t>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

GlyphCache::GlyphCache(int size, int max) : pageSize(std::max(size, 16)), maxPages(std::max(max, 1)) {}

const CachedGlyph& GlyphCache::Get(const Font& font, std::uint32_t glyph, float pixelSize, float outlinePixels) {
    const Key key{font.Id(), glyph, ToFixed(pixelSize), ToFixed(std::max(outlinePixels, 0.0f))};
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    CachedGlyph where;
    // A glyph larger than a page could never be placed; such sizes are not drawn at all.
    if (pixelSize > 0 && pixelSize + 2 * outlinePixels < static_cast<float>(pageSize)) {
        const GlyphBitmap bitmap = font.Rasterize(glyph, key.size / kFixed26_6, key.outline / kFixed26_6);
        if (bitmap.width > 0 && Place(bitmap.width, bitmap.height, where)) {
            where.left = bitmap.left;
            where.top = bitmap.top;
            Copy(bitmap, where);
        }
    }
    // Glyphs that could not be placed are remembered as blank too, so a full cache does not draw them each frame.
    return glyphs.emplace(key, where).first->second;
}

bool GlyphCache::Place(int width, int height, CachedGlyph& where) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (w + kPadding > pageSize || h + kPadding > pageSize) {
        spdlog::warn("glyph of {}x{} pixels is larger than a glyph page", width, height);
        return false;
    }
    auto put = [&](int pageIndex, Shelf& shelf) {
        where.page = pageIndex;
        where.x = shelf.used + kPadding;
        where.y = shelf.y + kPadding;
        where.width = width;
        where.height = height;
        shelf.used += w;
    };
    for (size_t p = 0; p < pages.size(); ++p) {
        Sheet& page = pages[p];
        for (Shelf& shelf : page.shelves) {
            if (h <= shelf.height && static_cast<float>(shelf.height) <= static_cast<float>(h) * kShelfSlack &&
                shelf.used + w + kPadding <= pageSize) {
                put(static_cast<int>(p), shelf);
                return true;
            }
        }
        const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (top + h + kPadding <= pageSize) {
            page.shelves.push_back({top, h, 0});
            put(static_cast<int>(p), page.shelves.back());
            return true;
        }
    }
    if (static_cast<int>(pages.size()) >= maxPages) {
        if (!full) spdlog::warn("all {} glyph pages are full: new glyphs are not drawn", maxPages);
        full = true;
        return false;
    }
    pages.push_back({Image(pageSize, pageSize), {{0, h, 0}}});
    put(static_cast<int>(pages.size()) - 1, pages.back().shelves.back());
    return true;
}

void GlyphCache::Copy(const GlyphBitmap& bitmap, const CachedGlyph& where) {
    Image& image = pages[static_cast<size_t>(where.page)].image;
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* out = image.Row(where.y + y) + static_cast<ptrdiff_t>(where.x) * 4;
        const std::uint8_t* in = bitmap.coverage.data() + static_cast<ptrdiff_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x) {
            std::fill_n(out + x * 4, 4, in[x]);  // white, premultiplied
        }
    }
    ++image.version;
}

}  // namespace engine

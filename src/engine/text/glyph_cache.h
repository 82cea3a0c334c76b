#pragma once
// Glyphs drawn once at the pixel size they are shown at and kept in square pages of white, premultiplied RGBA for
// the renderer to upload (it watches each page's `version`). Outline shapes are kept apart from the plain glyphs.
// Nothing is ever evicted: when the page limit is reached, new glyphs are not drawn and the log says so once.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/font.h"

namespace engine {

// Where a glyph lies on its page, in pixels, and where it sits against the pen: `left` pixels right of it and `top`
// pixels above the baseline. `page` is -1 for a glyph with nothing to draw.
struct CachedGlyph {
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

class GlyphCache {
public:
    // One page holds the text of a screen, so that its labels draw as one texture.
    static constexpr int kDefaultPageSize = 2048;
    static constexpr int kDefaultMaxPages = 2;

    explicit GlyphCache(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);

    // `outlinePixels` 0 is the plain glyph.
    const CachedGlyph& Get(const Font& font, std::uint32_t glyph, float pixelSize, float outlinePixels);

    int PageSize() const { return pageSize; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    const Image& Page(int index) const { return pages[static_cast<size_t>(index)].image; }
    bool Full() const { return full; }

private:
    struct Key {
        std::uint64_t font;
        std::uint32_t glyph;
        std::int32_t size;     // pixels in 26.6 fixed point
        std::int32_t outline;  // pixels in 26.6 fixed point
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    // Pages are filled shelf by shelf: rows of glyphs of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Sheet {
        Image image;
        std::vector<Shelf> shelves;
    };

    bool Place(int width, int height, CachedGlyph& where);
    void Copy(const GlyphBitmap& bitmap, const CachedGlyph& where);

    int pageSize;
    int maxPages;
    bool full = false;
    std::deque<Sheet> pages;
    std::unordered_map<Key, CachedGlyph, KeyHash> glyphs;
};

}  // namespace engine

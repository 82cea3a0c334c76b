/*
 * Prepares sprite pixels for texture filtering, which mixes neighbouring pixels.
 * BleedColourIntoTransparent works inside one image, spreading colour outward from the visible
 * pixels ring by ring and leaving alpha alone. BlitExtruded then suits the outer border: it copies
 * a sprite onto a page and repeats its edge into the padding. Bleeding has to come first if the
 * repeated edge pixels are to carry the spread colour.
 */
#include "atlas/pixel_edges.h"

#include <algorithm>
#include <cstring>

namespace assets {

void BleedColourIntoTransparent(RgbaImage& image) {
    const int w = image.width;
    const int h = image.height;
    std::vector<bool> coloured(static_cast<std::size_t>(w) * h);
    std::vector<int> frontier;
    for (int i = 0; i < w * h; ++i) {
        coloured[i] = image.pixels[static_cast<std::size_t>(i) * 4 + 3] != 0;
    }
    // Grows the coloured region one ring at a time; each new pixel averages the ring before it.
    auto isNextRing = [&](int x, int y) {
        if (coloured[static_cast<std::size_t>(y) * w + x]) {
            return false;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && coloured[static_cast<std::size_t>(ny) * w + nx]) {
                    return true;
                }
            }
        }
        return false;
    };
    // The first ring needs a scan of the whole image; later rings are found from the ring before
    // them. A fully transparent or fully opaque image gives an empty ring and stays unchanged.
    std::vector<int> ring;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (isNextRing(x, y)) {
                ring.push_back(y * w + x);
            }
        }
    }
    std::vector<int> nextRing;
    while (!ring.empty()) {
        for (const int index : ring) {
            const int x = index % w;
            const int y = index / w;
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !coloured[static_cast<std::size_t>(ny) * w + nx]) {
                        continue;
                    }
                    const std::uint8_t* n = image.At(nx, ny);
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += n[c];
                    }
                    ++count;
                }
            }
            std::uint8_t* p = image.At(x, y);
            for (int c = 0; c < 3; ++c) {
                // Adding half the count rounds to nearest: a sum of 21 over 2 neighbours gives (21
                // + 1) / 2 = 11. The count is at least 1, because a ring pixel touches a coloured
                // one.
                p[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
        // Marked only after the whole ring is computed, so pixels of one ring never feed each
        // other and their order does not affect the result.
        for (const int index : ring) {
            coloured[index] = true;
        }
        nextRing.clear();
        for (const int index : ring) {
            const int x = index % w;
            const int y = index / w;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && !coloured[static_cast<std::size_t>(ny) * w + nx]) {
                        nextRing.push_back(ny * w + nx);
                    }
                }
            }
        }
        // A pixel beside several ring pixels was pushed once for each; unique drops only adjacent
        // repeats, hence the sort.
        std::sort(nextRing.begin(), nextRing.end());
        nextRing.erase(std::unique(nextRing.begin(), nextRing.end()), nextRing.end());
        ring.swap(nextRing);
    }
}

// At does not check bounds, so the page must reach `extrude` pixels beyond the sprite on all
// sides. The sprite must be at least 1 x 1, or clamp gets an upper bound below its lower one.
void BlitExtruded(const RgbaImage& sprite, RgbaImage& page, int x, int y, int extrude) {
    for (int dy = -extrude; dy < sprite.height + extrude; ++dy) {
        // Positions outside the sprite map to its nearest row: with height 10 and extrude 2, rows
        // -2 and -1 read row 0, and rows 10 and 11 read row 9.
        const int sy = std::clamp(dy, 0, sprite.height - 1);
        for (int dx = -extrude; dx < sprite.width + extrude; ++dx) {
            const int sx = std::clamp(dx, 0, sprite.width - 1);
            std::memcpy(page.At(x + dx, y + dy), sprite.At(sx, sy), 4);
        }
    }
}

}  // namespace assets

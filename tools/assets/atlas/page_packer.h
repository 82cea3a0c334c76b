#pragma once

#include <vector>

namespace assets {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Where one box went: its page and its top-left corner on that page.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PagePacking {
    std::vector<PixelSize> pages;
    std::vector<Placement> placements;  // one per box, in the order given
};

// Packs the boxes into as few pages of at most maxSide x maxSide as it can. A page that holds everything left is
// cut down to the boxes it holds, its sides a multiple of 4 but not a power of two; the pages before it are full
// size. Every box must fit on a page.
PagePacking PackIntoPages(const std::vector<PixelSize>& boxes, int maxSide);

}  // namespace assets

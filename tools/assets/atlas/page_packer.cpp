#include "atlas/page_packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace assets {
namespace {

// Widths tried for the last page go up in this step; its sides are cut down to a multiple of the second.
constexpr int kPageSideStep = 16;
constexpr int kPageSideMultiple = 4;

// Packs the given boxes into one page of the given size; returns the rects with their was_packed flags.
std::vector<stbrp_rect> PackOnePage(const std::vector<PixelSize>& boxes, const std::vector<int>& which, PixelSize page,
                                    int heuristic = STBRP_HEURISTIC_Skyline_default) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(page.width));
    stbrp_context context;
    stbrp_init_target(&context, page.width, page.height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, heuristic);
    std::vector<stbrp_rect> rects;
    rects.reserve(which.size());
    for (const int index : which) {
        stbrp_rect rect{};
        rect.id = index;
        rect.w = boxes[index].width;
        rect.h = boxes[index].height;
        rects.push_back(rect);
    }
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    return rects;
}

bool AllPacked(const std::vector<stbrp_rect>& rects) {
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) {
            return false;
        }
    }
    return true;
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// The page that holds every box left with the fewest pixels, or none when they do not all fit on a full page.
// Each width from the widest box up to the full side is tried on a page of full height, placing by the lowest and
// by the best-fitting spot, and the page is then cut
// down to what its boxes cover: pages need not be powers of two, and a last page of the next power up would
// otherwise be up to half empty.
bool PackTightly(const std::vector<PixelSize>& boxes, const std::vector<int>& left, int maxSide,
                 std::vector<stbrp_rect>& bestRects, PixelSize& bestSize) {
    int widest = 0;
    for (const int index : left) {
        widest = std::max(widest, boxes[index].width);
    }
    long bestArea = 0;
    int width = std::min(RoundUp(widest, kPageSideStep), maxSide);
    while (true) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            std::vector<stbrp_rect> rects = PackOnePage(boxes, left, {width, maxSide}, heuristic);
            if (!AllPacked(rects)) continue;
            PixelSize covered{};
            for (const stbrp_rect& rect : rects) {
                covered.width = std::max(covered.width, rect.x + rect.w);
                covered.height = std::max(covered.height, rect.y + rect.h);
            }
            covered = {RoundUp(covered.width, kPageSideMultiple), RoundUp(covered.height, kPageSideMultiple)};
            const long area = static_cast<long>(covered.width) * covered.height;
            if (bestRects.empty() || area < bestArea) {
                bestArea = area;
                bestSize = covered;
                bestRects = std::move(rects);
            }
        }
        if (width == maxSide) {
            return !bestRects.empty();
        }
        width = std::min(width + kPageSideStep, maxSide);
    }
}

}  // namespace

PagePacking PackIntoPages(const std::vector<PixelSize>& boxes, int maxSide) {
    for (const PixelSize& box : boxes) {
        if (box.width > maxSide || box.height > maxSide || box.width <= 0 || box.height <= 0) {
            throw std::invalid_argument("a box does not fit on a page");
        }
    }
    PagePacking packing;
    packing.placements.resize(boxes.size());
    std::vector<int> left(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        left[i] = static_cast<int>(i);
    }
    while (!left.empty()) {
        const int page = static_cast<int>(packing.pages.size());
        std::vector<stbrp_rect> rects;
        PixelSize pageSize{};
        if (!PackTightly(boxes, left, maxSide, rects, pageSize)) {
            // Not all of them fit: fill a full page, and whatever did not fit waits for the next one.
            pageSize = {maxSide, maxSide};
            rects = PackOnePage(boxes, left, pageSize);
        }
        std::vector<int> notPacked;
        for (const stbrp_rect& rect : rects) {
            if (rect.was_packed) {
                packing.placements[rect.id] = {page, rect.x, rect.y};
            } else {
                notPacked.push_back(rect.id);
            }
        }
        if (notPacked.size() == left.size()) {
            throw std::logic_error("a full page took none of the boxes left");
        }
        packing.pages.push_back(pageSize);
        left = std::move(notPacked);
    }
    return packing;
}

}  // namespace assets

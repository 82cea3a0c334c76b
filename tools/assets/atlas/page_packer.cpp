#include "atlas/page_packer.h"

#include <stb_rect_pack.h>

#include <stdexcept>
#include <utility>

namespace assets {
namespace {

// The smallest page tried for the last page; pages grow from it in powers of two.
constexpr int kSmallestPageSide = 64;

// Packs the given boxes into one page of the given size; returns the rects with their was_packed flags.
std::vector<stbrp_rect> PackOnePage(const std::vector<PixelSize>& boxes, const std::vector<int>& which,
                                    PixelSize page) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(page.width));
    stbrp_context context;
    stbrp_init_target(&context, page.width, page.height, nodes.data(), static_cast<int>(nodes.size()));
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

// Candidate sizes for the last page, smallest area first: 64x64, 128x64, 128x128, ... up to maxSide square.
std::vector<PixelSize> CandidatePages(int maxSide) {
    std::vector<PixelSize> sizes;
    for (int side = kSmallestPageSide; side < maxSide; side *= 2) {
        sizes.push_back({side, side});
        if (side * 2 <= maxSide) {
            sizes.push_back({side * 2, side});
        }
    }
    sizes.push_back({maxSide, maxSide});
    return sizes;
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
    const std::vector<PixelSize> candidates = CandidatePages(maxSide);
    while (!left.empty()) {
        const int page = static_cast<int>(packing.pages.size());
        std::vector<stbrp_rect> rects;
        PixelSize pageSize{};
        for (const PixelSize& candidate : candidates) {
            rects = PackOnePage(boxes, left, candidate);
            pageSize = candidate;
            if (AllPacked(rects)) {
                break;
            }
        }
        // The last candidate is the full page: whatever did not fit there waits for the next page.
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

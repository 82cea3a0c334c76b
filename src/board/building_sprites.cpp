/*
 * Picks building site and foundation art by the footprint's longer side, so a 2 × 3 footprint gets
 * the 3 × 3 pictures.
 */
#include "board/building_sprites.h"

#include <algorithm>

namespace {

constexpr int kLargeSite = 3;

}  // namespace

std::string ConstructionSiteSprite(glm::ivec2 extents) {
    return std::max(extents.x, extents.y) >= kLargeSite ? "town/construction/site_3x3" : "town/construction/site_2x2";
}

std::string FoundationSprite(glm::ivec2 extents) {
    return std::max(extents.x, extents.y) >= kLargeSite ? "town/base/base_3x3" : "town/base/base_2x2";
}

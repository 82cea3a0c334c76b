#include "board/building_sprites.h"

#include <algorithm>

#include "core/paths/paths.h"

namespace {

constexpr std::string_view kAtlasFolder = "buildings/";
constexpr int kLargeSite = 3;

}  // namespace

std::string BuildingAtlasSprite(std::string_view resourcePath) {
    std::string name(resourcePath);
    if (resourcePath.starts_with(Paths::SpritePaths::BUILDING_SPRITES))
        name = std::string(kAtlasFolder).append(resourcePath.substr(Paths::SpritePaths::BUILDING_SPRITES.size()));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::string ConstructionSiteSprite(glm::ivec2 extents) {
    return std::max(extents.x, extents.y) >= kLargeSite ? "town/construction/site_3x3" : "town/construction/site_2x2";
}

std::string FoundationSprite(glm::ivec2 extents) {
    return std::max(extents.x, extents.y) >= kLargeSite ? "town/base/base_3x3" : "town/base/base_2x2";
}

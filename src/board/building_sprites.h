#pragma once
// The pictures of buildings in the buildings atlas, from the resource paths the board model names them by.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

// "Sprites/Buildings/Houses/Cosy Cottage" is "buildings/Houses/Cosy_Cottage".
std::string BuildingAtlasSprite(std::string_view resourcePath);
// The building site drawn on a footprint of that size: 2 × 2 or 3 × 3, the nearer for other sizes.
std::string ConstructionSiteSprite(glm::ivec2 extents);
// The foundation a building of that size stands in.
std::string FoundationSprite(glm::ivec2 extents);

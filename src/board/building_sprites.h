#pragma once
// The pictures that go with a building's footprint: its building site and its foundation.
#include <string>

#include <glm/vec2.hpp>

// The building site drawn on a footprint of that size: 2 × 2 or 3 × 3, the nearer for other sizes.
std::string ConstructionSiteSprite(glm::ivec2 extents);
// The foundation a building of that size stands in.
std::string FoundationSprite(glm::ivec2 extents);

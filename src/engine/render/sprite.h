#pragma once
// One picture of a sprite atlas: where it lies on its page, its pivot, its nine-slice borders and its size in the
// drawing's own units (SVG units). 160 of those make one world unit; on an interface canvas one is a design pixel.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/geometry.h"

namespace engine {

class Texture;

struct Sprite {
    static constexpr float kUnitsPerWorldUnit = 160.0f;

    std::string name;                     // path inside its atlas
    std::shared_ptr<const Texture> page;  // shared with the atlas
    glm::ivec2 pixelPosition{0};          // top-left corner on the page
    glm::ivec2 pixelSize{0};
    UvRect uv;
    glm::vec2 pivot{0.5f};  // fraction of the size from the bottom-left
    Edges border;           // nine-slice borders in page pixels
    glm::vec2 size{0.0f};   // SVG units

    glm::vec2 WorldSize() const { return size / kUnitsPerWorldUnit; }
    // The borders in SVG units (divide by kUnitsPerWorldUnit for world units) and in texture coordinates.
    Edges BorderUnits() const;
    Edges BorderUv() const;
};

}  // namespace engine

#pragma once
// Draws the tiles of the tile map on its object: each tile's sprite with its pivot on the cell's bottom corner,
// back rows first. All tiles of one map come from one atlas page, so a map is one batch of quads.
#include "engine/core/colored.h"
#include "engine/render/renderer.h"

namespace engine {

class TilemapRenderer : public Renderer, public Colored {
public:
    glm::vec4 color{1.0f};
    glm::vec4 Color() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }

    bool Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const override;

private:
    mutable bool warned_ = false;
};

}  // namespace engine

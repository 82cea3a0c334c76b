#pragma once
// Draws the tiles of the tile map on its object: each tile's sprite with its pivot on the cell's bottom corner,
// back rows first. All tiles of one map come from one atlas page, so a map is one batch of quads. The tiles' sprites
// and their order are worked out again only when the map or the registered atlases change.
#include <cstdint>
#include <vector>

#include "engine/core/colored.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;
class Tilemap;

class TilemapRenderer : public Renderer, public Colored {
public:
    glm::vec4 color{1.0f};
    glm::vec4 Color() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }

    bool Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const override;

private:
    struct Tile {
        glm::ivec3 cell;
        const Sprite* sprite;
    };
    const std::vector<Tile>& Tiles(const Tilemap& map, AtlasRegistry& atlases) const;

    mutable bool warned_ = false;
    mutable std::vector<Tile> tiles_;  // back rows first
    mutable const Tilemap* tilesOf_ = nullptr;
    mutable std::uint64_t mapVersion_ = 0;
    mutable unsigned atlasVersion_ = 0;
};

}  // namespace engine

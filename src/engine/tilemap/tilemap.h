#pragma once
// A tile map on the isometric grid: which cells hold a tile, and which picture each shows. The board and the town
// land are tile maps; so is each map area. Cells are kept in a map ordered by (z, y, x), so walking the bounds and
// walking the tiles agree: x fastest, then y, then z.
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/tilemap/isometric_grid.h"

namespace engine {

struct CellBounds {
    glm::ivec3 min{0};
    glm::ivec3 size{0};                            // zero when the map holds no tile
    glm::ivec3 Max() const { return min + size; }  // one past the last cell on each axis
    bool Contains(glm::ivec3 c) const {
        return c.x >= min.x && c.y >= min.y && c.z >= min.z && c.x < min.x + size.x && c.y < min.y + size.y &&
               c.z < min.z + size.z;
    }
};

class Tilemap : public Component {
public:
    IsometricGrid grid;

    void SetTile(glm::ivec3 cell, std::string sprite);
    void ClearTile(glm::ivec3 cell);
    void ClearAll();
    bool HasTile(glm::ivec3 cell) const;
    const std::string* TileSprite(glm::ivec3 cell) const;
    size_t TileCount() const { return tiles_.size(); }

    // The smallest box that holds every tile.
    CellBounds Bounds() const;
    // Every position inside the bounds, x fastest, then y, then z; tiled or not.
    void ForEachPositionInBounds(const std::function<void(glm::ivec3)>& visit) const;
    // Every tiled cell, in the same order.
    void ForEachTile(const std::function<void(glm::ivec3, const std::string&)>& visit) const;

    // World position of a cell's bottom corner, and the cell under a world point.
    glm::vec3 CellToWorld(glm::ivec3 cell) const;
    glm::vec3 CellCenterWorld(glm::ivec3 cell) const;
    glm::ivec3 WorldToCell(glm::vec3 world) const;

    // Bumped whenever a tile changes, so a renderer knows to rebuild.
    std::uint64_t Version() const { return version_; }

private:
    using Key = std::tuple<int, int, int>;  // z, y, x
    static Key KeyOf(glm::ivec3 c) { return {c.z, c.y, c.x}; }
    std::map<Key, std::string> tiles_;
    std::uint64_t version_ = 0;
};

}  // namespace engine

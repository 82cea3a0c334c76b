/*
 * Keeps the tiles in one ordered container and answers where cells lie in the world. Edits and
 * lookups turn a cell into a (z, y, x) key, and the walks turn the key back. Edits move the
 * version on, which marks data derived from the tiles as stale.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

void Tilemap::SetTile(glm::ivec3 cell, std::string sprite) {
    tiles_[KeyOf(cell)] = std::move(sprite);
    ++version_;
}

void Tilemap::ClearTile(glm::ivec3 cell) {
    // Clearing a cell that holds no tile leaves the version alone, so it causes no rebuild.
    if (tiles_.erase(KeyOf(cell))) ++version_;
}

void Tilemap::ClearAll() {
    tiles_.clear();
    ++version_;
}

bool Tilemap::HasTile(glm::ivec3 cell) const {
    return tiles_.count(KeyOf(cell)) > 0;
}

// Null for an empty cell; otherwise the pointer leads into the map and holds until that cell is
// cleared.
const std::string* Tilemap::TileSprite(glm::ivec3 cell) const {
    auto it = tiles_.find(KeyOf(cell));
    return it == tiles_.end() ? nullptr : &it->second;
}

CellBounds Tilemap::Bounds() const {
    if (tiles_.empty()) return {};
    glm::ivec3 lo(INT32_MAX), hi(INT32_MIN);
    for (auto& [key, sprite] : tiles_) {
        const glm::ivec3 c(std::get<2>(key), std::get<1>(key), std::get<0>(key));
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // Both corners are tiled extremes, hence the added one: x from -2 to 3 gives a size of 6.
    return {lo, hi - lo + glm::ivec3(1)};
}

void Tilemap::ForEachPositionInBounds(const std::function<void(glm::ivec3)>& visit) const {
    const CellBounds b = Bounds();
    for (int z = b.min.z; z < b.Max().z; ++z)
        for (int y = b.min.y; y < b.Max().y; ++y)
            for (int x = b.min.x; x < b.Max().x; ++x) visit({x, y, z});
}

void Tilemap::ForEachTile(const std::function<void(glm::ivec3, const std::string&)>& visit) const {
    // The walk runs on the live container, so visit must not clear the cell it is given.
    for (auto& [key, sprite] : tiles_) visit({std::get<2>(key), std::get<1>(key), std::get<0>(key)}, sprite);
}

glm::vec3 Tilemap::CellToWorld(glm::ivec3 cell) const {
    return transform().TransformPoint(grid.CellToLocal(cell));
}

glm::vec3 Tilemap::CellCenterWorld(glm::ivec3 cell) const {
    return transform().TransformPoint(grid.CellCenterLocal(cell));
}

glm::ivec3 Tilemap::WorldToCell(glm::vec3 world) const {
    return grid.LocalToCell(transform().InverseTransformPoint(world));
}

}  // namespace engine

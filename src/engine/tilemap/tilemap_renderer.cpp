/*
 * Turns the tile map on the same object into quads for one draw. Build asks Tiles for the resolved
 * sprites, back rows first, then places each with the object's transform and the shared colour.
 * Tiles keeps its list between calls, so moving or recolouring the map does not resolve or sort
 * again.
 */
#include "engine/tilemap/tilemap_renderer.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/render/affine2d.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/geometry.h"
#include "engine/render/sprite.h"
#include "engine/tilemap/tilemap.h"

namespace engine {

auto TilemapRenderer::Tiles(const Tilemap& map, AtlasRegistry& atlases) const -> const std::vector<Tile>& {
    // The list holds sprite pointers from the registry, so a new atlas version must discard it
    // just as a changed map does.
    if (tilesOf_ == &map && mapVersion_ == map.Version() && atlasVersion_ == atlases.Version()) return tiles_;
    tiles_.clear();
    map.ForEachTile([&](glm::ivec3 cell, const std::string& name) {
        // A name that resolves to no sprite is dropped until the next rebuild.
        if (const Sprite* s = atlases.Resolve(name)) tiles_.push_back({cell, s});
    });
    // Rows further back (higher y on the screen) first, so a tile that reaches up overlaps the row behind it.
    std::stable_sort(tiles_.begin(), tiles_.end(),
                     [](const Tile& a, const Tile& b) { return a.cell.x + a.cell.y > b.cell.x + b.cell.y; });
    // Resolving may have registered an atlas; what was resolved stands for that version.
    tilesOf_ = &map;
    mapVersion_ = map.Version();
    atlasVersion_ = atlases.Version();
    return tiles_;
}

// Appends to out and sets style only when it returns true.
bool TilemapRenderer::Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const {
    const Tilemap* map = object().Get<Tilemap>();
    if (!map || map->TileCount() == 0) return false;
    const Texture* page = nullptr;
    const size_t first = out.size();
    const std::uint32_t packed = PackPremultiplied(color);
    const Affine2D placeMap = Affine2D::FromMatrix(transform().WorldMatrix());
    for (const auto& [cell, s] : Tiles(*map, atlases)) {
        // The first tile in drawing order, the furthest back, decides the page for the whole map.
        if (!page) page = s->page.get();
        if (s->page.get() != page) {
            if (!warned_)
                spdlog::warn("tile map {}: tiles from more than one atlas page; the others are left out",
                             object().Name());
            warned_ = true;
            continue;
        }
        const glm::vec3 corner = map->grid.CellToLocal(cell);
        // The cell offset applies first, in the grid's space, so the object's rotation and scale
        // act on it too.
        const Affine2D place = placeMap * Affine2D::Translation({corner.x, corner.y});
        out.push_back(MakeQuad(place, PivotRect(s->WorldSize(), s->pivot), s->uv, {packed}));
    }
    // Compared with the size on entry, since out may already hold other quads.
    if (out.size() == first) return false;
    style = {page, Material::Normal, MaskInteraction::None};
    return true;
}

}  // namespace engine

#include "engine/tilemap/tilemap_renderer.h"

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/render/affine2d.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/geometry.h"
#include "engine/render/sprite.h"
#include "engine/tilemap/tilemap.h"

namespace engine {

bool TilemapRenderer::Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const {
    const Tilemap* map = object().Get<Tilemap>();
    if (!map || map->TileCount() == 0) return false;
    const Texture* page = nullptr;
    const size_t first = out.size();
    const std::uint32_t packed = PackPremultiplied(color);
    // Rows further back (higher y on the screen) first, so a tile that reaches up overlaps the row behind it.
    std::vector<std::pair<glm::ivec3, const Sprite*>> tiles;
    map->ForEachTile([&](glm::ivec3 cell, const std::string& name) {
        if (const Sprite* s = atlases.Resolve(name)) tiles.emplace_back(cell, s);
    });
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](auto& a, auto& b) { return a.first.x + a.first.y > b.first.x + b.first.y; });
    const Affine2D placeMap = Affine2D::FromMatrix(transform().WorldMatrix());
    for (auto& [cell, s] : tiles) {
        if (!page) page = s->page.get();
        if (s->page.get() != page) {
            if (!warned_)
                spdlog::warn("tile map {}: tiles from more than one atlas page; the others are left out",
                             object().Name());
            warned_ = true;
            continue;
        }
        const glm::vec3 corner = map->grid.CellToLocal(cell);
        const Affine2D place = placeMap * Affine2D::Translation({corner.x, corner.y});
        out.push_back(MakeQuad(place, PivotRect(s->WorldSize(), s->pivot), s->uv, {packed}));
    }
    if (out.size() == first) return false;
    style = {page, Material::Normal, MaskInteraction::None};
    return true;
}

}  // namespace engine

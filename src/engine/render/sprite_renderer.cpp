/*
 * Turns a sprite into quads and a draw style: Build resolves the sprite, places it by the
 * transform's world matrix and appends one quad or a sliced set. Bounds runs the same Build, so it
 * measures what would be drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/render_system.h"

namespace engine {

const Sprite* SpriteRenderer::CurrentSprite() const {
    return sprite.Get(world().GetSystem<RenderSystem>().Atlases());
}

Bounds2D SpriteRenderer::Bounds() const {
    std::vector<Quad> quads;
    DrawStyle style;
    if (!Build(world().GetSystem<RenderSystem>().Atlases(), quads, style)) {
        // Without a sprite the bounds shrink to a point at the object's position.
        glm::vec3 p = transform().Position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    return QuadsBounds(quads);
}

bool SpriteRenderer::Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const {
    const Sprite* s = sprite.Get(atlases);
    if (!s) return false;
    Affine2D place = Affine2D::FromMatrix(transform().WorldMatrix());
    QuadStyle look{PackPremultiplied(color), flipX, flipY};
    if (drawMode == SpriteDrawMode::Sliced) {
        Edges units = s->BorderUnits();
        // The sliced rectangle is in world units but BorderUnits gives SVG units, so a border of
        // 16 becomes 16 / 160 = 0.1.
        const float k = 1.0f / Sprite::kUnitsPerWorldUnit;
        AppendSliced(out, place, PivotRect(size, s->pivot), s->uv,
                     {units.left * k, units.bottom * k, units.right * k, units.top * k}, s->BorderUv(), look);
    } else {
        out.push_back(MakeQuad(place, PivotRect(s->WorldSize(), s->pivot), s->uv, look));
    }
    style = {s->page.get(), grey ? Material::Grey : Material::Normal, maskInteraction};
    return true;
}

}  // namespace engine

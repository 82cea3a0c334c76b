/*
 * Ties a trail simulation to the render system: while enabled it is registered as an effect, feeds
 * its object's position into each step and hands the ribbon over as quads.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/render_system.h"

namespace engine {

void TrailRenderer::OnEnable() {
    sim_.Clear();
    world().GetSystem<RenderSystem>().AddEffect(*this);
}

void TrailRenderer::OnDisable() {
    world().GetSystem<RenderSystem>().RemoveEffect(*this);
    sim_.Clear();
}

void TrailRenderer::Advance(float seconds) {
    glm::vec3 p = transform().Position();
    sim_.Step(seconds, {p.x, p.y});
}

bool TrailRenderer::Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const {
    const Sprite* s = sprite.Get(atlases);
    size_t before = out.size();
    sim_.AppendQuads(out, s ? s->uv : UvRect{});
    // Fewer than two knots add no quads; there is then nothing to draw and style stays untouched.
    if (out.size() == before) return false;
    style = {s ? s->page.get() : nullptr, material, MaskInteraction::None};
    return true;
}

}  // namespace engine

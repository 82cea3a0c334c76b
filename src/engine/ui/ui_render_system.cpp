#include "engine/ui/ui_render_system.h"

#include <algorithm>

#include "engine/core/insertion_sort.h"
#include "engine/core/screen_projection.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/text_system.h"
#include "engine/ui/ui_image.h"

namespace engine {

UiRenderSystem::UiRenderSystem(World& world) : System(world) {
    pass_ = world.GetSystem<RenderSystem>().AddScreenPass(
        kScreenPassOrder, [this](SpriteBatch& batch, glm::ivec2 target) { Draw(batch, target); });
}

const Texture* UiRenderSystem::GlyphPage(int page) {
    const GlyphCache& glyphs = world().GetSystem<TextSystem>().Setter().Glyphs();
    if (page < 0 || page >= glyphs.PageCount()) return nullptr;
    while (static_cast<int>(glyphPages_.size()) <= page) {
        const int i = static_cast<int>(glyphPages_.size());
        // The page lives in the run's typesetter, which outlives this system's textures.
        std::shared_ptr<const Image> image(std::shared_ptr<const Image>(), &glyphs.Page(i));
        glyphPages_.push_back(Texture::Following(image, {false, true}));
    }
    return glyphPages_[static_cast<size_t>(page)].get();
}

namespace {

// Screen-pixel rectangle that an object's rectangle covers, for clipping.
PixelRect ScreenRect(const Object& o, const Canvas& canvas, const ScreenProjection* camera) {
    const RectArea r = o.transform().Rect();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 corner : {r.min, glm::vec2(r.Max().x, r.min.y), r.Max(), glm::vec2(r.min.x, r.Max().y)}) {
        glm::vec3 w = o.transform().TransformPoint({corner, 0.0f});
        glm::vec2 s = canvas.mode == CanvasMode::World && camera ? camera->WorldToScreen(w) : glm::vec2(w);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
            static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
}

void ToScreen(std::vector<Quad>& quads, size_t from, const ScreenProjection* camera) {
    for (size_t i = from; i < quads.size(); ++i)
        for (auto& v : quads[i].v) v.position = camera->WorldToScreen({v.position, 0.0f});
}

}  // namespace

void UiRenderSystem::Draw(SpriteBatch& batch, glm::ivec2 target) {
    drawn_ = 0;
    auto& events = world().GetSystem<EventSystem>();
    std::vector<Canvas*>& roots = roots_;
    roots.clear();
    for (auto& root : world().Roots()) {
        std::vector<Canvas*>& found = found_;
        found.clear();
        root->GetAllInChildren(found);
        for (Canvas* c : found)
            if (c->ActiveAndEnabled() && (c->IsRoot() || c->overrideSorting)) roots.push_back(c);
    }
    InsertionSort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if ((a->mode == CanvasMode::World) != (b->mode == CanvasMode::World)) return a->mode == CanvasMode::World;
        return a->sortingOrder < b->sortingOrder;
    });
    (void)events;
    for (Canvas* c : roots) DrawCanvas(batch, *c, target);
}

void UiRenderSystem::DrawCanvas(SpriteBatch& batch, Canvas& canvas, glm::ivec2 target) {
    const ScreenProjection* camera = world().GetSystem<EventSystem>().WorldCamera();
    if (canvas.mode == CanvasMode::World && !camera) return;
    DrawObject(batch, canvas.object(), canvas, camera, target);
}

void UiRenderSystem::DrawObject(SpriteBatch& batch, Object& o, const Canvas& canvas, const ScreenProjection* camera,
                                glm::ivec2 target) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* nested = o.Get<Canvas>(); nested && nested != &canvas && nested->overrideSorting) return;
    const bool inWorld = canvas.mode == CanvasMode::World;
    for (auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->ActiveAndEnabled()) continue;
        if (g->EffectiveColor().a <= 0.0f) continue;
        quads_.clear();
        if (auto* image = dynamic_cast<UiImage*>(g)) {
            const Sprite* s = image->Build(world().GetSystem<RenderSystem>().Atlases(), quads_);
            if (quads_.empty()) continue;
            if (inWorld) ToScreen(quads_, 0, camera);
            batch.Draw(quads_, s ? s->page.get() : nullptr, image->grey ? Material::Grey : Material::Normal);
            ++drawn_;
        } else if (auto* label = dynamic_cast<Label*>(g)) {
            // Glyphs are drawn at the size they take on the screen.
            const glm::vec3 scale = o.transform().LossyScale();
            float pixels = std::abs(scale.y);
            if (inWorld && camera) {
                const glm::vec2 a = camera->WorldToScreen(o.transform().Position());
                const glm::vec2 b = camera->WorldToScreen(o.transform().TransformPoint({0, 1, 0}));
                pixels = glm::length(b - a);
            }
            if (pixels <= 0.0f) continue;
            const TextLayout& layout = label->Layout(pixels);
            const RectArea r = o.transform().Rect();
            const glm::mat4& m = o.transform().WorldMatrix();
            const float alpha = label->EffectiveColor().a / std::max(label->style.color.a, 1e-4f);
            int page = -1;
            for (const GlyphQuad& q : layout.quads) {
                if (q.page != page && !quads_.empty()) {
                    if (inWorld) ToScreen(quads_, 0, camera);
                    batch.Draw(quads_, GlyphPage(page));
                    quads_.clear();
                }
                page = q.page;
                // Layout units run right and down from the box's top-left corner.
                const float x0 = r.min.x + q.rect.x, x1 = x0 + q.rect.width;
                const float y1 = r.Max().y - q.rect.y, y0 = y1 - q.rect.height;
                glm::vec4 col = q.color;
                col.a *= alpha;
                const std::uint32_t packed = PackPremultiplied(col);
                auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
                Quad quad;
                quad.v[0] = {at(x0, y0), {q.uv.x, q.uv.y + q.uv.height}, packed};
                quad.v[1] = {at(x1, y0), {q.uv.x + q.uv.width, q.uv.y + q.uv.height}, packed};
                quad.v[2] = {at(x1, y1), {q.uv.x + q.uv.width, q.uv.y}, packed};
                quad.v[3] = {at(x0, y1), {q.uv.x, q.uv.y}, packed};
                quads_.push_back(quad);
            }
            if (!quads_.empty()) {
                if (inWorld) ToScreen(quads_, 0, camera);
                batch.Draw(quads_, GlyphPage(page));
            }
            ++drawn_;
        }
    }
    const auto* mask = o.Get<RectMask2D>();
    const bool clips = mask && mask->Enabled();
    if (clips) batch.PushClip(ScreenRect(o, canvas, camera));
    for (size_t i = 0; i < o.ChildCount(); ++i) DrawObject(batch, o.Child(i), canvas, camera, target);
    if (clips) batch.PopClip();
}

}  // namespace engine

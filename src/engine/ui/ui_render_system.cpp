/*
 * Registers one screen pass with the render system and, inside it, turns the enabled canvases into
 * a list of textured quads. Draw sorts the canvases that start a walk of their own, GatherCanvas
 * and GatherObject walk each tree and append quads, AddGathered closes each run of quads into a
 * list entry, and DrawGathered issues the sorted entries. These steps share list_, clips_, clip_
 * and atlases_, so Draw has to reset them before the first walk. A clip index stored in an entry
 * means something only within the frame that pushed it.
 */
#include "engine/ui/ui_render_system.h"

#include <algorithm>

#include "engine/core/component_cast.h"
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
    pass_ = world.GetSystem<RenderSystem>().AddScreenPass(kScreenPassOrder,
                                                          [this](SpriteBatch& batch, glm::ivec2) { Draw(batch); });
}

// Textures are made on first use and appended in page order, so the texture at index i shows page
// i: asking for page 2 while the vector is empty makes 0, 1 and 2. An index out of range gives
// null, including the -1 that a label without glyphs passes.
const Texture* UiRenderSystem::GlyphPage(int page) {
    const GlyphCache& glyphs = world().GetSystem<TextSystem>().Setter().Glyphs();
    if (page < 0 || page >= glyphs.PageCount()) return nullptr;
    while (static_cast<int>(glyphPages_.size()) <= page) {
        const int i = static_cast<int>(glyphPages_.size());
        // The page lives in the run's typesetter, which outlives this system's textures.
        std::shared_ptr<const Image> image(std::shared_ptr<const Image>(), &glyphs.Page(i));
        // An aliasing shared_ptr built on an empty one has no owner, so letting go of it never
        // deletes the page.
        glyphPages_.push_back(Texture::Following(image, {false, true}));
    }
    return glyphPages_[static_cast<size_t>(page)].get();
}

namespace {

// Screen-pixel rectangle that an object's rectangle covers, for clipping.
PixelRect ScreenRect(const Object& o, const Canvas& canvas, const ScreenProjection* camera) {
    const RectArea r = o.transform().Rect();
    glm::vec2 lo(1e9f), hi(-1e9f);
    // All four corners are carried over, because under rotation any of them can be the extreme
    // one; the result is the upright box around them.
    for (glm::vec2 corner : {r.min, glm::vec2(r.Max().x, r.min.y), r.Max(), glm::vec2(r.min.x, r.Max().y)}) {
        glm::vec3 w = o.transform().TransformPoint({corner, 0.0f});
        glm::vec2 s = canvas.mode == CanvasMode::World && camera ? camera->WorldToScreen(w) : glm::vec2(w);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
            static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
}

// Rewrites positions in place and needs a camera; GatherCanvas turns world canvases away when
// there is none. A vertex holds only x and y, so it is projected at z = 0.
void ToScreen(std::vector<Quad>& quads, size_t from, const ScreenProjection* camera) {
    for (size_t i = from; i < quads.size(); ++i)
        for (auto& v : quads[i].v) v.position = camera->WorldToScreen({v.position, 0.0f});
}

int Depth(const Object& o) {
    int depth = 0;
    for (const Object* p = o.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in a depth-first walk of the tree from the first root.
bool TreeBefore(const Object& a, const Object& b) {
    const Object* x = &a;
    const Object* y = &b;
    int dx = Depth(a), dy = Depth(b);
    // Lifts the deeper object until both stand at the same depth: with depths 3 and 1, x climbs
    // two parents and y stays.
    for (; dx > dy; --dx) x = x->Parent();
    for (; dy > dx; --dy) y = y->Parent();
    if (x == y) return Depth(a) < Depth(b);  // an object comes before what lies under it
    // Climbs in step until the two are siblings. Objects under different roots stop at those
    // roots, whose parents are both null, and the roots' sibling indexes decide.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->SiblingIndex() < y->SiblingIndex();
}

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 15 to
// 20 give x0 = 15, x1 = 10 and width 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void UiRenderSystem::Draw(SpriteBatch& batch) {
    drawn_ = 0;
    auto& events = world().GetSystem<EventSystem>();
    // Every enabled canvas is known to the event system, so the tree is not walked to find them; canvases of one
    // order are drawn in the tree's order.
    std::vector<Canvas*>& roots = roots_;
    roots.clear();
    // A nested canvas without overrideSorting is left out here, since the walk of the canvas
    // around it reaches it.
    for (const Handle<Canvas>& h : events.Canvases())
        if (Canvas* c = h.Get(); c && c->ActiveAndEnabled() && (c->IsRoot() || c->overrideSorting)) roots.push_back(c);
    // World canvases sort first whatever their sortingOrder; that order counts only between
    // canvases on the same side, and tree position breaks ties.
    InsertionSort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if ((a->mode == CanvasMode::World) != (b->mode == CanvasMode::World)) return a->mode == CanvasMode::World;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return TreeBefore(a->object(), b->object());
    });
    list_.Clear();
    clips_.clear();
    clip_ = -1;
    // Must be set before the walk, because GatherObject dereferences it for each image.
    atlases_ = &world().GetSystem<RenderSystem>().Atlases();
    for (Canvas* c : roots) GatherCanvas(*c);
    list_.Sort();
    DrawGathered(batch);
}

void UiRenderSystem::DrawGathered(SpriteBatch& batch) {
    const std::vector<Quad>& quads = list_.Quads();
    int clip = -1;
    for (const int index : list_.DrawOrder()) {
        const DrawList::Entry& e = list_.Entries()[static_cast<size_t>(index)];
        // Each stored rectangle is already cut to the ones around it, so one pushed clip at a time
        // is enough, and it changes only when the index does.
        if (e.style.clip != clip) {
            if (clip >= 0) batch.PopClip();
            if (e.style.clip >= 0) batch.PushClip(clips_[static_cast<size_t>(e.style.clip)]);
            clip = e.style.clip;
        }
        batch.Draw(std::span(quads).subspan(e.firstQuad, e.quadCount), e.style.texture, e.style.material);
    }
    if (clip >= 0) batch.PopClip();
}

void UiRenderSystem::AddGathered(size_t first, const Texture* texture, Material material, bool inWorld,
                                 const ScreenProjection* camera) {
    // Nothing was appended since `first`, as with a label that has no glyphs, so no empty entry is
    // made.
    if (first >= list_.Quads().size()) return;
    if (inWorld) ToScreen(list_.Quads(), first, camera);
    DrawStyle style;
    style.texture = texture;
    style.material = material;
    style.clip = clip_;
    if (clip_ < 0) {
        list_.Add({}, style, first);
        return;
    }
    const PixelRect& r = clips_[static_cast<size_t>(clip_)];
    const Bounds2D within{{static_cast<float>(r.x), static_cast<float>(r.y)},
                          {static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)}};
    list_.Add({}, style, first, -1, &within);
}

void UiRenderSystem::GatherCanvas(Canvas& canvas) {
    const ScreenProjection* camera = world().GetSystem<EventSystem>().WorldCamera();
    if (canvas.mode == CanvasMode::World && !camera) return;
    GatherObject(canvas.object(), canvas, camera);
}

void UiRenderSystem::GatherObject(Object& o, const Canvas& canvas, const ScreenProjection* camera) {
    if (!o.ActiveInHierarchy()) return;
    // Such a canvas is a root of its own in Draw; going into it here would draw it twice. The
    // comparison with `canvas` lets the walk enter the object it starts from.
    if (auto* nested = FindKind<Canvas>(o); nested && nested != &canvas && nested->overrideSorting) return;
    const bool inWorld = canvas.mode == CanvasMode::World;
    for (auto& c : o.Components()) {
        auto* g = KindCast<Graphic>(c.get());
        if (!g || !g->ActiveAndEnabled()) continue;
        if (g->EffectiveColor().a <= 0.0f) continue;
        std::vector<Quad>& quads = list_.Quads();
        const size_t first = quads.size();
        if (auto* image = KindCast<UiImage>(static_cast<Component*>(g))) {
            const Sprite* s = image->Build(*atlases_, quads);
            if (quads.size() == first) continue;
            AddGathered(first, s ? s->page.get() : nullptr, image->grey ? Material::Grey : Material::Normal, inWorld,
                        camera);
            ++drawn_;
        } else if (auto* label = KindCast<Label>(static_cast<Component*>(g))) {
            // Glyphs are drawn at the size they take on the screen.
            const glm::vec3 scale = o.transform().LossyScale();
            float pixels = std::abs(scale.y);
            // In a world canvas the size is the projected length of one local unit upwards: if the
            // two points land 40 pixels apart, the layout is asked for at 40.
            if (inWorld && camera) {
                const glm::vec2 a = camera->WorldToScreen(o.transform().Position());
                const glm::vec2 b = camera->WorldToScreen(o.transform().TransformPoint({0, 1, 0}));
                pixels = glm::length(b - a);
            }
            if (pixels <= 0.0f) continue;
            const TextLayout& layout = label->Layout(pixels);
            const RectArea r = o.transform().Rect();
            const glm::mat4& m = o.transform().WorldMatrix();
            // Leaves only the fading that comes on top of the style's own alpha: an effective 0.25
            // over a style alpha of 0.5 gives 0.5. The floor keeps a style alpha of zero from
            // dividing by zero.
            const float alpha = label->EffectiveColor().a / std::max(label->style.color.a, 1e-4f);
            int page = -1;
            size_t from = first;
            for (const GlyphQuad& q : layout.quads) {
                // An entry has one texture, so a change of page closes the run so far. At the
                // first glyph the run is still empty and nothing is added for page -1.
                if (q.page != page && quads.size() > from) {
                    AddGathered(from, GlyphPage(page), Material::Normal, inWorld, camera);
                    from = quads.size();
                }
                page = q.page;
                // Layout units run right and down from the box's top-left corner.
                const float x0 = r.min.x + q.rect.x, x1 = x0 + q.rect.width;
                // Flips y from down to up: with the top at 100, a glyph at y 10 and 20 high spans
                // 70 to 90.
                const float y1 = r.Max().y - q.rect.y, y0 = y1 - q.rect.height;
                glm::vec4 col = q.color;
                col.a *= alpha;
                const std::uint32_t packed = PackPremultiplied(col);
                auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
                Quad quad;
                // The bottom corners take the larger v, since v grows downwards in the glyph page.
                quad.v[0] = {at(x0, y0), {q.uv.x, q.uv.y + q.uv.height}, packed};
                quad.v[1] = {at(x1, y0), {q.uv.x + q.uv.width, q.uv.y + q.uv.height}, packed};
                quad.v[2] = {at(x1, y1), {q.uv.x + q.uv.width, q.uv.y}, packed};
                quad.v[3] = {at(x0, y1), {q.uv.x, q.uv.y}, packed};
                quads.push_back(quad);
            }
            // Closes the last run, which no change of page has closed.
            AddGathered(from, GlyphPage(page), Material::Normal, inWorld, camera);
            ++drawn_;
        }
    }
    // Looked up after the object's own graphics are gathered, so a mask cuts the children and not
    // the object that carries it.
    const auto* mask = FindKind<RectMask2D>(o);
    const bool clips = mask && mask->Enabled();
    const int outer = clip_;
    if (clips) {
        const PixelRect rect = ScreenRect(o, canvas, camera);
        clips_.push_back(outer >= 0 ? Intersect(rect, clips_[static_cast<size_t>(outer)]) : rect);
        clip_ = static_cast<int>(clips_.size()) - 1;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) GatherObject(o.Child(i), canvas, camera);
    // Gives the next sibling the outer clip back. The rectangle itself stays in clips_, because
    // entries refer to it by index until DrawGathered is done.
    clip_ = outer;
}

}  // namespace engine

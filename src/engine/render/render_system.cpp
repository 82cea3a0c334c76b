/*
 * Turns the world's objects into a frame in two stages. LateUpdate steps the effects, rebuilds the
 * draw list by walking the active objects, and compares the entries' bounds with the cameras'
 * views to send the visibility hooks. Render then replays that list for each active camera and
 * runs the screen passes over the result. Cameras and effects are kept as handles and resolved at
 * each use, so one that has gone is skipped. Drawing twice without a LateUpdate between shows the
 * same gathered entries again.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/component_cast.h"
#include "engine/core/insertion_sort.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

// Drops `gone` together with handles that no longer resolve. Adding calls it first as well, so a
// component added twice is listed once, at the end.
template <class T>
void Forget(std::vector<Handle<T>>& list, const T& gone) {
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.Get() == &gone; });
}

void Tell(Renderer& r, bool visible) {
    Object& o = r.object();
    // A hook may add components; those hear from the next change on.
    const size_t count = o.Components().size();
    // The size is tested again each round because a hook may also remove components; an index,
    // unlike an iterator, survives the list growing.
    for (size_t i = 0; i < count && i < o.Components().size(); ++i) {
        Component& c = *o.Components()[i];
        if (!c.Enabled()) continue;
        if (visible)
            c.OnBecameVisible();
        else
            c.OnBecameInvisible();
    }
}

}  // namespace

RenderSystem::RenderSystem(World& world) : System(world) {}

RenderSystem::~RenderSystem() = default;

Connection RenderSystem::AddScreenPass(int order, ScreenPass pass) {
    // The flag is shared with the returned Connection. A pass stays in the list until Draw finds
    // its flag false.
    auto connected = std::make_shared<bool>(true);
    passes_.push_back({order, passSequence_++, std::move(pass), connected});
    // Stable, so passes of equal order run in the order they were added.
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return Connection(connected);
}

void RenderSystem::AddCamera(Camera& camera) {
    Forget(cameras_, camera);
    cameras_.emplace_back(camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    Forget(cameras_, camera);
}

void RenderSystem::AddEffect(Renderer& effect) {
    Forget(effects_, effect);
    effects_.emplace_back(effect);
}

void RenderSystem::RemoveEffect(Renderer& effect) {
    Forget(effects_, effect);
}

void RenderSystem::LateUpdate() {
    // Effects move first so that Gather builds their quads from this frame's state;
    // UpdateVisibility needs the entries and owners that Gather leaves.
    StepEffects();
    Gather();
    UpdateVisibility();
}

void RenderSystem::StepEffects() {
    const auto dt = static_cast<float>(world().time().deltaTime);
    for (size_t i = 0; i < effects_.size(); ++i)
        if (Renderer* r = effects_[i].Get(); r && r->ActiveAndEnabled()) r->Advance(dt);
}

void RenderSystem::Gather() {
    list_.Clear();
    owners_.clear();
    for (const auto& root : world().Roots()) Walk(*root);
}

void RenderSystem::Walk(Object& object) {
    // Leaving here skips the whole subtree, children included.
    if (!object.ActiveInHierarchy()) return;
    // The group is found before anything is gathered, so it encloses the object's own renderers
    // wherever it stands among the components. The first enabled one counts, and it is closed only
    // after the children.
    const SortingGroup* group = nullptr;
    for (const auto& c : object.Components())
        if (auto* g = KindCast<SortingGroup>(c.get()); g && g->Enabled()) {
            group = g;
            break;
        }
    if (group)
        list_.OpenGroup(
            {LayerIndex(group->sortingLayer), group->sortingOrder, group->depthByY, object.transform().Position().y});
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) continue;
        if (auto* mask = KindCast<SpriteMask>(c.get())) {
            if (const Sprite* s = mask->sprite.Get(atlases_)) {
                size_t first = list_.Quads().size();
                list_.Quads().push_back(MakeQuad(Affine2D::FromMatrix(object.transform().WorldMatrix()),
                                                 PivotRect(s->WorldSize(), s->pivot), s->uv));
                list_.AddMask(s->page.get(), mask->alphaCutoff, first);
            }
        } else if (auto* r = KindCast<Renderer>(c.get())) {
            size_t first = list_.Quads().size();
            DrawStyle style;
            if (r->Build(atlases_, list_.Quads(), style)) {
                SortKey key{LayerIndex(r->sortingLayer), r->sortingOrder, r->depthByY, object.transform().Position().y};
                // The tag is the index this renderer takes in owners_ on the next line, so the two
                // must stay in this order.
                list_.Add(key, style, first, static_cast<int>(owners_.size()));
                owners_.push_back(r);
            } else {
                // A Build that returns false may already have appended quads; cutting back to
                // `first` keeps them out of the next entry.
                list_.Quads().resize(first);
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i));
    if (group) list_.CloseGroup();
}

void RenderSystem::UpdateVisibility() {
    std::vector<Bounds2D>& views = views_;
    views.clear();
    for (const auto& h : cameras_)
        if (const Camera* cam = h.Get(); cam && cam->ActiveAndEnabled()) views.push_back(cam->ViewBounds());
    // Renderers in view are marked and collected here. One that is in visible_ but unmarked has
    // therefore left, which saves searching the lists against each other.
    std::vector<Handle<Renderer>>& now = seen_;
    now.clear();
    for (const DrawList::Entry& e : list_.Added()) {
        Renderer* r = owners_[static_cast<size_t>(e.owner)];
        if (r->seenThisFrame_) continue;
        if (std::any_of(views.begin(), views.end(), [&](const Bounds2D& v) { return e.bounds.Overlaps(v); })) {
            r->seenThisFrame_ = true;
            now.emplace_back(r);
        }
    }
    // Departures are told before arrivals. The state changes before the hooks run, so IsVisible
    // answers with the new value inside them, and each handle is resolved anew because an earlier
    // hook may have removed its renderer.
    for (const auto& h : visible_)
        if (Renderer* r = h.Get(); r && r->visible_ && !r->seenThisFrame_) {
            r->visible_ = false;
            Tell(*r, false);
        }
    for (const auto& h : now)
        if (Renderer* r = h.Get()) {
            // Cleared for renderers that stayed in view too. A mark left set would make the next
            // check pass over the renderer, and it would drop out of visible_ without being told
            // it left.
            r->seenThisFrame_ = false;
            if (!r->visible_) {
                r->visible_ = true;
                Tell(*r, true);
            }
        }
    visible_.swap(now);  // both keep their room, so a frame allocates nothing
    owners_.clear();     // the gathered entries keep their tags, but the renderers may go before the next frame
}

void RenderSystem::Render() {
    if (target_) {
        target_->Bind();
        Draw(target_->Size());
    } else {
        RenderTarget::BindScreen();
        Draw(world().input().ScreenSize());
    }
}

void RenderSystem::Draw(glm::ivec2 size) {
    // Made at the first draw, so a run that never draws never creates one.
    if (!batch_) batch_ = std::make_unique<SpriteBatch>();
    SpriteBatch& batch = *batch_;
    batch.Begin(size, SpriteBatch::PixelProjection(size));
    std::vector<Camera*>& cameras = camerasDrawn_;
    cameras.clear();
    for (const auto& h : cameras_)
        if (Camera* cam = h.Get(); cam && cam->ActiveAndEnabled()) cameras.push_back(cam);
    InsertionSort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // With no camera, or a first one that does not clear, old pixels would show through, so the
    // frame starts as opaque black.
    if (cameras.empty() || !cameras.front()->clearsColor) batch.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    for (Camera* cam : cameras) {
        // A camera that keeps the colours beneath it must still not inherit the masks of the one
        // before.
        if (cam->clearsColor)
            batch.Clear(cam->backgroundColor);
        else
            batch.ClearMasks();
        OrthoView view = cam->View();
        // The size drawn to may differ from the screen's when a target is set.
        view.viewport = size;
        batch.SetProjection(view.ViewProjection());
        Bounds2D bounds = view.ViewBounds();
        // Sorted again for each camera, because the culling depends on its bounds.
        list_.Sort(&bounds);
        list_.Render(batch);
    }
    std::erase_if(passes_, [](const Pass& p) { return !*p.connected; });
    if (!passes_.empty()) {
        batch.SetProjection(SpriteBatch::PixelProjection(size));
        batch.ClearMasks();
        // The loop runs over a copy, so changes to passes_ cannot disturb it. The flag is read
        // again below because one pass may disconnect a later one.
        passesDrawn_ = passes_;  // a pass may add or drop passes
        for (const Pass& p : passesDrawn_)
            if (*p.connected) p.draw(batch, size);
    }
    batch.End();
    stats_ = batch.Stats();
}

Image RenderSystem::Capture() {
    RenderTarget target(world().input().ScreenSize());
    // `target` lives only in this call, so target_ must be put back before returning. This is a
    // full Render: the screen passes run again, and FrameStats then describes the capture.
    RenderTarget* previous = target_;
    target_ = &target;
    Render();
    target_ = previous;
    Image image = target.Read();
    RenderTarget::BindScreen();
    return image;
}

}  // namespace engine

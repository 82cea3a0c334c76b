/*
 * Canvases are registered with the event system while enabled, and a root screen canvas is fitted
 * to the window as soon as it is enabled. Questions about sorting, the owning canvas and the
 * groups are answered by climbing the parent links on every call. Nothing is cached, so a changed
 * parent or flag counts from the next call.
 */
#include "engine/ui/canvas.h"

#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

void Canvas::FitScreen(glm::vec2 screen) {
    // On a 1920 x 1280 window the scale is 1280 / 640 = 2, the root size 960 x 640 units, and the
    // centred pivot sits at pixel (960, 640).
    scale_ = ScaleFor(screen);
    Transform& t = transform();
    t.SetPivot({0.5f, 0.5f});
    t.SetRootSize(screen / scale_);
    t.SetLocalScale({scale_, scale_, 1.0f});
    t.SetLocalPosition({screen * 0.5f, 0.0f});
}

bool Canvas::IsRoot() const {
    for (Object* p = object().Parent(); p; p = p->Parent())
        if (FindKind<Canvas>(*p)) return false;
    return true;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // Stops at the first canvas that overrides sorting; if none does, c ends as the topmost
    // canvas.
    for (Object* p = object().Parent(); p && !c->overrideSorting; p = p->Parent())
        if (auto* up = FindKind<Canvas>(*p)) c = up;
    return *c;
}

void Canvas::OnEnable() {
    world().GetSystem<EventSystem>().RegisterCanvas(*this);
    world().GetSystem<LayoutSystem>();
    if (mode == CanvasMode::Screen && IsRoot()) FitScreen(world().input().ScreenSize());
}
void Canvas::OnDisable() {
    world().GetSystem<EventSystem>().UnregisterCanvas(*this);
}

Canvas* CanvasOf(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* c = FindKind<Canvas>(*p)) return c;
    return nullptr;
}

float GroupAlpha(const Object& o) {
    float a = 1.0f;
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* g = FindKind<CanvasGroup>(*p); g && g->Enabled()) {
            a *= g->alpha;
            // Tested after this group's own alpha is applied: 0.5 under a parent group of 0.8
            // gives 0.4, or 0.5 if this group ignores its parents. A disabled group is passed
            // over, flag included.
            if (g->ignoreParentGroups) break;
        }
    return a;
}

bool GroupsBlockRaycasts(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* g = FindKind<CanvasGroup>(*p); g && g->Enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool GroupsInteractable(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* g = FindKind<CanvasGroup>(*p); g && g->Enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

}  // namespace engine

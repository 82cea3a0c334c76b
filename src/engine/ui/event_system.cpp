/*
 * Each frame EarlyUpdate takes every touch, finds the topmost object under it with RaycastAll and
 * drives that finger's PointerEventData through Press, Move and Release. The data lives in
 * pointers_ from the finger's first touch until its release, and carries the press, drag and hover
 * targets from frame to frame. Targets are held as handles and fetched again between events,
 * because a handler may destroy the object it is called on. Pausing or unloading a scene ends
 * every pointer through the same Release path, as a cancel.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/screen_projection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/graphic.h"

namespace engine {

void EventSystem::SetWorldCamera(Component* camera) {
    camera_ = camera;
}

const ScreenProjection* EventSystem::WorldCamera() const {
    // Null when no camera is set, when it has been destroyed, or when the component is not a
    // ScreenProjection; callers must expect that.
    return dynamic_cast<const ScreenProjection*>(camera_.Get());
}

void EventSystem::RegisterCanvas(Canvas& c) {
    // Dead handles are swept out here, and the search below keeps a canvas from being listed, and
    // so walked, twice.
    std::erase_if(canvases_, [](auto& h) { return !h; });
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.emplace_back(&c);
}

void EventSystem::UnregisterCanvas(Canvas& c) {
    std::erase_if(canvases_, [&](auto& h) { return !h || h.Get() == &c; });
}

void EventSystem::RegisterCollider(Collider2D& c) {
    std::erase_if(colliders_, [](auto& h) { return !h; });
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.emplace_back(&c);
}

void EventSystem::UnregisterCollider(Collider2D& c) {
    std::erase_if(colliders_, [&](auto& h) { return !h || h.Get() == &c; });
}

namespace {

struct Candidate {
    Object* object;
    int canvasOrder;
    bool world;
    int drawIndex;
};

// Walks a canvas's subtree in drawing order, noting every graphic under the point.
void CollectGraphics(Object& o, glm::vec2 screen, const ScreenProjection* camera, int& index,
                     std::vector<Candidate>& out) {
    // An inactive object hides its whole subtree from the touch.
    if (!o.ActiveInHierarchy()) return;
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Raycast(screen, camera)) {
            // The walk starts at an object carrying a canvas, so one is always found here.
            const Canvas* canvas = CanvasOf(o);
            const Canvas& sorting = canvas->SortingCanvas();
            out.push_back({&o, sorting.sortingOrder, sorting.mode == CanvasMode::World, index});
            // One hit per object is enough, even if several of its graphics lie under the point.
            break;
        }
    // Counted before the children and shared by all the canvases walked, so a child ranks above
    // its parent and a later sibling above an earlier one.
    ++index;
    for (size_t i = 0; i < o.ChildCount(); ++i) CollectGraphics(o.Child(i), screen, camera, index, out);
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 screen) const {
    const ScreenProjection* camera = WorldCamera();
    std::vector<Candidate> ui;
    int index = 0;
    for (auto& h : canvases_) {
        Canvas* c = h.Get();
        // Nested canvases are reached through their root's walk; starting from them as well would
        // list their graphics twice.
        if (!c || !c->ActiveAndEnabled() || !c->IsRoot()) continue;
        CollectGraphics(c->object(), screen, camera, index, ui);
    }
    std::stable_sort(ui.begin(), ui.end(), [](const Candidate& a, const Candidate& b) {
        if (a.world != b.world) return !a.world;  // screen canvases lie above the world
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return a.drawIndex > b.drawIndex;  // drawn later is on top
    });
    std::vector<RaycastHit> hits;
    for (auto& c : ui) hits.push_back({c.object, c.world});
    // Without a camera a screen point has no world point, so colliders are left out.
    if (camera)
        for (auto* c : CollidersAt(camera->ScreenToWorld(screen))) hits.push_back({&c->object(), true});
    return hits;
}

std::vector<Collider2D*> EventSystem::CollidersAt(glm::vec3 point) const {
    std::vector<Collider2D*> under;
    for (auto& h : colliders_)
        if (Collider2D* c = h.Get(); c && c->ActiveAndEnabled() && c->OverlapPoint(point)) under.push_back(c);
    // Priority 2 at y = 4 comes before priority 0 at y = -1; with equal priorities the one at y =
    // -1 comes first. Full ties keep the order of registration.
    std::stable_sort(under.begin(), under.end(), [](Collider2D* a, Collider2D* b) {
        if (a->priority != b->priority) return a->priority > b->priority;
        return a->transform().Position().y < b->transform().Position().y;
    });
    return under;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

bool EventSystem::IsPointerOverObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](auto& p) { return bool(p.second.pointerEnter); });
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Hover(PointerEventData& e, Object* over) {
    // Without this, a finger resting on one object would send exit and enter every frame.
    if (e.pointerEnter.Get() == over) return;
    if (Object* old = e.pointerEnter.Get())
        SendTo<PointerExitHandler>(HandlerObject<PointerExitHandler>(old), [&](auto& h) { h.OnPointerExit(e); });
    // Changed between the two events, so exit handlers still see the old object in the event and
    // enter handlers the new one.
    e.pointerEnter = over;
    if (over)
        SendTo<PointerEnterHandler>(HandlerObject<PointerEnterHandler>(over), [&](auto& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(PointerEventData& e, Object* over) {
    e.eligibleForClick = true;
    e.delta = {0, 0};
    e.dragging = false;
    e.used = false;
    e.canceled = false;
    // Move runs right after Press in the same frame; it measures a distance of 0 from here and
    // begins no drag.
    e.pressPosition = e.position;
    Hover(e, over);
    Object* pressed = HandlerObject<PointerDownHandler>(over);
    if (pressed) SendTo<PointerDownHandler>(pressed, [&](auto& h) { h.OnPointerDown(e); });
    // With no handler for the press itself, the click handler's object is remembered instead, so
    // that Release can still match it and send the click.
    if (!pressed) pressed = HandlerObject<PointerClickHandler>(over);
    e.pointerPress = pressed;
    e.rawPointerPress = over;
    e.pointerDrag = HandlerObject<DragHandler>(over);
    if (Object* drag = e.pointerDrag.Get())
        SendTo<InitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Move(PointerEventData& e, Object* over) {
    Hover(e, over);
    Object* drag = e.pointerDrag.Get();
    if (!drag) return;
    const bool moving = e.delta != glm::vec2(0.0f);
    // Measured from the press point, not from the last frame, so slow movement adds up: an offset
    // of (6, 8) has length 10 and begins the drag.
    if (!e.dragging && glm::length(e.position - e.pressPosition) >= kDragThresholdPixels) {
        SendTo<BeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging || !moving) return;
    // A drag taken by another object than the press ends the press and its click.
    if (Object* press = e.pointerPress.Get(); e.pointerPress && press != e.pointerDrag.Get()) {
        // For example, a finger that goes down on a button and drags the list around it releases
        // the button without clicking it. When press and drag are the same object, the press is
        // kept and a click remains possible.
        SendTo<PointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (Object* d = e.pointerDrag.Get()) SendTo<DragHandler>(d, [&](auto& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, Object* over, bool canceled) {
    // The order is up, click, drop, end of drag, then exit. The targets are cleared only after the
    // handlers that need them have run.
    if (Object* press = e.pointerPress.Get()) SendTo<PointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
    Object* clickTarget = HandlerObject<PointerClickHandler>(over);
    // A click needs the finger to end over the object it pressed. The handle is tested again
    // because the up handler may have destroyed that object; a null press must not match a null
    // target.
    if (!canceled && e.eligibleForClick && e.pointerPress && e.pointerPress.Get() == clickTarget) {
        e.clickTime = world().time().realtime;
        ++e.clickCount;
        SendTo<PointerClickHandler>(clickTarget, [&](auto& h) { h.OnPointerClick(e); });
    }
    if (!canceled && e.dragging && e.pointerDrag)
        SendTo<DropHandler>(HandlerObject<DropHandler>(over), [&](auto& h) { h.OnDrop(e); });
    // Set before the end-drag event so that its handlers can tell a cancelled drag from a finished
    // one.
    e.canceled = canceled;
    if (e.dragging)
        if (Object* drag = e.pointerDrag.Get()) SendTo<EndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    e.pointerDrag.Reset();
    e.dragging = false;
    Hover(e, nullptr);
}

void EventSystem::EarlyUpdate() {
    if (!enabled_) return;
    const Input& input = world().input();
    for (const Touch& t : input.Touches()) {
        // The wheel's two fingers only zoom: they press, drag and tap nothing.
        if (t.fingerId == Input::kWheelFingerA || t.fingerId == Input::kWheelFingerB) continue;
        // Creates the entry on a finger's first touch. Adding other fingers to a std::map leaves
        // this reference valid.
        PointerEventData& e = pointers_[t.fingerId];
        e.pointerId = t.fingerId;
        e.position = t.position;
        e.delta = t.deltaPosition;
        const auto hits = RaycastAll(t.position);
        Object* over = hits.empty() ? nullptr : hits.front().object.Get();
        switch (t.phase) {
            case TouchPhase::Began:
                Press(e, over);
                Move(e, over);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: Move(e, over); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The last movement is applied first, so the drag and the hover are up to date
                // when the release is handled.
                Move(e, over);
                Release(e, over, t.phase == TouchPhase::Canceled);
                // Once erased, the finger no longer counts in IsPointerOverObject, and a later
                // touch with the same id starts from fresh data.
                pointers_.erase(t.fingerId);
                break;
        }
    }
}

void EventSystem::CancelAll() {
    // With no object under the finger and the cancel flag set, pressed and dragged objects get
    // their up and end-drag events, but no click or drop is sent.
    for (auto& [id, e] : pointers_) Release(e, nullptr, true);
    pointers_.clear();
}

void EventSystem::OnApplicationPause(bool paused) {
    if (paused) CancelAll();
}

void EventSystem::OnSceneUnload() {
    CancelAll();
}

}  // namespace engine

#pragma once
// What the interface tells the objects under a finger. A component takes part by deriving from the handler of
// each event it wants; the event goes to the first object, from the one hit up through its parents, that has one.
//
// On a touch's release the order is: pointer up, click, drop, end of drag.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // since the last frame
    glm::vec2 pressPosition{0.0f};  // where the finger went down
    double clickTime = 0.0;         // real seconds of the last click
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Handle<Object> pointerEnter;  // what the finger is over now
    Handle<Object> pointerPress;  // the object that took the press (and may get the click)
    Handle<Object> pointerDrag;   // the object that takes the drag
    Handle<Object> rawPointerPress;
    bool canceled = false;  // the touch was cut off (background, scene load): no click, no drop
    bool used = false;      // a handler may mark the event as dealt with
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

// The object, from `start` up through its parents, whose components handle H; null when none does.
template <class H>
Object* HandlerObject(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        for (auto& c : o->Components())
            if (dynamic_cast<H*>(c.get()) && c->ActiveAndEnabled()) return o;
    return nullptr;
}

// Sends an event to every enabled handler on one object; false when it has none.
template <class H, class Fn>
bool SendTo(Object* target, Fn&& send) {
    if (!target) return false;
    bool any = false;
    Handle<Object> alive = target;
    // Handlers may destroy components or the object; walk a copy of the list by handle.
    std::vector<Handle<Component>> list;
    for (auto& c : target->Components()) list.emplace_back(c.get());
    for (auto& h : list) {
        Component* c = h.Get();
        if (!c || !alive || !c->ActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(c)) {
            send(*handler);
            any = true;
        }
    }
    return any;
}

}  // namespace engine

#pragma once
// A scroll view: content larger than its viewport, dragged by a finger, gliding on with inertia after release,
// springing back when pulled past an edge, and shown by a scroll bar.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Scrollbar : public Component {
public:
    Handle<Object> handle;  // the thumb; its anchors span `size` of the track at `value`
    bool vertical = false;
    float value = 0.0f;  // 0..1
    float size = 1.0f;   // 0..1, the visible share
    void Refresh();
};

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Handle<Object> content;
    Handle<Object> viewport;  // the object's own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;

    Signal<glm::vec2>& ValueChanged() { return valueChanged_; }
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool Dragging() const { return dragging_; }
    // 0 at the left/bottom end, 1 at the right/top.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    // Where the content's anchored position is, and moving it directly (a tab that jumps to a section).
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 p);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    Object& View() const;
    // How far the content stands outside where it may be, in viewport units (zero when inside).
    glm::vec2 Overshoot(glm::vec2 position) const;
    glm::vec2 ViewSize() const;
    glm::vec2 ContentSize() const;
    void Notify();

    Signal<glm::vec2> valueChanged_;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 lastPosition_{0.0f};
    glm::vec2 springVelocity_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine

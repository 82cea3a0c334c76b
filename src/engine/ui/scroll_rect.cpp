/*
 * Moves a content rectangle inside a viewport by drag, glide and spring, and keeps the scroll bars
 * in step. The drag handlers record where the finger and content began and place the content from
 * that; LateUpdate measures the speed during the drag and uses it once the finger is gone. Both
 * write through SetContentPosition, which holds a locked axis still, and then call Notify to
 * refresh the bars and emit the new position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Scrollbar::Refresh() {
    Object* h = handle.Get();
    if (!h) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    // The thumb's start moves over the track that its own length leaves free, so it never runs off
    // the end: size 0.25 at value 1 spans 0.75 to 1.
    const float start = (1.0f - s) * std::clamp(value, 0.0f, 1.0f);
    Transform& t = h->transform();
    if (vertical)
        t.SetAnchors({0, start}, {1, start + s});
    else
        t.SetAnchors({start, 0}, {start + s, 1});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
}

Object& ScrollRect::View() const {
    return viewport ? *viewport.Get() : object();
}
glm::vec2 ScrollRect::ViewSize() const {
    return View().transform().Size();
}
glm::vec2 ScrollRect::ContentSize() const {
    return content ? content->transform().Size() : glm::vec2(0.0f);
}

glm::vec2 ScrollRect::ContentPosition() const {
    return content ? content->transform().AnchoredPosition() : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    if (!content) return;
    if (!horizontal) p.x = ContentPosition().x;
    if (!vertical) p.y = ContentPosition().y;
    content->transform().SetAnchoredPosition(p);
}

// The content is taken to hang from the viewport's top-left corner (anchors and pivot at (0, 1)): at rest its
// anchored x runs from 0 down to -(content - view) and its anchored y from 0 up to content - view.
glm::vec2 ScrollRect::Overshoot(glm::vec2 p) const {
    // Content smaller than the view has a range of zero, so any offset counts as overshoot. With
    // content 500 and view 200 the range is 300, and an x of -320 gives -20; subtracting the
    // result puts the content back on the edge.
    const glm::vec2 range = glm::max(ContentSize() - ViewSize(), glm::vec2(0.0f));
    glm::vec2 d(0.0f);
    if (p.x > 0) d.x = p.x;
    if (p.x < -range.x) d.x = p.x + range.x;
    if (p.y < 0) d.y = p.y;
    if (p.y > range.y) d.y = p.y - range.y;
    return d;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    // The small floor avoids dividing by zero when the content fits; at rest that reads as (0, 1),
    // the top-left.
    const glm::vec2 range = glm::max(ContentSize() - ViewSize(), glm::vec2(1e-4f));
    const glm::vec2 p = ContentPosition();
    return {std::clamp(-p.x / range.x, 0.0f, 1.0f), std::clamp(1.0f - p.y / range.y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    const glm::vec2 range = glm::max(ContentSize() - ViewSize(), glm::vec2(0.0f));
    // The y is flipped because 1 means the top, where the anchored y is 0: with a range of 300,
    // 0.25 gives 225.
    SetContentPosition({-n.x * range.x, (1.0f - n.y) * range.y});
    Notify();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0, 0};
}

// The point is taken in the viewport's space, which stays still while the content moves under the
// finger. If it cannot be mapped the drag does not start, and OnDrag ignores the moves that
// follow.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    glm::vec2 local;
    if (!ScreenToLocal(View(), e.position, world().GetSystem<EventSystem>().WorldCamera(), local)) return;
    dragging_ = true;
    pointerStart_ = local;
    contentStart_ = ContentPosition();
    lastPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    glm::vec2 local;
    if (!ScreenToLocal(View(), e.position, world().GetSystem<EventSystem>().WorldCamera(), local)) return;
    // Counted from the start of the drag, not from the last event, so the slowing past an edge is
    // not applied again to its own result.
    glm::vec2 p = contentStart_ + (local - pointerStart_);
    const glm::vec2 over = Overshoot(p);
    if (movement == Movement::Clamped) p -= over;
    if (movement == Movement::Elastic) {
        // Pulled past an edge, the content follows ever more slowly.
        const glm::vec2 view = ViewSize();
        for (int a = 0; a < 2; ++a)
            if (over[a] != 0.0f && view[a] > 0.0f) {
                // Approaches the view's size but never reaches it: in a view of 100, a pull of 50
                // shows about 21.6 and a pull of 100 about 35.5.
                const float rubber = (1.0f - 1.0f / (std::abs(over[a]) * 0.55f / view[a] + 1.0f)) * view[a];
                p[a] = p[a] - over[a] + std::copysign(rubber, over[a]);
            }
    }
    SetContentPosition(p);
    Notify();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::Notify() {
    const glm::vec2 n = NormalizedPosition();
    if (auto* bar = horizontalScrollbar.Get()) {
        bar->value = n.x;
        bar->size = std::clamp(ViewSize().x / std::max(ContentSize().x, 1e-4f), 0.0f, 1.0f);
        bar->Refresh();
    }
    if (auto* bar = verticalScrollbar.Get()) {
        bar->value = n.y;
        bar->size = std::clamp(ViewSize().y / std::max(ContentSize().y, 1e-4f), 0.0f, 1.0f);
        bar->Refresh();
    }
    valueChanged_.Emit(n);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = static_cast<float>(world().time().unscaledDeltaTime);
    // The speed below is divided by dt, so a frame without time is skipped.
    if (dt <= 0.0f) return;
    glm::vec2 p = ContentPosition();
    if (dragging_) {
        // The speed the finger gives the content, smoothed, for the glide after release.
        const glm::vec2 v = (p - lastPosition_) / dt;
        // The weight follows the frame time: 0.02 s moves the speed a fifth of the way to the new
        // reading, and 0.1 s or more replaces it.
        velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * 10.0f));
        lastPosition_ = p;
        return;
    }
    const glm::vec2 before = p;
    const glm::vec2 over = Overshoot(p);
    for (int a = 0; a < 2; ++a) {
        if (movement == Movement::Elastic && over[a] != 0.0f) {
            // Spring back toward the edge, a critically damped spring with a settle time of `elasticity`.
            const float target = p[a] - over[a];
            const float omega = 2.0f / std::max(elasticity, 1e-3f);
            const float x = p[a] - target;
            // The spring's closed-form solution, so a long frame cannot make it blow up. With
            // elasticity 0.1 omega is 20; from 40 past the edge at rest, 0.05 s leaves about 29.4.
            const float temp = (springVelocity_[a] + omega * x) * dt;
            const float ex = std::exp(-omega * dt);
            springVelocity_[a] = (springVelocity_[a] - omega * temp) * ex;
            p[a] = target + (x + temp) * ex;
            if (std::abs(p[a] - target) < 0.05f) p[a] = target, springVelocity_[a] = 0.0f;
            // The spring has taken over this axis, so the glide that carried it past the edge must
            // not resume.
            velocity_[a] = 0.0f;
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown the same at any frame rate. Below one unit
            // a second the glide stops outright, as decay alone would only creep toward zero.
            velocity_[a] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
            p[a] += velocity_[a] * dt;
        } else {
            velocity_[a] = 0.0f;
        }
    }
    if (movement == Movement::Clamped) p -= Overshoot(p);
    if (p != before) {
        SetContentPosition(p);
        Notify();
    }
}

}  // namespace engine

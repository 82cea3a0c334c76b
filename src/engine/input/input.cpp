/*
 * Queues raw finger, mouse and wheel calls, then plays the queue into the touch list once a frame
 * in BeginFrame. Feeding leaves the list alone; Apply changes it, and refuses an event that would
 * hide a phase from readers. A refused event stays queued, so a fast tap is spread over several
 * frames. Mouse and wheel take reserved finger ids and share this path.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::FingerDown(int id, glm::vec2 pixel) {
    // Set at feeding time, not when the event is applied, so a MouseMove before the next frame
    // already counts as a drag.
    if (id == kMouseFinger) mouseDown_ = true;
    queue_.push_back({Event::Kind::Down, id, pixel});
}

void Input::FingerMove(int id, glm::vec2 pixel) {
    queue_.push_back({Event::Kind::Move, id, pixel});
}

void Input::FingerUp(int id, glm::vec2 pixel) {
    if (id == kMouseFinger) mouseDown_ = false;
    queue_.push_back({Event::Kind::Up, id, pixel});
}

void Input::FingerCancel(int id) {
    queue_.push_back({Event::Kind::Cancel, id, {}});
}

void Input::MouseMove(glm::vec2 pixel) {
    pointer_ = pixel;
    if (mouseDown_) FingerMove(kMouseFinger, pixel);
}

void Input::Wheel(float steps, glm::vec2 pixel) {
    pointer_ = pixel;
    if (mouseDown_ || steps == 0.0f) return;  // the mouse finger is busy: no pinch under it
    // The centre stays where the first turn was until the fingers lift, even if the pointer moves
    // on. One step from rest puts them down 120 pixels out and moves them to 150.
    if (!wheelPinch_) {
        wheelPinch_ = true;
        wheelCenter_ = pixel;
        wheelSpread_ = kWheelSpreadPixels;
        queue_.push_back({Event::Kind::Down, kWheelFingerA, wheelCenter_ - glm::vec2(wheelSpread_, 0)});
        queue_.push_back({Event::Kind::Down, kWheelFingerB, wheelCenter_ + glm::vec2(wheelSpread_, 0)});
    }
    // The floor keeps the fingers from meeting or swapping sides: four steps back from 120 would
    // give 0, so 8 is used.
    wheelSpread_ = std::max(8.0f, wheelSpread_ + steps * kWheelStepPixels);
    queue_.push_back({Event::Kind::Move, kWheelFingerA, wheelCenter_ - glm::vec2(wheelSpread_, 0)});
    queue_.push_back({Event::Kind::Move, kWheelFingerB, wheelCenter_ + glm::vec2(wheelSpread_, 0)});
    wheelEventPending_ = true;
}

void Input::CancelAll() {
    // A finger whose Down was still queued never shows; its later moves and Up find no touch and
    // are dropped.
    queue_.clear();
    for (auto& t : touches_) queue_.push_back({Event::Kind::Cancel, t.fingerId, {}});
    mouseDown_ = false;
    wheelPinch_ = false;
}

Touch* Input::Find(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::AnyFingerDown() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
}

bool Input::Apply(const Event& e) {
    Touch* t = Find(e.id);
    switch (e.kind) {
        case Event::Kind::Down:
            if (t) return false;  // the same finger lifted this frame: it comes down again in the next
            touches_.push_back({e.id, e.pixel, {0, 0}, TouchPhase::Began});
            if (e.id == kMouseFinger) pointer_ = e.pixel;
            return true;
        case Event::Kind::Move:
            if (!t) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            // Moves within one frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
            t->deltaPosition += e.pixel - t->position;
            t->position = e.pixel;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        case Event::Kind::Up:
            if (!t) return true;
            if (t->phase == TouchPhase::Began) return false;  // a touch shows Began for one whole frame first
            t->deltaPosition += e.pixel - t->position;
            t->position = e.pixel;
            t->phase = TouchPhase::Ended;
            return true;
        case Event::Kind::Cancel:
            if (!t) return true;
            if (t->phase == TouchPhase::Began) return false;
            t->phase = TouchPhase::Canceled;
            return true;
    }
    return true;
}

void Input::BeginFrame(double realSeconds) {
    now_ = realSeconds;
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        // Ending Began before the queue is played lets an Up or Cancel held back last frame apply
        // now.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Wheel is given no time, so the first frame after a turn stamps it and the rest is counted
    // from there.
    if (wheelEventPending_) {
        lastWheel_ = now_;
        wheelEventPending_ = false;
    } else if (wheelPinch_ && now_ - lastWheel_ >= kWheelRestSeconds) {
        wheelPinch_ = false;
        queue_.push_back({Event::Kind::Up, kWheelFingerA, wheelCenter_ - glm::vec2(wheelSpread_, 0)});
        queue_.push_back({Event::Kind::Up, kWheelFingerB, wheelCenter_ + glm::vec2(wheelSpread_, 0)});
    }
    // Events apply in order; once one finger's event must wait, that finger's later events wait behind it. A frame
    // without events allocates nothing.
    if (!queue_.empty()) {
        std::deque<Event> later;
        std::vector<int> waiting;
        // Two taps of one finger queued together (Down, Up, Down, Up) show as Began, Ended, Began,
        // Ended over four frames; other fingers are not held up.
        for (auto& e : queue_) {
            const bool blocked = std::find(waiting.begin(), waiting.end(), e.id) != waiting.end();
            if (blocked || !Apply(e)) {
                later.push_back(e);
                if (!blocked) waiting.push_back(e.id);
            }
        }
        queue_ = std::move(later);
    }
    backPressed_ = backQueued_;
    backQueued_ = false;
}

}  // namespace engine

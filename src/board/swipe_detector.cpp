/*
 * Follows a stroke as two points, the origin fingerUp and the current fingerDown, which all
 * fingers and the mouse share. Each update feeds the touches and then the mouse into them;
 * checkSwipe compares the two, calls the handlers of the direction and moves the origin up.
 */
#include "board/swipe_detector.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace {

// Empty functions are skipped because calling one throws. A handler must not add to or remove from
// the list it is called from, as that would break the loop.
void Call(const SwipeDetector::Handlers& handlers) {
    for (const auto& h : handlers)
        if (h) h();
}

}  // namespace

void SwipeDetector::Awake() {
    const std::string& scene = world().ActiveScene();
    engine::Camera* cam = nullptr;
    if (scene == "MergeBoardScene") cam = engine::Camera::WithTag(world(), "MergeSceneCam");
    if (scene == "GardenScene") cam = engine::Camera::WithTag(world(), "GardenSceneCam");
    // The camera is kept twice: the handle tells whether it still exists, and only then is the raw
    // projection pointer used. In other scenes both stay null.
    camComponent_ = cam;
    cam_ = cam;
}

void SwipeDetector::Update() {
    const engine::Input& in = world().input();
    for (const engine::Touch& t : in.Touches()) {
        if (t.fingerId == engine::Input::kMouseFinger) continue;  // the mouse is read below
        switch (t.phase) {
            case engine::TouchPhase::Began:
                fingerUp = t.position;
                fingerDown = t.position;
                break;
            case engine::TouchPhase::Moved:
                if (!detectOnlyAfterRelease) {
                    fingerDown = t.position;
                    checkSwipe();
                }
                break;
            case engine::TouchPhase::Ended: Released(t.position); break;
            default: break;
        }
    }
    // The mouse is read only at press and release, so one drag gives at most one swipe.
    const engine::Touch* mouse = in.FindTouch(engine::Input::kMouseFinger);
    if (mouse && mouse->phase == engine::TouchPhase::Began) {
        fingerUp = mouse->position;
        fingerDown = mouse->position;
    } else if (mouse && mouse->phase == engine::TouchPhase::Ended) {
        Released(mouse->position);
    }
}

void SwipeDetector::Released(glm::vec2 at) {
    fingerDown = at;
    if (!detectOnlyInsideObject || withinObjectBoundary(at)) checkSwipe();
}

// The longer axis wins and must pass the threshold: with 20, a stroke of dx 10, dy 30 is a swipe
// up, while 30 by 30 is a tie and gives nothing.
void SwipeDetector::checkSwipe() {
    const float dy = fingerDown.y - fingerUp.y;
    const float dx = fingerDown.x - fingerUp.x;
    if (verticalMove() > SWIPE_THRESHOLD && verticalMove() > horizontalValMove()) {
        if (dy > 0)
            OnSwipeUp();
        else if (dy < 0)
            OnSwipeDown();
    } else if (horizontalValMove() > SWIPE_THRESHOLD && horizontalValMove() > verticalMove()) {
        if (dx > 0)
            OnSwipeRight();
        else if (dx < 0)
            OnSwipeLeft();
    } else {
        return;
    }
    // The origin moves only when a swipe is taken, so short steps add up: three moves of 8 pixels
    // make 24 and pass a threshold of 20.
    fingerUp = fingerDown;
}

// Without an element no point counts as inside, so a detector bound to its object then ignores
// releases.
bool SwipeDetector::withinObjectBoundary(glm::vec2 point) const {
    const engine::Object* element = parentTransform.Get();
    if (!element) return false;
    return engine::RectContainsScreenPoint(*element, point, camComponent_ ? cam_ : nullptr);
}

float SwipeDetector::verticalMove() const {
    return std::abs(fingerDown.y - fingerUp.y);
}

float SwipeDetector::horizontalValMove() const {
    return std::abs(fingerDown.x - fingerUp.x);
}

void SwipeDetector::OnSwipeUp() {
    Call(onSwipeUp);
}
void SwipeDetector::OnSwipeDown() {
    Call(onSwipeDown);
}
void SwipeDetector::OnSwipeRight() {
    Call(onSwipeRight);
}
void SwipeDetector::OnSwipeLeft() {
    Call(onSwipeLeft);
}

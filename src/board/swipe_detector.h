#pragma once
// Turns a stroke of a finger or the mouse over a screen element into swipes up, down, left or right. A stroke
// counts once it runs further than the threshold along its main axis; a long stroke can give several swipes while
// the finger moves, each measured from where the last one was taken.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/screen_projection.h"

class SwipeDetector : public GameComponent {
public:
    using Handlers = std::vector<std::function<void()>>;

    Handlers onSwipeLeft, onSwipeRight, onSwipeUp, onSwipeDown;
    bool detectOnlyAfterRelease = false;             // judge a stroke only when the finger lifts
    bool detectOnlyInsideObject = false;             // a stroke that ends outside the element gives nothing
    engine::Handle<engine::Object> parentTransform;  // the element whose rectangle bounds the strokes
    float SWIPE_THRESHOLD = 20.0f;                   // screen pixels
    glm::vec2 fingerDown{0.0f};                      // the current point of the stroke
    glm::vec2 fingerUp{0.0f};                        // the point the stroke is measured from

    void checkSwipe();
    bool withinObjectBoundary(glm::vec2 point) const;
    float verticalMove() const;
    float horizontalValMove() const;
    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeRight();
    void OnSwipeLeft();

protected:
    void Awake() override;
    void Update() override;

private:
    void Released(glm::vec2 at);
    const engine::ScreenProjection* cam_ = nullptr;
    engine::Handle<engine::Component> camComponent_;
    bool mouseDown_ = false;
};

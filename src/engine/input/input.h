#pragma once
// The touches, mouse and back key of one frame. The platform (or a test) feeds raw events between frames; at the
// start of each frame they become the frame's touches, each with its phase. Screen positions are in pixels with
// the origin at the bottom-left corner and y growing upwards.
//
// The mouse is the first finger (id 0). The wheel is a pinch: a turn of the wheel puts two fingers down around the
// pointer and spreads or closes them; they lift when the wheel has rested a moment.
#include <deque>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kWheelFingerA = 1000;
    static constexpr int kWheelFingerB = 1001;
    static constexpr float kWheelSpreadPixels = 120.0f;  // half the gap between the two wheel fingers at rest
    static constexpr float kWheelStepPixels = 30.0f;     // spread per wheel step, per finger
    static constexpr double kWheelRestSeconds = 0.15;    // the fingers lift when the wheel has rested this long

    // Feeding, between frames.
    void FingerDown(int id, glm::vec2 pixel);
    void FingerMove(int id, glm::vec2 pixel);
    void FingerUp(int id, glm::vec2 pixel);
    void FingerCancel(int id);
    void MouseDown(glm::vec2 pixel) { FingerDown(kMouseFinger, pixel); }
    void MouseMove(glm::vec2 pixel);
    void MouseUp(glm::vec2 pixel) { FingerUp(kMouseFinger, pixel); }
    void Wheel(float steps, glm::vec2 pixel);  // positive steps zoom in (fingers spread)
    void BackKey() { backQueued_ = true; }
    // Cuts every touch off: going to the background, a scene load.
    void CancelAll();
    void SetScreenSize(glm::ivec2 size) { screen_ = size; }

    // Called by the world at the start of a frame.
    void BeginFrame(double realSeconds);

    // Reading, during a frame.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[static_cast<size_t>(i)]; }
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    bool BackPressed() const { return backPressed_; }
    glm::ivec2 ScreenSize() const { return screen_; }
    glm::vec2 PointerPosition() const { return pointer_; }
    bool AnyFingerDown() const;

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int id;
        glm::vec2 pixel;
    };
    Touch* Find(int fingerId);
    bool Apply(const Event& e);  // false when the event must wait for the next frame

    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    glm::ivec2 screen_{1140, 640};
    glm::vec2 pointer_{0.0f};
    bool backQueued_ = false;
    bool backPressed_ = false;
    bool mouseDown_ = false;
    bool wheelPinch_ = false;
    glm::vec2 wheelCenter_{0.0f};
    float wheelSpread_ = kWheelSpreadPixels;
    double lastWheel_ = 0.0;
    double now_ = 0.0;
    bool wheelEventPending_ = false;
};

}  // namespace engine

#pragma once
// One thing that happened to the game since the last frame, as the window and the system report it.
// Positions are drawable pixels with the origin at the window's bottom-left corner and y growing upwards.
#include <cstdint>

#include <glm/vec2.hpp>

namespace platform {

enum class EventType : std::uint8_t {
    FingerDown,  // a real touch: `finger` and `position`
    FingerMove,
    FingerUp,
    FingerCancel,  // the touch ended without a lift, e.g. because the game went to the background
    MouseDown,     // `button` and `position`; the engine makes the left button its first finger
    MouseMove,     // `position`; `button` is the left button while it is held, else None
    MouseUp,
    Wheel,       // `wheel` steps at the pointer's `position`; the engine makes it a pinch
    Back,        // the back key (Escape on a keyboard)
    Resized,     // `size` is the new drawable size
    Background,  // the game went to the background (minimised): save now
    Foreground,  // the game came back from the background
    Quit,        // the game must end; always preceded by Background, so the game has saved
};

enum class MouseButton : std::uint8_t { None, Left, Middle, Right, Other };

struct Event {
    EventType type = EventType::Quit;
    int finger = 0;  // stays the same for one touch from down to up or cancel; never 0, which is left to the mouse
    glm::vec2 position{0.0f};
    MouseButton button = MouseButton::None;
    float wheel = 0.0f;  // positive away from the user
    glm::ivec2 size{0};
};

}  // namespace platform

/*
 * PollEvents drains SDL's queue through a Translator, which appends game events to the caller's
 * list in the order they arrived. The Translator carries the state that outlasts a call: the
 * touches that are down, whether the game is in the background, and whether Quit was sent.
 * Background state both silences pointer input and makes the next PollEvents block, while a sent
 * Quit ends all further translation. Positions leave here in pixels with y pointing up.
 */
#include "platform/desktop/desktop_input.h"

#include <algorithm>
#include <map>

#include <SDL.h>

namespace platform {

namespace {

MouseButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        default: return MouseButton::Other;
    }
}

Event Make(EventType type) {
    Event event;
    event.type = type;
    return event;
}

}  // namespace

// Turns SDL's events into the game's, and remembers what it takes to do so.
class DesktopInput::Translator {
public:
    explicit Translator(const DesktopWindow& window) : window_(window) {}

    bool InBackground() const { return background_; }
    bool QuitSent() const { return quitSent_; }
    void Translate(const SDL_Event& event, std::vector<Event>& events);

private:
    void GoToBackground(std::vector<Event>& events);
    void ComeBack(std::vector<Event>& events);

    // Converts a position in window points, y down, to the game's pixels, y up.
    glm::vec2 FromPoints(float x, float y) const;

    // Held by reference, so the window must outlive the input object.
    const DesktopWindow& window_;
    std::map<SDL_FingerID, int> fingers_;  // the touches down, by the system's id, to the game's number
    bool background_ = false;
    bool quitSent_ = false;
};

DesktopInput::DesktopInput(const DesktopWindow& window) : translator_(std::make_unique<Translator>(window)) {}

DesktopInput::~DesktopInput() = default;

bool DesktopInput::InBackground() const {
    return translator_->InBackground();
}

// The call that meets the switch to the background still returns, so the caller receives
// Background before the following call blocks. Events translated during the wait, Foreground among
// them, are returned by the call that waited. Once Quit was sent the wait is skipped, or a closing
// game would hang here.
std::vector<Event> DesktopInput::PollEvents() {
    std::vector<Event> events;
    SDL_Event event;
    // In the background nothing runs: wait here until the game comes back or must end.
    while (translator_->InBackground() && !translator_->QuitSent()) {
        if (SDL_WaitEvent(&event)) translator_->Translate(event, events);
    }
    while (SDL_PollEvent(&event)) translator_->Translate(event, events);
    return events;
}

// Several system events can announce the same switch, so repeats are ignored. Touches still down
// are cancelled before Background is sent, because their finger-up events would be dropped while
// in the background and the game would keep them pressed.
void DesktopInput::Translator::GoToBackground(std::vector<Event>& events) {
    if (background_) return;
    for (const auto& [id, finger] : fingers_) {
        Event cancel = Make(EventType::FingerCancel);
        cancel.finger = finger;
        events.push_back(cancel);
    }
    fingers_.clear();
    background_ = true;
    events.push_back(Make(EventType::Background));
}

void DesktopInput::Translator::ComeBack(std::vector<Event>& events) {
    // Showing or maximizing a window that was never in the background sends nothing, and after
    // Quit the game can't be brought back.
    if (!background_ || quitSent_) return;
    background_ = false;
    events.push_back(Make(EventType::Foreground));
}

glm::vec2 DesktopInput::Translator::FromPoints(float x, float y) const {
    // Scaling comes before flipping because PixelSize is in pixels. With 2 pixels per point and a
    // height of 1280 pixels, the point (100, 40) becomes (200, 80) and then (200, 1200).
    const glm::vec2 pixels = glm::vec2(x, y) * window_.PixelsPerPoint();
    return {pixels.x, static_cast<float>(window_.PixelSize().y) - pixels.y};
}

void DesktopInput::Translator::Translate(const SDL_Event& event, std::vector<Event>& events) {
    if (quitSent_) return;
    switch (event.type) {
        case SDL_QUIT:
            // Quitting passes through the background first, so the game gets the same Background
            // event as when minimized, unless it is there already.
            GoToBackground(events);
            events.push_back(Make(EventType::Quit));
            quitSent_ = true;
            break;

        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: GoToBackground(events); break;
        case SDL_APP_DIDENTERFOREGROUND: ComeBack(events); break;

        case SDL_WINDOWEVENT:
            if (event.window.windowID != window_.Id()) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: GoToBackground(events); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: ComeBack(events); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    Event resized = Make(EventType::Resized);
                    // The size is asked of the window because SDL's event gives it in window
                    // coordinates, which can differ from pixels on a high-density screen.
                    resized.size = window_.PixelSize();
                    events.push_back(resized);
                    break;
                }
                default: break;
            }
            break;

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Cleared touches stay forgotten: a finger that goes down during the background gets
            // no number, so its later moves are dropped too.
            if (background_) break;
            const EventType type = event.type == SDL_FINGERDOWN     ? EventType::FingerDown
                                   : event.type == SDL_FINGERMOTION ? EventType::FingerMove
                                                                    : EventType::FingerUp;
            Event touch = Make(type);
            const glm::vec2 size(window_.PixelSize());
            // SDL gives touch positions as fractions of the window with y down, so PixelsPerPoint
            // plays no part. In a window of 1000 by 800 pixels, (0.25, 0.25) becomes (250, 600).
            touch.position = glm::vec2(event.tfinger.x * size.x, (1.0f - event.tfinger.y) * size.y);
            const auto known = fingers_.find(event.tfinger.fingerId);
            if (type == EventType::FingerDown) {
                // A new touch takes the smallest free number from 1 up. With fingers 1 and 2 down
                // and 1 lifted, the next touch is 1 again while 2 keeps its number.
                int number = 1;
                const auto taken = [this](int n) {
                    return std::any_of(fingers_.begin(), fingers_.end(), [n](const auto& f) { return f.second == n; });
                };
                while (taken(number)) ++number;
                if (known != fingers_.end()) number = known->second;  // a second down of the same touch
                touch.finger = fingers_[event.tfinger.fingerId] = number;
            } else if (known == fingers_.end()) {
                break;  // a touch that began before the game came back
            } else {
                touch.finger = known->second;
                // Erasing frees the number for the next touch; it was copied into the event first,
                // since `known` is invalid afterwards.
                if (type == EventType::FingerUp) fingers_.erase(known);
            }
            events.push_back(touch);
            break;
        }

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event under this id; without the test one tap
            // would arrive twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || background_) break;
            Event click = Make(event.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp);
            click.button = ButtonOf(event.button.button);
            click.position = FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            events.push_back(click);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID || background_) break;
            Event move = Make(EventType::MouseMove);
            // `state` is a mask of the buttons held during the move. Only the left one is passed
            // on, so a drag with another button looks like a plain move.
            move.button = (event.motion.state & SDL_BUTTON_LMASK) ? MouseButton::Left : MouseButton::None;
            move.position = FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            events.push_back(move);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || background_) break;
            Event wheel = Make(EventType::Wheel);
            // SDL marks reversed scrolling as flipped; negating it gives the same sign for the
            // same direction under either setting.
            wheel.wheel =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            wheel.position = FromPoints(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
            // A purely sideways scroll has no vertical part and is not sent.
            if (wheel.wheel != 0.0f) events.push_back(wheel);
            break;
        }

        case SDL_KEYDOWN:
            // Holding the key down makes the system repeat it; only the first press counts, so one
            // long press does not go back several times.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                events.push_back(Make(EventType::Back));
            }
            break;

        default: break;
    }
}

}  // namespace platform

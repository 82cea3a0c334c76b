#pragma once
// The window's input and life cycle turned into the game's events: real multi-touch, the mouse, the wheel, Escape
// as the back key, minimising as going to the background, and closing the window, SIGTERM or SIGINT as a quit
// that goes to the background first.
#include <cstdint>
#include <set>

#include "platform/desktop/desktop_window.h"
#include "platform/input.h"

union SDL_Event;

namespace platform {

class DesktopInput : public Input {
public:
    // The window must outlive this.
    explicit DesktopInput(const DesktopWindow& window) : window_(window) {}

    std::vector<Event> PollEvents() override;

    bool InBackground() const { return background_; }

private:
    void Translate(const SDL_Event& event, std::vector<Event>& events);
    void GoToBackground(std::vector<Event>& events);
    void ComeBack(std::vector<Event>& events);

    const DesktopWindow& window_;
    std::set<std::int64_t> fingersDown_;
    bool background_ = false;
    bool quitSent_ = false;
};

}  // namespace platform

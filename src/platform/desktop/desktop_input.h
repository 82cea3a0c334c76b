#pragma once
// The window's input and life cycle turned into the game's events: real multi-touch, the mouse, the wheel, Escape
// as the back key, minimising as going to the background, and closing the window, SIGTERM or SIGINT as a quit
// that goes to the background first.
#include <memory>

#include "platform/desktop/desktop_window.h"
#include "platform/input.h"

namespace platform {

class DesktopInput : public Input {
public:
    // The window must outlive this.
    explicit DesktopInput(const DesktopWindow& window);
    ~DesktopInput() override;
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    std::vector<Event> PollEvents() override;

    bool InBackground() const;

private:
    class Translator;
    std::unique_ptr<Translator> translator_;
};

}  // namespace platform

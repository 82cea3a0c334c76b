#pragma once
// Where the frame loop takes its input from: the window on a computer, a script in tests.
#include <vector>

#include "platform/event.h"

namespace platform {

class Input {
public:
    virtual ~Input() = default;

    // The events since the last call, oldest first. Returns at once while the game is in front. Once a
    // Background event has been handed out, the next call waits, using no CPU, until the game returns or
    // must quit; a quit request in front is handed out as Background followed by Quit.
    virtual std::vector<Event> PollEvents() = 0;
};

}  // namespace platform

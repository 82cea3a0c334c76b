#pragma once
// Input that tests and the playtest write by hand: each PollEvents hands out what was queued since the last one.
#include <utility>
#include <vector>

#include "platform/input.h"

namespace platform {

class ScriptedInput : public Input {
public:
    void Push(const Event& event) { queued_.push_back(event); }

    // Never waits: a script has no background to wait in.
    std::vector<Event> PollEvents() override { return std::exchange(queued_, {}); }

private:
    std::vector<Event> queued_;
};

}  // namespace platform

#pragma once
// When a queued action may run: in a scene ("" for any), a while after a start time, and with no blocking modal
// open when asked.
#include <cstdint>
#include <string>

struct WaitListRequirement {
    std::string sceneName;
    std::int64_t startTime = 0;  // milliseconds of whole-second game time; 0: no time condition
    std::int64_t waitInSecs = 0;
    bool checkNoModal = false;

    // Whether more than `waitInSecs` have passed since `startTime` (always, for a start time of 0).
    bool IsTimeReady() const;
};

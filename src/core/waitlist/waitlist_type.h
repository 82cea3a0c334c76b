#pragma once
#include <cstdint>

// What a queued action is for. Four kinds pause the wait-list once they have run (see WaitlistMonitor).
enum class WaitlistType : std::int32_t {
    None = 0,
    Levelup = 1,
    RevealConverter = 2,
    Task1Items = 3,
    Task2Items = 4,
    Task3Items = 5,
    RewardCollect = 6,
    CowShedInstall = 7,
    CowShedUse = 8,
    BakeryInstall = 9,
    HouseInstall = 10,
    SchoolInstall = 11,
};

// HIGH goes to the front of the queue, NORMAL to the back.
enum class Priority : std::int32_t { NORMAL = 0, HIGH = 1 };

#pragma once
// The kinds of local reminder. The number is also the notification's intent data, which analytics reports when
// the player opens the game through it.
#include <cstdint>

enum class NotificationType : std::int32_t {
    None = 0,
    EnergyRefilled = 1,
    SpawnerReady = 2,
    ChestReady = 3,
    InActivity = 4,
    FactoryInstalled = 5,
    CropsReady = 6,
};

// The member's name ("ChestReady"), or the number for a value outside the enumeration.
const char* NotificationTypeName(NotificationType type);

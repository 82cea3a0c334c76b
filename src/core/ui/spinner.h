#pragma once
// Turns its object clockwise about z while it is active.
#include <cstdint>

#include "core/events/game_component.h"

class Spinner : public GameComponent {
public:
    std::int32_t speed = 60;  // degrees a second

protected:
    void Update() override;
};

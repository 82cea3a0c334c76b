#pragma once
// Turns the platform's back key into "back-btn-pressed", which the open modals hear.
#include "core/events/game_component.h"

class BackBtnHandler : public GameComponent {
protected:
    void Update() override;
};

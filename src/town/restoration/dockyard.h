#pragma once
// A landmark of the town that opens at a later level: a tap tells at which.
#include "core/events/game_component.h"
#include "engine/ui/pointer_event.h"

class Dockyard : public GameComponent, public engine::PointerClickHandler {
public:
    static constexpr const char* kLockedText = "Dockyard unlocks at level 30";
    static constexpr float kToastSeconds = 2.0f;

    void OnPointerClick(engine::PointerEventData& e) override;
};

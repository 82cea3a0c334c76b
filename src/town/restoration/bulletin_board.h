#pragma once
// The town's notice board: a tap on it opens the orders drawer, or closes it when it is open.
#include "core/events/game_component.h"
#include "engine/ui/pointer_event.h"

class BulletinBoard : public GameComponent, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

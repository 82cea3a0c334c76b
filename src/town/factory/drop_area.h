#pragma once
// A drop target of the recipe modal: a recipe card dropped on it goes to the modal's first free slot.
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_event.h"

class FactoryModal;

class DropArea : public GameComponent, public engine::DropHandler {
public:
    engine::Handle<FactoryModal> factoryModal;
    void OnDrop(engine::PointerEventData& e) override;
};

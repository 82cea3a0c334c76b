#pragma once
// Base of every building object on the town land: the view of one BuildingData. The board model makes each one
// from its section's template, links it to its record and calls Initialize; houses, crop fields and factories
// derive from it.
#include <memory>

#include "board/building_data.h"
#include "core/events/game_component.h"
#include "player/cell.h"

class BuildingItem : public GameComponent {
public:
    std::shared_ptr<BuildingData> buildingData;  // the record; it points back through its buildingItem
    Cell buildingCellPosition{0};                // the building's own cell
    bool exists = false;  // placed for good; false while the player is still choosing where it goes

    // Places the object at its cell, marks the cells it covers when it exists, and starts the construction
    // countdown when the end time lies ahead.
    virtual void Initialize() {}
    // Move mode, which buildings bring: leaving it puts the building back (`putback`) or onto the cell it was moved
    // to when that is free; confirming writes its new cells, false when they are taken.
    virtual void CloseEditMode(bool /*putback*/) {}
    virtual bool ConfirmEdit() { return false; }
};

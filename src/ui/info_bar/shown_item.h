#pragma once
// The description of a selected board item that the info bar and its tab show, with the item it was made from,
// so that a sale or a collect acts on that very item wherever it now stands, and never on another item that has
// taken its cell.
#include <memory>
#include <optional>

#include "board/item_data.h"
#include "core/events/event_payloads.h"
#include "player/cell.h"

class ShownItem : public EventDataShowInfoBar {
public:
    std::weak_ptr<ItemData> item;
    bool tracked = false;  // false for a description raised by another part of the game

    // Copies a description raised on the bus, keeping the item when it is one of ours.
    static ShownItem From(const EventDataShowInfoBar& payload);
    // The cell where the shown item stands now; none once it has left the board. A description without its item
    // counts only while its cell still holds an item of its id.
    std::optional<Cell> CurrentCell() const;
};

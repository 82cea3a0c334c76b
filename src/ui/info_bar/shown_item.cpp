/*
 * Ties a shown description to the item on the board. From prefers the HUD's last record, which can
 * follow its item, and CurrentCell says where that item stands now, or none once it is gone.
 */
#include "ui/info_bar/shown_item.h"

#include "board/tile_monitor.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/info_bar/hud_manager.h"

ShownItem ShownItem::From(const EventDataShowInfoBar& payload) {
    // The description the board's selection raised last keeps its item; the bus hands listeners the record itself
    // or a copy of it.
    if (const HudManager* hud = HudManager::Instance()) {
        const ShownItem& last = hud->LastShown();
        // The address settles the case of the record itself; a copy is recognised by ID, cell,
        // type and order, and only when the last record is tracked.
        if (&payload == &last ||
            (last.tracked && payload.itemID == last.itemID && payload.cellPosition == last.cellPosition &&
             payload.itemType == last.itemType && payload.orderInChain == last.orderInChain))
            return last;
    }
    ShownItem shown;
    // Copies the event's part alone, so the tracking fields keep their defaults.
    static_cast<EventDataShowInfoBar&>(shown) = payload;
    return shown;
}

std::optional<Cell> ShownItem::CurrentCell() const {
    TileMonitor* board = TileMonitor::Instance();
    if (!board) return std::nullopt;
    const auto& cells = board->User().tileData;
    if (tracked) {
        // Does not keep the item alive: once the board has let go of it, there is no cell.
        const std::shared_ptr<ItemData> held = item.lock();
        if (!held) return std::nullopt;
        // Searches by the record's identity, not by its old cell, so a moved item is found and a
        // twin with the same ID is not mistaken for it.
        for (const auto& [cell, record] : cells)
            if (record == held) return cell;
        return std::nullopt;
    }
    // Without tracking, the recorded cell must still hold an item of the same ID; one that has
    // moved counts as gone.
    const auto found = cells.find(cellPosition);
    if (found != cells.end() && found->second && found->second->itemID == itemID) return cellPosition;
    return std::nullopt;
}

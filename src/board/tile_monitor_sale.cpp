// The board model's sale and its one-step undo.
#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/seams/interface_calls.h"
#include "board/tile_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/render/camera.h"
#include "player/user_monitor.h"

namespace {

constexpr std::string_view kBoardCameraTag = "MergeSceneCam";
constexpr std::int32_t kSaleCoinsLevel = 1;

}  // namespace

// Pays, sends the coin animation, remembers the sale and then removes the item. An empty or
// unknown cell returns false before any coins are paid.
bool TileMonitor::CacheAndDestroySoldItem(Cell cell, std::int32_t sellAmount) {
    const auto found = User().tileData.find(cell);
    if (found == User().tileData.end() || !found->second) return false;
    const std::shared_ptr<ItemData> item = found->second;

    UserMonitor::Instance()->AddCoins(sellAmount, true);
    EventDataCoinsAnim coins;
    // Without a camera under this tag the event still goes out, with its screen position left at
    // the default.
    if (const engine::Camera* camera = engine::Camera::WithTag(world(), kBoardCameraTag)) {
        coins.screenPosition = camera->WorldToScreenPoint(CellToWorld(cell));
    }
    coins.coinsLevel = kSaleCoinsLevel;
    coins.coins = sellAmount;
    EventMonitor::Instance()->TriggerEvent(events::CoinsAnim, coins);

    // The shared pointer keeps the record and its state after DestroyMergeItem empties the cell;
    // only the scene object is lost.
    lastSoldItemData = {cell, item};  // an earlier sale can no longer be undone
    lastSoldPrice = sellAmount;
    DestroyMergeItem(cell);
    return true;
}

bool TileMonitor::RestoreSoldItem(std::int32_t /*sellAmount: the held sale knows what it paid*/) {
    // Copies, not references: the held sale is reset further down while cell and item are still in
    // use.
    const auto [cell, item] = lastSoldItemData;
    if (!item) return false;
    auto& cells = User().tileData;
    const auto found = cells.find(cell);
    if (found == cells.end() || found->second) return false;
    // The coins the sale paid go back; once they are spent, the sale stands.
    if (User().coins < lastSoldPrice) return false;

    // A sale that paid 10 can be undone with 10 coins left, ending at 0, but not with 7.
    UserMonitor::Instance()->AddCoins(-lastSoldPrice, true);
    spdlog::info("* * * RestoreSoldItem");
    const glm::vec3 where = CellToWorld(cell);
    // The old object was destroyed, so a new one is made for the same record. GetMergeItem does
    // not place it, hence the position set here.
    if (BaseMergeItem* object = GetMergeItem(cell, item->itemID, item)) object->transform().SetPosition(where);
    cells[cell] = item;
    // Emptying the held sale limits the undo to one step: a second call stops at the null item.
    lastSoldItemData = {Cell{0}, nullptr};
    lastSoldPrice = 0;
    later_parts::ShowInfoOnSelection(*item);
    ItemManager::Instance()->AddToItemCount(item);
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, where);
    EventDataItemChange change;
    change.itemID = item->itemID;
    change.count = 1;
    EventMonitor::Instance()->TriggerEvent(events::ItemChange, change);
    return true;
}

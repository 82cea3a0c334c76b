// The board model's items: making records and objects, removing them, the fly-in, and the order marks.
#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "board/item_flight.h"
#include "board/item_manager.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"

namespace {

// Template paths already reported missing in this run: each is logged once.
struct MissingTemplates {
    std::set<std::string, std::less<>> reported;
};

// For the other types MakeItemObject leaves the sprite as the template set it.
bool HasSpriteFolder(ItemType type) {
    return type == ItemType::BasicItem || type == ItemType::Consumable || type == ItemType::Chest ||
           type == ItemType::ProducerSpawner;
}

// The count is a change, not a total: 1 when an item arrives, -1 when one goes.
void RaiseItemChange(const std::string& itemID, std::int32_t count) {
    EventDataItemChange change;
    change.itemID = itemID;
    change.count = count;
    EventMonitor::Instance()->TriggerEvent(events::ItemChange, change);
}

void RaiseObjectDestroyed(glm::vec3 where) {
    EventMonitor::Instance()->TriggerEvent(events::ObjectDestroyed, where);
}

}  // namespace

// A free cell is a key with a null record, so the key alone says whether a cell belongs to the
// board. That is why removals write null and do not erase.
bool TileMonitor::IsBoardCell(Cell cell) const {
    return User().tileData.contains(cell);
}

// Builds the record from the chain's configuration and the given state, puts it in the cell and
// lists it in the registry. Making the object, raising events and marking the item as unlocked are
// left to the callers.
std::shared_ptr<ItemData> TileMonitor::MakeRecord(Cell cell, const std::string& itemID, const ItemState& state) {
    const ItemFamily family = ItemManager::GetFamily(itemID);
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
    // Levels count from 1: a chain of 8 takes 1 to 8 and refuses 0 and 9. Testing for less than 1
    // first keeps a negative level from turning into a huge unsigned number. A refusal leaves cell
    // and registry untouched.
    if (!chain || level < 1 || static_cast<std::size_t>(level) > chain->items.size()) {
        spdlog::error("Item {} is not in the configuration; nothing is made", itemID);
        return nullptr;
    }
    // Level 1 is entry 0.
    const ItemConfig& entry = chain->items[static_cast<std::size_t>(level - 1)];
    auto item = std::make_shared<ItemData>();
    item->itemID = itemID;
    item->family = family;
    item->itemType = chain->itemType;
    item->familyName = chain->familyName.value_or("");
    item->lockedItemID = state.lockedItemID;
    item->orderInChain = level;
    item->lockedLevel = state.lockedLevel;
    item->itemName = entry.itemName.value_or("");
    item->spawnXpID = entry.xpOnSpawn.value_or("");
    item->chestOpenEndTime = state.chestOpenEndTime;
    item->chestRewards = state.chestRewards;
    item->duplicateBubbleID = state.duplicateBubbleID;

    // The index operator adds a missing key, so a cell passed here counts as a board cell from now
    // on.
    auto& slot = User().tileData[cell];
    if (slot) {
        // A cell holds one record: the one it held leaves the registry with it, so none is listed without a cell.
        spdlog::warn("Cell ({}, {}) already held {}; {} takes its place", cell.x, cell.y, slot->itemID, itemID);
        ItemManager::Instance()->RemoveFromItemCount(slot);
    }
    slot = item;
    ItemManager::Instance()->AddToItemCount(item);
    return item;
}

// Makes the record alone: no scene object, no ItemChange event, and the id is unlocked without the
// analytics that Discover may send.
std::shared_ptr<ItemData> TileMonitor::GetItemData(Cell cell, const std::string& itemID, ItemState state) {
    auto item = MakeRecord(cell, itemID, state);
    if (!item) return nullptr;
    // MakeRecord has already read the rest of the state, so this list can be moved out of the
    // local copy.
    item->producerProductIDs = std::move(state.producerProductIDs);
    User().unlockedItems.insert(itemID);
    return item;
}

// Outside the board scene the record is enough and no object is made. Discover runs before the
// event, so listeners already find the id unlocked.
std::shared_ptr<ItemData> TileMonitor::GetItemDataAndObject(Cell cell, const std::string& itemID, ItemState state) {
    auto item = MakeRecord(cell, itemID, state);
    if (!item) return nullptr;
    if (world().ActiveScene() == kBoardScene && !MakeItemObject(cell, item)) return nullptr;
    Discover(item, true);
    RaiseItemChange(itemID, 1);
    return item;
}

// The early return makes a discovery count once per id. A chain completion is logged only for a
// basic item at the chain's top, level 8 of 8 for example, and the unlock happens whether or not
// analytics is present.
void TileMonitor::Discover(const std::shared_ptr<ItemData>& item, bool logChainComplete) {
    UserData& user = User();
    if (user.unlockedItems.contains(item->itemID)) return;
    if (logChainComplete && item->itemType == ItemType::BasicItem &&
        item->orderInChain == ItemManager::Instance()->GetChainLength(item->family)) {
        if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogChainCompleteEvent(item->itemName);
    }
    user.unlockedItems.insert(item->itemID);
}

// For a record that already exists: cell and registry are not touched. Outside the board scene the
// event is still raised, and the result is whatever object the record holds, possibly null.
BaseMergeItem* TileMonitor::GetItemObject(Cell cell, const std::shared_ptr<ItemData>& item) {
    if (world().ActiveScene() == kBoardScene && !MakeItemObject(cell, item)) return nullptr;
    RaiseItemChange(item->itemID, 1);
    return item->mergeItem.Get();
}

// Unlike GetItemObject, this builds in any scene and raises no ItemChange event; RestoreSoldItem
// raises its own. The id is unlocked even when no object could be made.
BaseMergeItem* TileMonitor::GetMergeItem(Cell cell, const std::string& itemID, const std::shared_ptr<ItemData>& item) {
    BaseMergeItem* made = MakeItemObject(cell, item);
    User().unlockedItems.insert(itemID);
    return made;
}

// Instantiates the template of the item's family, ties record and object to each other, dresses
// the object and then lets the hint check run. The record must carry a level inside its chain, as
// MakeRecord ensures for those it makes.
BaseMergeItem* TileMonitor::MakeItemObject(Cell cell, const std::shared_ptr<ItemData>& item) {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(item->family);
    const std::string path =
        chain ? Paths::PrefabPaths::GetMergeItemPrefabPath(chain->itemType, chain->templateName.value_or("")) : "";
    engine::Object* made = ObjectTemplates::Has(path) ? ObjectTemplates::Instantiate(path) : nullptr;
    BaseMergeItem* object = made ? made->Get<BaseMergeItem>() : nullptr;
    if (!object) {
        // A template may exist and still lack the merge item component; its instance must go, or
        // it would stay in the scene without a record.
        if (made) made->Destroy();
        // The insert reports true only the first time a path is added, which keeps the log to one
        // line per path.
        if (world().Local<MissingTemplates>().reported.insert(path).second) {
            spdlog::error("Failed to read the resource {} for {}", path, item->itemID);
        }
        return nullptr;
    }
    if (mergeItemsLayer) made->SetParent(mergeItemsLayer.Get(), false);

    // The links and the time are set before Initialize and the hint check: the hint search reaches
    // objects through their records and ranks them by instantiatedTime.
    item->mergeItem = object;
    object->cellPosition = cell;
    object->itemData = item;
    object->instantiatedTime = ZRTime::DeviceUtcNow();

    const ItemConfig& entry = chain->items[static_cast<std::size_t>(item->orderInChain - 1)];
    if (object->spriteRend && HasSpriteFolder(chain->itemType)) {
        object->spriteRend->sprite =
            Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, entry.assetName.value_or(""));
    }
    // The mask copies the sprite chosen just above, so this step must follow it. A consumable
    // without a shine has its mask switched off.
    if (object->spriteMask && chain->itemType == ItemType::Consumable) {
        if (object->shinyAnim) {
            if (object->spriteRend) object->spriteMask->sprite = object->spriteRend->sprite;
            object->shinyAnim->SetActive(true);
        } else {
            object->spriteMask->SetEnabled(false);
        }
    }
    object->Initialize();
    // Only fills a vacancy; a hint already showing is kept.
    CheckMergeableAnim(false, false);
    return object;
}

// Removes record and object together. A cell that is unknown or already empty is logged and
// changes nothing.
void TileMonitor::DestroyMergeItem(Cell cell) {
    auto& cells = User().tileData;
    const auto found = cells.find(cell);
    if (found == cells.end() || !found->second) {
        spdlog::warn("No item to remove at ({}, {})", cell.x, cell.y);
        return;
    }
    // This copy keeps the record alive after the cell lets go of it, for the events and the
    // comparison below.
    const std::shared_ptr<ItemData> item = found->second;
    // The record leaves the registry first, so no hint search started from here on can pick the
    // item.
    ItemManager::Instance()->RemoveFromItemCount(item);
    BaseMergeItem* object = item->mergeItem.Get();
    if (object) {
        object->object().SetActive(false);
        // Must come before Destroy, since ending the hint still calls into the object, and it
        // frees the other half of the pair too.
        StopMergeableAnim(*object);
        object->object().Destroy();
    }
    // Both events go out while the cell still holds the record, so listeners find it occupied.
    RaiseObjectDestroyed(CellToWorld(cell));
    RaiseItemChange(item->itemID, -1);
    // The listeners may have moved items; only the removed record leaves the cell.
    const auto after = cells.find(cell);
    // The map is searched again because a listener may have changed it and made the earlier
    // iterator invalid. Null is written, not erased, so the cell stays part of the board.
    if (after != cells.end() && after->second == item) cells[cell] = nullptr;
    CheckMergeableAnim(false, false);
}

// Takes the item out of cell and registry and raises the same events as DestroyMergeItem, but
// leaves the scene object standing. Only its hint ends.
void TileMonitor::DestroyItemData(Cell cell) {
    auto& cells = User().tileData;
    const auto found = cells.find(cell);
    if (found == cells.end() || !found->second) {
        spdlog::warn("No item to remove at ({}, {})", cell.x, cell.y);
        return;
    }
    const std::shared_ptr<ItemData> item = found->second;
    ItemManager::Instance()->RemoveFromItemCount(item);
    RaiseObjectDestroyed(CellToWorld(cell));
    RaiseItemChange(item->itemID, -1);
    const auto after = cells.find(cell);
    if (after != cells.end() && after->second == item) cells[cell] = nullptr;
    if (BaseMergeItem* object = item->mergeItem.Get()) StopMergeableAnim(*object);
    CheckMergeableAnim(false, false);
}

// The counterpart for the object alone: cell, registry and events are untouched.
void TileMonitor::DestroyMergeObject(BaseMergeItem& item) {
    item.object().SetActive(false);
    item.object().Destroy();
}

void TileMonitor::StartSpawnAnimation(glm::vec3 start, glm::vec3 end, BaseMergeItem& item, bool isXp) {
    FlyToCell(item, start, end, item, isXp ? Landing::FallXp : Landing::None);
}

void TileMonitor::OnItemCollect() {
    // Collected first and triggered afterwards, so the map is not being walked while the items
    // react.
    std::vector<std::shared_ptr<ItemData>> marked;
    for (const auto& [cell, item] : User().tileData) {
        if (!item || item->itemType == ItemType::Locked) continue;
        const BaseMergeItem* object = item->mergeItem.Get();
        if (object && object->completed) marked.push_back(item);
    }
    for (const auto& item : marked) {
        // The object is fetched anew, as an earlier reaction in this loop may have removed it.
        if (BaseMergeItem* object = item->mergeItem.Get())
            object->TriggerCompleteState(IsItemRequiredInTasks(item->itemID));
    }
}

// Tells whether an open order still asks for the item. The order being delivered is left out of
// the active and auxiliary checks, so its needs alone do not keep an item marked there.
bool TileMonitor::IsItemRequiredInTasks(const std::string& itemID) const {
    const UserData& user = User();
    const auto needs = [&](const TaskID& key) {
        const auto items = board_later_parts::GetRequiredItemsForTaskID(user, key);
        return std::find(items.begin(), items.end(), itemID) != items.end();
    };
    bool required = std::any_of(user.activeTasks.begin(), user.activeTasks.end(),
                                [&](const TaskID& key) { return !(key == user.deliveringTask) && needs(key); });
    if (!required) {
        for (const TaskID& key : user.activeAuxTasks) {
            if (key == user.deliveringTask) continue;
            // An auxiliary task without stored data asks for nothing.
            const auto found = user.activeAuxTasksData.find(key.ToString());
            if (found == user.activeAuxTasksData.end()) continue;
            const auto& items = found->second.itemsRequired;
            if (std::find(items.begin(), items.end(), itemID) != items.end()) required = true;
        }
    }
    // With the truck locked, the answer worked out above is dropped. An item wanted only by an
    // active task then gives false, unless a walk-in customer's order needs it too.
    if (user.truckUnlocked) return required;
    // While the truck is locked only the walk-in customers' orders mark items.
    return std::any_of(user.npcByWalkInPosition.begin(), user.npcByWalkInPosition.end(),
                       [&](const auto& position) { return position.second && needs(position.second->taskID); });
}

// Having exactly the cost is enough: 5 gems at a cost of 5 leaves 0. On false nothing is taken.
bool TileMonitor::BurstDuplicateBubble() {
    UserData& user = User();
    if (user.gems < user.duplicateBubbleGemCost) return false;
    UserMonitor::Instance()->AddGems(-user.duplicateBubbleGemCost, true);
    return true;
}

bool TileMonitor::ResetCoolDown(const std::string&, ItemFamily, std::int32_t, float, const std::string&) {
    return true;
}

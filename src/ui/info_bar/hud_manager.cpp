/*
 * Builds a ShownItem from one item record by combining it with the board's tile map, the chain
 * config and the sale prices, then raises it on the event bus. Describe copies the record's own
 * fields first, then lets the switch on the item's type pick the message and, for locked items and
 * bubbles, overwrite some of those fields. Chests go through DescribeChest, which also reads the
 * board's running chest timer and the clock. shown_ holds the latest result, and both events pass
 * that same object.
 */
#include "ui/info_bar/hud_manager.h"

#include <chrono>
#include <string>

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/time/zr_time.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

const char* ConsumableUnit(ItemFamily family) {
    switch (family) {
        case ItemFamily::Coin: return " coins";
        case ItemFamily::Gem: return " gems";
        case ItemFamily::Energy: return " energy";
        case ItemFamily::Xp: return " xp";
        default: return nullptr;
    }
}

// Levels count from 1: level 3 is items[2], while 0 or a level beyond the chain gives null. The
// pointer leads into the chain, so the caller must keep the config alive while using it.
const ItemConfig* Level(const ChainConfig* chain, std::int32_t level) {
    if (!chain || level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return nullptr;
    return &chain->items[static_cast<std::size_t>(level - 1)];
}

void DescribeChest(const ItemData& item, const ItemConfig* level, ShownItem& shown) {
    const TileMonitor* board = TileMonitor::Instance();
    const std::optional<std::int32_t> running = board ? board->chestIDTimerRunning : std::nullopt;
    const BaseMergeItem* object = item.mergeItem.Get();
    const std::optional<std::int32_t> self =
        object ? std::optional<std::int32_t>(object->object().InstanceId()) : std::nullopt;
    // kMinDateTime marks a chest whose timer was not started. It has to be told apart from a real
    // end time, or such a chest would read as long finished.
    const bool neverOpened = item.chestOpenEndTime == kMinDateTime;
    const double secondsLeft =
        neverOpened ? 0.0 : std::chrono::duration<double>(item.chestOpenEndTime - ZRTime::DeviceUtcNow()).count();
    const bool ready = !neverOpened && secondsLeft <= 0.0;
    shown.showOpenButton = neverOpened;
    // Another chest's timer wins over the open and waiting hints, but not over a chest that is
    // ready to collect. An item without a board object has no id, so a running timer counts as
    // another chest's.
    if (running && !ready && running != self) {
        shown.message = HudManager::kOtherChestOpening;
    } else if (neverOpened) {
        shown.message = HudManager::kOpenChest;
    } else if (secondsLeft > 0.0) {
        shown.message = HudManager::kChestOpening;
        if (running && running == self) {
            const std::int32_t skip = level && level->chest ? level->chest->skipCost : 0;
            // A skipCost of 5 stays 5; a cost below 1, or none in the config, becomes -1, which
            // keeps it apart from the 0 that Describe sets beforehand.
            shown.speedUpCost = skip >= 1 ? skip : -1;
        }
    } else {
        shown.message = ready ? HudManager::kCollectChest : "";
    }
}

}  // namespace

ShownItem HudManager::Describe(const ItemData& item) {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    const auto chain = configs ? configs->GetBaseConfig(item.family) : nullptr;
    const std::int32_t chainLength = chain ? static_cast<std::int32_t>(chain->items.size()) : 0;

    ShownItem shown;
    if (const BaseMergeItem* object = item.mergeItem.Get()) shown.cellPosition = object->cellPosition;
    // The record is matched by address, so a copy of a board item is not marked as tracked. For a
    // match the map's cell replaces the one read from the object.
    if (TileMonitor* board = TileMonitor::Instance())
        for (const auto& [cell, record] : board->User().tileData)
            if (record.get() == &item) {
                shown.cellPosition = cell;
                shown.item = record;
                shown.tracked = true;
                break;
            }
    shown.itemID = item.itemID;
    shown.orderInChain = item.orderInChain;
    shown.itemType = item.itemType;
    shown.itemFamily = item.family;
    shown.itemName = item.itemName;
    shown.showOpenButton = false;
    shown.speedUpCost = 0;
    shown.spawnCapacity = 0;

    const auto prices = configs ? configs->GetSellItemsConfig() : nullptr;
    // Basic items are priced by level, so level 3 takes levelVsCurrency[2], and a level past the
    // table leaves sellAmount untouched. Producers share one price.
    if (prices && item.itemType == ItemType::BasicItem && item.orderInChain >= 1 &&
        item.orderInChain <= static_cast<std::int32_t>(prices->levelVsCurrency.size()))
        shown.sellAmount = prices->levelVsCurrency[static_cast<std::size_t>(item.orderInChain - 1)].value;
    else if (prices && item.itemType == ItemType::ProducerSpawner)
        shown.sellAmount = prices->producerCost;

    const bool atTop = item.orderInChain == chainLength;
    switch (item.itemType) {
        case ItemType::BasicItem: shown.message = atTop ? kMaxLevel : kMergeForNext; break;
        case ItemType::Consumable: {
            const ItemConfig* level = Level(chain.get(), item.orderInChain);
            const char* unit = ConsumableUnit(item.family);
            // A Coin item worth 20 and below the top reads "Double Tap to collect 20 coins or
            // merge for more". A family without a unit gets no message here.
            if (unit && level)
                shown.message = kDoubleTap + std::to_string(level->consumable ? level->consumable->value : 0) + unit +
                                (atTop ? kAtMax : kOrMerge);
            break;
        }
        case ItemType::Chest: DescribeChest(item, Level(chain.get(), item.orderInChain), shown); break;
        case ItemType::Locked:
            if (item.lockedLevel == LockLevel::Box) {
                shown.message = kBoxHint;
                // The record's own id, type and family are kept out of the description of a box.
                // The level of 0 also makes InfoBar show the name without a level behind it.
                shown.itemID.clear();
                shown.orderInChain = 0;
                shown.itemName = kBoxName;
                shown.itemType = ItemType::None;
                shown.itemFamily = ItemFamily::None;
            } else if (item.lockedLevel == LockLevel::Locked && item.lockedItemID) {
                const std::string& hidden = *item.lockedItemID;
                const ItemFamily family = ItemManager::GetFamily(hidden);
                const std::int32_t order = ItemManager::GetOrderInChain(hidden);
                const auto hiddenChain = configs ? configs->GetBaseConfig(family) : nullptr;
                const ItemConfig* level = Level(hiddenChain.get(), order);
                shown.message = kLockedHint;
                shown.itemID = hidden;
                shown.orderInChain = order;
                shown.itemName = level ? level->itemName.value_or("") : std::string();
                shown.itemType = hiddenChain ? hiddenChain->itemType : ItemType::None;
                shown.itemFamily = family;
            }
            break;
        case ItemType::DuplicateBubbleItem:
            shown.message = kBubbleHint;
            if (item.duplicateBubbleID) {
                const std::string& inside = *item.duplicateBubbleID;
                const ItemFamily family = ItemManager::GetFamily(inside);
                const std::int32_t order = ItemManager::GetOrderInChain(inside);
                const auto insideChain = configs ? configs->GetBaseConfig(family) : nullptr;
                const ItemConfig* level = Level(insideChain.get(), order);
                // Type and id stay the bubble's own, while family, level and name come from the
                // item inside.
                shown.itemFamily = family;
                shown.orderInChain = order;
                shown.itemName = level ? level->itemName.value_or("") : std::string();
            }
            break;
        default: shown.message = atTop ? kMaxLevelTwoLines : kMergeForNext; break;
    }
    return shown;
}

void HudManager::ShowInfoOnSelection(const ItemData& item) {
    // Stored before the events go out, because both hand on a reference to shown_ and not to a
    // temporary. It is updated even when there is no bus.
    shown_ = Describe(item);
    EventMonitor* bus = EventMonitor::Instance();
    if (!bus) return;
    bus->TriggerEvent(events::ShowInfo, static_cast<const EventDataShowInfoBar&>(shown_));
    bus->TriggerEvent(events::RevealInfoTab, static_cast<const EventDataShowInfoBar&>(shown_));
}

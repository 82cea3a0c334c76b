/*
 * Stores which level of a chain a tile stands for and turns a tap into one of two results: another
 * chain's modal, or a ChainInfoClick event carrying the tile's own data. OnClickItem works from
 * the fields that Initialize sets, so a tile needs initialising before it is shown.
 */
#include "ui/chain_info/chain_item_tile.h"

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "orders/task_monitor.h"

void ChainItemTile::Initialize(const std::string& itemId, ItemFamily itemFamily, std::int32_t itemOrderInLayer,
                               ItemType itemTyp) {
    itemID = itemId;
    family = itemFamily;
    orderInChain = itemOrderInLayer;
    itemType = itemTyp;
}

void ChainItemTile::OnClickItem() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    ConfigMonitor* configs = ConfigMonitor::Instance();
    const auto chain = configs ? configs->GetBaseConfig(family) : nullptr;
    // Levels count from 1, so the top one equals the number of items. In a chain of 8 with a child
    // spawner, tile 8 opens that spawner's chain at level 1 and raises no event, while tile 5
    // falls through to the event.
    if (chain && chain->childSpawner != ItemFamily::None &&
        orderInChain == static_cast<std::int32_t>(chain->items.size())) {
        if (ModalMonitor* modals = ModalMonitor::Instance())
            modals->OpenChainInfoModal(
                TaskMonitor::Instance()->GetTaskItemInfo(ItemManager::GetItemID(chain->childSpawner, 1)), false);
        return;
    }
    EventDataBasicItemInfo shown;
    shown.itemID = itemID;
    shown.family = family;
    shown.itemTyp = itemType;
    shown.orderInChain = orderInChain;
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::ChainInfoClick, shown);
}

/*
 * Watches for a player who has stopped touching the screen and gives hints. IsUserInactive loops
 * for as long as its routine runs; at each look it may raise the stuck event and, apart from that,
 * may start a producer's bounce. For the bounce it first asks AnyMergePossible and then
 * FindNeededProducer, which both read the board through the item registry.
 */
#include "board/idle_watcher.h"

#include <set>

#include "board/item_manager.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "engine/core/world.h"
#include "player/user_data.h"

namespace idle_watcher {

bool AnyMergePossible() {
    ConfigMonitor& configs = *ConfigMonitor::Instance();
    for (const auto& [family, levels] : ItemManager::Instance()->GetItemIndex()) {
        const auto chain = configs.GetBaseConfig(family);
        if (!chain || (chain->itemType != ItemType::BasicItem && chain->itemType != ItemType::Consumable)) continue;
        const auto last = static_cast<std::int32_t>(chain->items.size());
        // Items on the top level have nothing to merge into: in a chain of 6, two of level 6 do
        // not count, two of level 5 do.
        for (const auto& [level, records] : levels)
            if (level != last && records.size() >= 2) return true;
    }
    return false;
}

BaseProducerSpawner* FindNeededProducer() {
    const UserData& user = TileMonitor::Instance()->User();
    // Families rather than item ids, so a producer counts even if it yields another level than the
    // one ordered.
    std::set<ItemFamily> needed;
    for (const auto& id : board_later_parts::GetAllRequiredItemsForActiveTasks(user))
        needed.insert(ItemManager::GetFamily(id));
    for (const auto& id : board_later_parts::GetAllRequiredItemsForActiveAuxTasks(user))
        needed.insert(ItemManager::GetFamily(id));
    const auto producers = ConfigMonitor::Instance()->GetProducerSpawnerConfig();
    if (!producers) return nullptr;
    ItemManager& registry = *ItemManager::Instance();
    for (const ChainConfig& chain : *producers) {
        for (const ItemConfig& level : chain.items) {
            if (!level.producerSpawner) continue;
            for (const StringIntKeyValue& entry : level.producerSpawner->itemVsProb) {
                if (!entry.key || !needed.contains(ItemManager::GetFamily(*entry.key))) continue;
                const auto records = registry.GetItemList(ItemManager::GetItemID(chain.family, level.order));
                if (records.empty()) continue;
                // Looks at the first item of this id alone; if that is no producer object, the
                // search goes on.
                if (auto* producer = dynamic_cast<BaseProducerSpawner*>(records.front()->mergeItem.Get()))
                    return producer;
            }
        }
    }
    return nullptr;
}

engine::Routine IsUserInactive(engine::Component& owner, const double& lastActive,
                               engine::Handle<BaseProducerSpawner>& idleSpawner) {
    const engine::World& world = owner.world();
    // Starts at the present time, so the first event comes at least kInvokeHintTime after the
    // watcher starts, however old the last touch is.
    double lastTriggerOnUserStuck = world.time().realtime;
    for (;;) {
        const double now = world.time().realtime;
        const bool idle = now - lastActive >= kInvokeHintTime;
        const bool blocked = ModalMonitor::Instance()->IsBlockingModalOpen();
        if (idle && now - lastTriggerOnUserStuck >= kInvokeHintTime && !blocked) {
            EventMonitor::Instance()->TriggerEvent(events::OnUserStuck);
            lastTriggerOnUserStuck = now;
        }
        if (idle && !idleSpawner && !blocked) {
            const UserData& user = TileMonitor::Instance()->User();
            // Holds back the bounce but not the stuck event above. A head order of batch 3 is
            // still guided, one of batch 4 is not, and with no open orders nothing is guided.
            const bool guided = !user.activeTasks.empty() && user.activeTasks.front().batchID <= kGuidedBatches;
            if (!guided && !AnyMergePossible()) {
                if (BaseProducerSpawner* producer = FindNeededProducer()) {
                    idleSpawner = *producer;
                    producer->PlayerIdleBounce();
                }
            }
        } else if (BaseProducerSpawner* bouncing = idleSpawner.Get()) {
            // A bounce lasts one pass: the next look ends it even if the player is still idle, and
            // the look after that may start another.
            bouncing->StopPlayerIdleBounce();
            idleSpawner.Reset();
        } else {
            idleSpawner.Reset();
        }
        co_await engine::Seconds(kPassSeconds);
    }
}

}  // namespace idle_watcher

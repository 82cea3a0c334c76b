// The write side of the order engine: taking an order's items off the board, booking the truck, paying the order
// and refilling the active orders.
#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>
#include <tsl/ordered_map.h>

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/run_host.h"
#include "core/time/zr_time.h"
#include "orders/task_monitor.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"

namespace {

constexpr std::string_view kOutOfOrders = "* * * Ran out of config tasks. Generating Aux tasks";

void Announce(const auto& event, const TaskID& key) {
    EventDataTaskByBatch payload;
    payload.taskID = key;
    EventMonitor::Instance()->TriggerEvent(event, payload);
}

void LogTaskDone() {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent("task_done");
}

// Flies the item's object from its cell to `to` and removes it when it lands; the record goes at once.
void FlyOffTheBoard(TileMonitor& board, Cell cell, const ItemData& item, glm::vec3 to) {
    EventMonitor& bus = *EventMonitor::Instance();
    // An item record can be without a live object; then nothing flies, but the record still leaves
    // the board.
    if (BaseMergeItem* object = item.mergeItem.Get()) {
        EventDataFlyAnimation fly;
        fly.flyingObj = object;
        fly.startPos = object->transform().Position();
        fly.endPos = to;
        fly.flyTime = TaskMonitor::kItemFlyTime;
        // The callback holds a handle, not the raw pointer, because the object or the board may be
        // gone before the flight ends; either case skips the removal.
        fly.postcall = [flown = engine::Handle<BaseMergeItem>(object)] {
            BaseMergeItem* landed = flown.Get();
            TileMonitor* model = TileMonitor::Instance();
            if (landed && model) model->DestroyMergeObject(*landed);
        };
        bus.TriggerEvent(events::StartFlyAnimation, fly);
    }
    board.DestroyItemData(cell);
    bus.TriggerEvent(events::ObjectDestroyed);
}

}  // namespace

// Runs every check first and removes items afterwards. The failure returns come before the first
// write to the player state, so a refused order leaves truck and board as they were. The order
// stays active and unpaid until AddNewTasksOnCollect is called.
bool TaskMonitor::CompleteTask(const TaskID& taskID, glm::vec3 flyEndPos, bool fromWalkIn) {
    UserData& user = User();
    const ItemManager& registry = *ItemManager::Instance();
    const TaskInfoData* data = GetTaskDataForTaskID(taskID);

    tsl::ordered_map<std::string, std::int32_t> toTake;  // item id -> how many the order takes
    if (IsAuxTask(taskID.batchID)) {
        // A walk-in order asks for one item.
        if (!data || data->itemsRequired.empty() || registry.GetItemCount(data->itemsRequired.front()) < 1) {
            ModalMonitor::Instance()->OpenFloatMessage(std::string(kItemMissingText), kToastSeconds);
            return false;
        }
        toTake[data->itemsRequired.front()] = 1;
    } else {
        if (!data) {
            spdlog::error("* * * order {} is not in the configuration", GetTaskIDString(taskID));
            return false;
        }
        for (const std::string& id : data->itemsRequired) {
            // The count goes up before the comparison, so repeats add up: for an order listing one
            // item twice with a single one on the board, 1 > 1 is false, then 2 > 1 refuses it.
            if (++toTake[id] > registry.GetItemCount(id)) return false;  // the card says what is missing
        }
        // Every item has been counted by now, so the truck is booked only for an order that will
        // go through.
        if (user.truckUnlocked && !fromWalkIn && data->taskType != TaskType::Task) {
            const auto trip = std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(user.deliveryTime));
            user.deliveryEndTime = ZRTime::DeviceUtcNow() + trip;
            user.deliveringTask = taskID;
        }
    }

    // The first matching items in the board's cell order go.
    std::vector<Cell> taken;
    // Cells are gathered first and emptied afterwards, so the removal and its event listeners
    // cannot disturb this walk over tileData.
    for (const auto& [cell, item] : user.tileData) {
        if (!item) continue;
        auto wanted = toTake.find(item->itemID);
        if (wanted == toTake.end() || wanted->second <= 0) continue;
        // ordered_map iterators expose the mapped value as const through second; value() gives the
        // writable one.
        --wanted.value();
        taken.push_back(cell);
    }
    TileMonitor& board = *TileMonitor::Instance();
    for (const Cell& cell : taken) {
        // Holding a share of the record keeps it alive for the call even after the board lets go
        // of it.
        const std::shared_ptr<ItemData> item = user.tileData.at(cell);
        FlyOffTheBoard(board, cell, *item, flyEndPos);
    }

    // The items are gone but the order is still active and unpaid when this event goes out; for a
    // configured order AddNewTasksOnCollect sends it again after the refill.
    EventMonitor::Instance()->TriggerEvent(events::RefreshAfterTaskComplete);
    return true;
}

void TaskMonitor::PayXp(const TaskID& task) {
    const std::int32_t xp = GetXPForTask(task);
    UserMonitor::Instance()->AddXp(xp, true);
    RewardAnimOnTaskComplete(ItemFamily::Xp, GetOrderInChainForValue(ItemFamily::Xp, xp));
}

void TaskMonitor::PayCoins(const TaskID& task) {
    const std::int32_t coins = GetCoinsRewardForTask(task);
    UserMonitor::Instance()->AddCoins(coins, true);
    RewardAnimOnTaskComplete(ItemFamily::Coin, GetOrderInChainForValue(ItemFamily::Coin, coins));
    // Sends the balance from before the payment: with 130 coins after a reward of 30 the event
    // carries 100. It relies on AddCoins having updated the balance already.
    EventMonitor::Instance()->TriggerEvent(events::CoinsText, static_cast<std::int32_t>(User().coins - coins));
}

// Payment comes first, then the lists, then the announcement, so that listeners of CompleteTask
// see the updated orders. The check for an active key at the top of each branch keeps an order
// already removed from being paid again.
void TaskMonitor::AddNewTasksOnCollect(const TaskID& task) {
    UserData& user = User();
    EventMonitor& bus = *EventMonitor::Instance();

    if (IsAuxTask(task.batchID)) {
        if (std::find(user.activeAuxTasks.begin(), user.activeAuxTasks.end(), task) == user.activeAuxTasks.end()) {
            spdlog::warn("* * * walk-in order {} is no longer active: nothing to pay", GetTaskIDString(task));
            return;
        }
        PayXp(task);
        PayCoins(task);
        // The search is repeated because paying fires events whose listeners may change the list,
        // which would leave an iterator from before invalid.
        const auto held = std::find(user.activeAuxTasks.begin(), user.activeAuxTasks.end(), task);
        if (held != user.activeAuxTasks.end()) user.activeAuxTasks.erase(held);
        // Key and data leave together; GetRandomAuxTaskForCustomer compares the sizes of both to
        // detect keys listed twice.
        user.activeAuxTasksData.erase(GetTaskIDString(task));
        if (user.activeTasks.empty()) spdlog::warn(kOutOfOrders);
        spdlog::info("* * * activeAuxTasks.count : {} and user.activeAuxTasksItemReq : {}", user.activeAuxTasks.size(),
                     user.activeAuxTasksData.size());
        Announce(events::CompleteTask, task);
        LogTaskDone();
        return;
    }

    if (std::find(user.activeTasks.begin(), user.activeTasks.end(), task) == user.activeTasks.end()) {
        spdlog::warn("* * * order {} is no longer active: nothing to pay", GetTaskIDString(task));
        return;
    }
    // XP goes in before RefillAfter, which reads the player's level to decide whether the batch
    // may advance.
    PayXp(task);
    if (const TaskInfoData* data = GetTaskDataForTaskID(task)) {
        for (const std::string& reward : data->rewardItems) {
            if (reward.empty()) continue;
            EventDataItemID queued;
            queued.itemID = reward;
            bus.TriggerEvent(events::QueueReward, queued);
        }
    }
    PayCoins(task);

    // The listeners of the payment have run: look the key up again.
    const auto active = std::find(user.activeTasks.begin(), user.activeTasks.end(), task);
    if (active != user.activeTasks.end()) user.activeTasks.erase(active);
    // Recorded before the refill, since GetNewTasksFromBatch skips completed keys and would
    // otherwise offer this order again.
    user.completedTasks.push_back(task);
    RefillAfter(task);

    Announce(events::CompleteTask, task);
    LogTaskDone();
    bus.TriggerEvent(events::RefreshAfterTaskComplete);
}

// Chooses between unfinished orders of the same batch, repeats of it, and the next batch. For
// batch 2, emptying the list at level 2 brings repeats, while at level 3 it brings batch 3.
void TaskMonitor::RefillAfter(const TaskID& task) {
    UserData& user = User();
    const std::int32_t limit = tasksConfig ? tasksConfig->taskBarTaskLimit : 0;
    const std::int32_t level = UserMonitor::Instance()->GetCurrentLevel();  // after this order's XP
    const std::int32_t batch = task.batchID;

    if (user.activeTasks.empty()) {
        // The batch moves on only once its last order is done and the level has passed it; one batch at a time.
        if (level <= batch) {
            AppendNewTasks(GetNewTasksFromBatch(batch, limit, true), false);
            return;
        }
        user.completedTasks.clear();
        const std::vector<TaskID> next = GetNewTasksFromBatch(batch + 1, limit, false);
        if (next.empty()) {
            spdlog::warn(kOutOfOrders);
            return;
        }
        AppendNewTasks(next, true);
        return;
    }

    // Configured orders that customers stand with do not take a place in the order list.
    auto held = static_cast<std::int32_t>(user.activeTasks.size());
    for (const auto& [slot, customer] : user.npcByWalkInPosition) {
        if (customer && customer->taskID.batchID > 0) --held;
    }
    const std::int32_t free = limit - held;
    // A finished repeat asks for further repeats while the level still holds the batch back.
    // Otherwise only file orders are asked for; once none are left, the list shrinks until the
    // empty-list branch above takes over.
    if (task.taskID > kRepeat && batch >= level) {
        AppendNewTasks(GetNewTasksFromBatch(batch, free, true), false);
    } else {
        AppendNewTasks(GetNewTasksFromBatch(batch, free, false), true);
    }
}

void TaskMonitor::AppendNewTasks(const std::vector<TaskID>& keys, bool announceRepairs) {
    UserData& user = User();
    user.activeTasks.insert(user.activeTasks.end(), keys.begin(), keys.end());
    if (!announceRepairs) return;
    for (const TaskID& key : keys) {
        const TaskInfoData* data = GetTaskDataForTaskID(key);
        if (data && data->taskType == TaskType::Task) Announce(events::EnableTaskNotif, key);
    }
}

bool TaskMonitor::IsActiveOrCompleted(const TaskID& key) const {
    const UserData& user = User();
    return std::find(user.activeTasks.begin(), user.activeTasks.end(), key) != user.activeTasks.end() ||
           std::find(user.completedTasks.begin(), user.completedTasks.end(), key) != user.completedTasks.end();
}

std::vector<TaskID> TaskMonitor::GetNewTasksFromBatch(std::int32_t batchID, std::int32_t limit, bool fillerTasks) {
    std::vector<TaskID> keys;
    if (limit <= 0 || !tasksConfig || batchID < 1 ||
        static_cast<std::size_t>(batchID) > tasksConfig->tasksByBatch.size()) {
        return keys;
    }
    const auto wanted = static_cast<std::size_t>(limit);
    const std::vector<TaskInfoData>& tasks = tasksConfig->tasksByBatch[static_cast<std::size_t>(batchID - 1)].tasks;

    if (!fillerTasks) {
        for (const TaskInfoData& task : tasks) {
            // The file's order number becomes the key, while GetTaskDataForTaskID reads it back as
            // a position, so orders must be numbered from 1 in file order.
            const TaskID key{batchID, task.order, false};
            if (IsActiveOrCompleted(key)) continue;
            keys.push_back(key);
            if (keys.size() == wanted) break;
        }
        return keys;
    }

    if (tasks.empty()) return keys;  // no pass would offer anything
    const auto count = static_cast<std::int32_t>(tasks.size());
    // Each pass has its own thousand: with three orders pass 1 offers 1001 to 1003 and pass 2
    // offers 2001 to 2003. The loop ends because a high enough pass has keys that no list holds
    // yet.
    for (std::int32_t pass = 1; keys.size() < wanted; ++pass) {
        std::vector<std::int32_t> pool;
        for (std::int32_t order = count; order >= 1; --order) pool.push_back(order);
        while (!pool.empty()) {
            // Drawn numbers leave the pool whether or not they were usable, so a pass cannot offer
            // an order twice or loop on taken keys.
            const std::size_t at = Draw(pool.size());
            const TaskID key{batchID, pass * kRepeat + pool[at], false};
            if (!IsActiveOrCompleted(key)) {
                keys.push_back(key);
                if (keys.size() == wanted) return keys;
            }
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return keys;
}

void TaskMonitor::OnDeliveryComplete() {
    UserData& user = User();
    user.deliveringTask = TaskID{};
    user.deliveryEndTime = ZRTime::DeviceUtcNow();
}

// Counts the levels worth less than the amount, which gives the first sufficient level as long as
// values rise along the chain. With values 1, 5 and 20, an amount of 5 gives level 2, 7 gives
// level 3, and 50 counts to 4 and is cut back to 3.
std::int32_t TaskMonitor::GetOrderInChainForValue(ItemFamily consumableFamily, std::int32_t value) const {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(consumableFamily);
    if (!chain || chain->items.empty()) return 1;
    std::int32_t level = 1;
    for (const ItemConfig& item : chain->items) {
        if (item.consumable && item.consumable->value < value) ++level;
    }
    // An amount beyond the top level's value shows as the top level.
    return std::min(level, static_cast<std::int32_t>(chain->items.size()));
}

void TaskMonitor::RewardAnimOnTaskComplete(ItemFamily family, std::int32_t orderInChain) const {
    if (family != ItemFamily::Xp && family != ItemFamily::Gem && family != ItemFamily::Coin) return;
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
    if (!chain || orderInChain < 1 || static_cast<std::size_t>(orderInChain) > chain->items.size()) return;
    const auto& consumable = chain->items[static_cast<std::size_t>(orderInChain - 1)].consumable;
    if (!consumable) return;

    const glm::ivec2 screen = run_host::Device().ScreenSize();
    // The three animations start side by side at mid-height: on a screen 1080 wide XP at 270,
    // coins at 540 and gems at 810.
    const auto halfW = static_cast<float>(screen.x / 2);
    const auto quarterW = static_cast<float>(screen.x / 4);
    const auto halfH = static_cast<float>(screen.y / 2);
    EventMonitor& bus = *EventMonitor::Instance();
    if (family == ItemFamily::Xp) {
        EventDataXpAnim anim;
        anim.screenPosition = {halfW - quarterW, halfH, 0.0f};
        anim.xpLevel = orderInChain;
        anim.xp = consumable->value;
        bus.TriggerEvent(events::XpAnim, anim);
    } else if (family == ItemFamily::Gem) {
        EventDataGemsAnim anim;
        anim.screenPosition = {halfW + quarterW, halfH, 0.0f};
        anim.gemsLevel = orderInChain;
        anim.gems = consumable->value;
        bus.TriggerEvent(events::GemsAnim, anim);
    } else {
        EventDataCoinsAnim anim;
        anim.screenPosition = {halfW, halfH, 0.0f};
        anim.coinsLevel = orderInChain;
        anim.coins = consumable->value;
        bus.TriggerEvent(events::CoinsAnim, anim);
    }
}

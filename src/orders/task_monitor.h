#pragma once
// The order engine. Orders ask for sets of board items and pay XP, coins and sometimes reward items. This service
// answers every screen that shows or checks an order (where its data comes from, what it pays, which items it
// needs, whether a walk-in customer holds it), takes a completed order's items off the board, books the truck's
// delivery, pays the order and refills the active orders batch by batch, and makes the one-item orders that
// walk-in customers carry.
//
// The order lists live in the player state: `activeTasks` and `completedTasks` for the configured orders,
// `activeAuxTasks` with `activeAuxTasksData` for the walk-in orders, `deliveringTask` and `deliveryEndTime` for the
// truck. During play this service is their one writer. A configured key (batch b >= 1) reads order
// (taskID mod 1000) of batch b; a walk-in key (batch -1 easy, -2 medium) reads the data stored under its text key.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "config/aux_task_type.h"
#include "config/item_family.h"
#include "config/tasks_config.h"
#include "core/services/singleton.h"
#include "core/task_id.h"
#include "orders/task_info.h"
#include "orders/task_item_info.h"

class UserData;

class TaskMonitor : public Singleton<TaskMonitor> {
public:
    static constexpr char separator = ',';         // between batch and task in a text key ("-1,3")
    static constexpr std::int32_t kRepeat = 1000;  // a repeated order of pass c numbers c × 1000 + its order
    static constexpr float kItemFlyTime = 0.4f;    // seconds an order's item flies off the board
    static constexpr float kToastSeconds = 2.0f;
    static constexpr std::string_view kItemMissingText = "Item not present. Task completion failed";
    static constexpr std::string_view kWalkInDescription = "Aux Task";

    // Taken from the configuration store when the service starts; a later download governs from the next start.
    std::shared_ptr<const TasksConfig> tasksConfig;
    std::shared_ptr<const AuxTasksConfig> auxTasksConfig;

    // The run's player state (UserMonitor's record).
    UserData& User() const;

    // Queries; none changes any state.
    // The order's data; none for a walk-in key without data and for a key outside the configuration.
    const TaskInfoData* GetTaskDataForTaskID(const TaskID& taskID) const;
    // The data's own list, repeats kept; an empty list for an order without data.
    const std::vector<std::string>& GetRequiredItemsForTaskID(const TaskID& taskID) const;
    // A walk-in order pays reward row 0 (easy) or 1 (medium) of the walk-in settings; a configured order the first
    // row of its difficulty, or nothing when its difficulty has no row.
    std::int32_t GetXPForTask(const TaskID& task) const;
    std::int32_t GetCoinsRewardForTask(const TaskID& task) const;
    // Batch, separator, task: "2,1004", "-1,0".
    static std::string GetTaskIDString(const TaskID& taskID);
    // The decimal number before, or after, the separator of a text key.
    static std::int32_t GetBatchNumber(std::string_view taskID);
    static std::int32_t GetTaskNumber(std::string_view taskID);
    static bool IsAuxTask(std::int32_t batchID) { return batchID < 0; }
    static AuxTaskType GetAuxTaskType(std::int32_t batchID) { return static_cast<AuxTaskType>(batchID); }
    // Whether a walk-in customer stands with this order.
    bool IsAssignedToCustomers(const TaskID& taskID) const;
    // New lists, in the order of the active lists, repeats kept; walk-in keys without data are left out.
    std::vector<std::string> GetAllRequiredItemsForActiveTasks() const;
    std::vector<std::string> GetAllRequiredItemsForActiveAuxTasks() const;
    // The energy the order's items stand for: 2^(level - 1) each.
    std::int32_t GetRequiredEnergyForTask(const TaskID& taskID) const;
    std::vector<TaskInfo> GetInfoForActiveTasks() const;
    // Walk-in keys without data are left out.
    std::vector<TaskInfo> GetInfoForActiveAuxTasks() const;
    // The item's name, kind, family and level; an id the configuration lacks gives an empty name and kind None.
    Nodes::TaskItemInfo GetTaskItemInfo(const std::string& itemID) const;

    // Completion. A drawer card calls CompleteTask, then pays a delivery order at once with AddNewTasksOnCollect;
    // the town pays a repair order when its repair has played. A walk-in customer calls both.
    // Takes the order's items off the board (the first ones in the board's cell order), flying each to
    // `flyEndPos`, and books the truck for a configured delivery order completed away from a customer while the
    // truck is unlocked. False, changing nothing, when the board lacks an item; a walk-in order also says so.
    bool CompleteTask(const TaskID& taskID, glm::vec3 flyEndPos, bool fromWalkIn);
    // Pays the order, moves it out of the active lists, refills the configured orders, and announces it. An
    // order that is no longer active is neither paid nor moved.
    void AddNewTasksOnCollect(const TaskID& task);
    // Up to `limit` keys of batch `batchID` that are neither active nor completed: its orders in file order, or
    // with `fillerTasks` its repeats, each pass offering every order once in random order. Empty for a batch
    // outside the configuration or without orders.
    std::vector<TaskID> GetNewTasksFromBatch(std::int32_t batchID, std::int32_t limit, bool fillerTasks);
    // "delivery-complete": the truck is back and free.
    void OnDeliveryComplete();
    // The level of a consumable chain that shows an amount: the first worth at least `value`, and the top level
    // for an amount above it.
    std::int32_t GetOrderInChainForValue(ItemFamily consumableFamily, std::int32_t value) const;
    // The fly-in of an XP, gem or coin reward, showing that level's own value; nothing for another family.
    void RewardAnimOnTaskComplete(ItemFamily family, std::int32_t orderInChain) const;

    // Walk-in orders.
    // The order a customer set up at walk-in slot `posIndex` (-1 while no slot is chosen) takes: the one its slot
    // held when the customer is being restored, else one that no customer holds, else a new one-item order for
    // what the player's crop fields, factories and animal buildings produce. The empty key when no new order can
    // be made (no such building stands); nothing is then stored.
    TaskID GetRandomAuxTaskForCustomer(std::int32_t posIndex);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PayXp(const TaskID& task);
    void PayCoins(const TaskID& task);
    void RefillAfter(const TaskID& task);
    void AppendNewTasks(const std::vector<TaskID>& keys, bool announceRepairs);
    bool IsActiveOrCompleted(const TaskID& key) const;
    bool HeldByAnotherSlot(std::int32_t posIndex, const TaskID& key) const;
    std::vector<ItemFamily> WalkInCandidateFamilies() const;
    std::size_t Draw(std::size_t count);

    std::mt19937_64 generator_;  // seeded from the run's seed
};

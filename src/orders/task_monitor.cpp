/*
 * Answers questions about an order from its key alone. The sign of the batch number picks the
 * source: negative keys look in the player's stored walk-in data, the rest index the configuration
 * taken in OnEnable, which has to run before configured orders resolve. The item, energy and info
 * queries go through GetTaskDataForTaskID, and the XP and coin queries share one row lookup, so an
 * order without data yields empty lists and one without a reward row yields zero amounts.
 */
#include "orders/task_monitor.h"

#include <charconv>

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "core/events/events.h"
#include "engine/core/world.h"
#include "player/user_monitor.h"

namespace {

// Keeps the order engine's draws apart from those of other rules seeded from the same run.
constexpr std::uint64_t kDrawSalt = 0x4F'52'44'45'52'53'00'01ULL;

// Reward rows of the walk-in settings, by position.
constexpr std::size_t kEasyRewardRow = 0;
constexpr std::size_t kMediumRewardRow = 1;

// Static so that GetRequiredItemsForTaskID can return a reference to it when an order has no data.
const std::vector<std::string> kNoItems;

// Reads a leading minus and digits and stops at the first other character; text with no number in
// front, or one too large for 32 bits, leaves 0.
std::int32_t ParseDecimal(std::string_view text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

UserData& TaskMonitor::User() const {
    return *UserMonitor::Instance()->userData;
}

void TaskMonitor::Awake() {
    Singleton::Awake();
    generator_.seed(world().GetHost().seed ^ kDrawSalt);
}

// Sharing ownership of the settings keeps alive the configured order data that
// GetTaskDataForTaskID points into, even if the store replaces its own copy.
void TaskMonitor::OnEnable() {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    tasksConfig = configs->GetTasksConfig();
    auxTasksConfig = configs->GetAuxTasksConfig();
    Listen(events::DeliveryComplete, &TaskMonitor::OnDeliveryComplete);
}

// Gives an index from 0 to count - 1. The count must be at least 1, since 0 - 1 wraps to the
// largest size_t and the index would fit no list.
std::size_t TaskMonitor::Draw(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator_);
}

// The pointer is borrowed: for a walk-in order it dangles once AddNewTasksOnCollect erases the
// stored data.
const TaskInfoData* TaskMonitor::GetTaskDataForTaskID(const TaskID& taskID) const {
    if (IsAuxTask(taskID.batchID)) {
        const auto& data = User().activeAuxTasksData;
        const auto found = data.find(GetTaskIDString(taskID));
        return found == data.end() ? nullptr : &found->second;
    }
    if (!tasksConfig || taskID.batchID < 1) return nullptr;
    const auto& batches = tasksConfig->tasksByBatch;
    const auto batch = static_cast<std::size_t>(taskID.batchID - 1);
    // Repeats share the data of the order they repeat: 4, 1004 and 2004 all give position 3. A
    // multiple of 1000 gives -1 and is rejected below.
    const std::int32_t position = taskID.taskID % kRepeat - 1;
    if (batch >= batches.size() || position < 0) return nullptr;
    const auto& tasks = batches[batch].tasks;
    return static_cast<std::size_t>(position) < tasks.size() ? &tasks[static_cast<std::size_t>(position)] : nullptr;
}

const std::vector<std::string>& TaskMonitor::GetRequiredItemsForTaskID(const TaskID& taskID) const {
    const TaskInfoData* data = GetTaskDataForTaskID(taskID);
    return data ? data->itemsRequired : kNoItems;
}

namespace {

// Walk-in rows go by position and need no stored order data; configured rows are matched by
// difficulty.
const RewardsByTaskDifficulty* RewardRow(const TaskMonitor& monitor, const TaskID& task) {
    if (TaskMonitor::IsAuxTask(task.batchID)) {
        if (!monitor.auxTasksConfig) return nullptr;
        const auto& rows = monitor.auxTasksConfig->rewardsByTaskDifficulty;
        const std::size_t row =
            task.batchID == static_cast<std::int32_t>(AuxTaskType::Easy) ? kEasyRewardRow : kMediumRewardRow;
        return row < rows.size() ? &rows[row] : nullptr;
    }
    const TaskInfoData* data = monitor.GetTaskDataForTaskID(task);
    if (!data || !monitor.tasksConfig) return nullptr;
    for (const RewardsByTaskDifficulty& row : monitor.tasksConfig->rewardsByTaskDifficulty) {
        if (row.taskDifficulty == data->taskDifficulty) return &row;
    }
    return nullptr;
}

}  // namespace

std::int32_t TaskMonitor::GetXPForTask(const TaskID& task) const {
    const RewardsByTaskDifficulty* row = RewardRow(*this, task);
    return row ? row->xp : 0;
}

std::int32_t TaskMonitor::GetCoinsRewardForTask(const TaskID& task) const {
    const RewardsByTaskDifficulty* row = RewardRow(*this, task);
    return row ? row->coins : 0;
}

// This text is also the key of activeAuxTasksData, so storing, finding and erasing there must go
// through the same format.
std::string TaskMonitor::GetTaskIDString(const TaskID& taskID) {
    return std::to_string(taskID.batchID) + separator + std::to_string(taskID.taskID);
}

std::int32_t TaskMonitor::GetBatchNumber(std::string_view taskID) {
    return ParseDecimal(taskID.substr(0, taskID.find(separator)));
}

// Text without a separator gives 0, whereas GetBatchNumber then parses the whole text.
std::int32_t TaskMonitor::GetTaskNumber(std::string_view taskID) {
    const std::size_t at = taskID.find(separator);
    return at == std::string_view::npos ? 0 : ParseDecimal(taskID.substr(at + 1));
}

bool TaskMonitor::IsAssignedToCustomers(const TaskID& taskID) const {
    for (const auto& [slot, customer] : User().npcByWalkInPosition) {
        if (customer && customer->taskID == taskID) return true;
    }
    return false;
}

std::vector<std::string> TaskMonitor::GetAllRequiredItemsForActiveTasks() const {
    std::vector<std::string> all;
    for (const TaskID& key : User().activeTasks) {
        const auto& items = GetRequiredItemsForTaskID(key);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

std::vector<std::string> TaskMonitor::GetAllRequiredItemsForActiveAuxTasks() const {
    std::vector<std::string> all;
    for (const TaskID& key : User().activeAuxTasks) {
        const auto& items = GetRequiredItemsForTaskID(key);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

std::int32_t TaskMonitor::GetRequiredEnergyForTask(const TaskID& taskID) const {
    std::int32_t energy = 0;
    for (const std::string& item : GetRequiredItemsForTaskID(taskID))
        energy += ItemManager::GetRequiredEnergyForItem(item);
    return energy;
}

namespace {

// The result can be shorter than the keys, so positions in the two lists need not match.
std::vector<TaskInfo> InfoFor(const TaskMonitor& monitor, const std::vector<TaskID>& keys) {
    std::vector<TaskInfo> infos;
    for (const TaskID& key : keys) {
        const TaskInfoData* data = monitor.GetTaskDataForTaskID(key);
        if (!data) continue;  // a walk-in order whose data is gone: the next customer drops it
        infos.push_back({key.batchID, key.taskID, data->itemsRequired, monitor.GetRequiredEnergyForTask(key)});
    }
    return infos;
}

}  // namespace

std::vector<TaskInfo> TaskMonitor::GetInfoForActiveTasks() const {
    return InfoFor(*this, User().activeTasks);
}

std::vector<TaskInfo> TaskMonitor::GetInfoForActiveAuxTasks() const {
    return InfoFor(*this, User().activeAuxTasks);
}

Nodes::TaskItemInfo TaskMonitor::GetTaskItemInfo(const std::string& itemID) const {
    Nodes::TaskItemInfo info;
    info.itemID = itemID;
    info.family = ItemManager::GetFamily(itemID);
    info.orderInChain = ItemManager::GetOrderInChain(itemID);
    if (const auto chain = ConfigMonitor::Instance()->GetBaseConfig(info.family)) {
        info.itemType = chain->itemType;
        const auto level = static_cast<std::size_t>(info.orderInChain - 1);
        // Levels count from 1. Level 0 would turn into a huge index, so it is tested before the
        // list is read.
        if (info.orderInChain >= 1 && level < chain->items.size()) {
            info.itemName = chain->items[level].itemName.value_or("");
        }
    }
    return info;
}

/*
 * Checks how order keys compare, hash and turn into text, and how TaskMonitor answers questions
 * about orders from its configuration and the player's state. A key pairs a batch number counted
 * from 1 with an order number, and a negative batch marks a walk-in order. Configured orders are
 * read from tasksConfig, while the items of walk-in orders come from the player's
 * activeAuxTasksData. Tests that need exact numbers put a small configuration into the monitor
 * first, and the others read the one that OrdersRun starts with.
 */
#include <gtest/gtest.h>

#include "orders_run.h"

namespace {

// Batch 1: order 1 asks for 27-3 twice (difficulty 2), order 2 for 52-1 (difficulty 9, no reward row), order 3
// for 53-2 (difficulty 1). Difficulty 1 has two rows: the first pays.
std::shared_ptr<TasksConfig> SmallOrders() {
    auto tasks = std::make_shared<TasksConfig>();
    tasks->taskBarTaskLimit = 3;
    tasks->rewardsByTaskDifficulty = {{1, 10, 5}, {2, 20, 8}, {1, 99, 99}};
    tasks->tasksByBatch.resize(1);
    tasks->tasksByBatch[0].batchID = 7;  // stored, never read: batches go by position
    tasks->tasksByBatch[0].tasks = {OrdersRun::Order(1, {"27-3", "27-3"}, TaskType::Order, 2),
                                    OrdersRun::Order(2, {"52-1"}, TaskType::Order, 9),
                                    OrdersRun::Order(3, {"53-2"}, TaskType::Task, 1)};
    return tasks;
}

// The third member of a key, the customer flag, takes no part in equality, so a key finds its
// order whether or not the flag is set.
TEST(OrderKeys, EqualByBatchAndTaskWithTextKeysThatReadBack) {
    EXPECT_EQ((TaskID{2, 5, false}), (TaskID{2, 5, true}));
    EXPECT_NE((TaskID{2, 5}), (TaskID{5, 2}));
    // The hash is 97 × batch + order: 97 × 2 + 5 = 199, and with the numbers swapped 97 × 5 + 2 =
    // 487.
    EXPECT_EQ(std::hash<TaskID>{}(TaskID{2, 5}), 199u);
    EXPECT_EQ(std::hash<TaskID>{}(TaskID{5, 2}), 487u);
    // Past the 32-bit range the sum wraps: 97 × 30,000,000 is 2,910,000,000, which reads back negative.
    EXPECT_EQ((TaskID{30000000, 0}.Hash()), -1384967296);
    EXPECT_EQ((TaskID{-1, 0}.Hash()), -97);
    EXPECT_EQ(TaskID{}, (TaskID{0, 0}));

    const struct {
        TaskID key;
        const char* text;
    } cases[] = {{{1, 3}, "1,3"}, {{2, 1004}, "2,1004"}, {{-1, 0}, "-1,0"}, {{-2, 0}, "-2,0"}};
    // The text must survive a round trip, minus sign included: "-2,0" gives back batch -2 and
    // order 0.
    for (const auto& c : cases) {
        const std::string text = TaskMonitor::GetTaskIDString(c.key);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text, c.key.ToString()) << "the player state keys walk-in data by the same text";
        EXPECT_EQ(TaskMonitor::GetBatchNumber(text), c.key.batchID) << text;
        EXPECT_EQ(TaskMonitor::GetTaskNumber(text), c.key.taskID) << text;
    }
    EXPECT_EQ(TaskMonitor::GetAuxTaskType(-2), AuxTaskType::Medium);
    EXPECT_TRUE(TaskMonitor::IsAuxTask(-1));
    EXPECT_FALSE(TaskMonitor::IsAuxTask(1));
}

// An order number above 1000 is a repeat: 2001 leaves 1 after the thousands are taken off, so it
// has the items and the pay of order 1.
TEST(OrderQueries, ARepeatReadsItsOrderAndRewardsComeFromTheFirstRowOfItsDifficulty) {
    OrdersRun run;
    TaskMonitor& orders = run.orders();
    orders.tasksConfig = SmallOrders();
    auto aux = std::make_shared<AuxTasksConfig>();
    // Batch -1 reads the first row and -2 the second. Both rows carry difficulty 5, so a lookup by
    // difficulty would pay -2 the 3 XP of the first row instead of 6.
    aux->rewardsByTaskDifficulty = {{5, 3, 4}, {5, 6, 7}};  // by position, whatever the difficulty says
    orders.auxTasksConfig = aux;

    const struct {
        TaskID key;
        std::int32_t xp, coins;
    } cases[] = {
        {{1, 1}, 20, 8}, {{1, 2001}, 20, 8}, {{1, 2}, 0, 0}, {{1, 1003}, 10, 5},
        {{-1, 0}, 3, 4}, {{-2, 4}, 6, 7},    {{1, 4}, 0, 0},  // outside the batch: no data, no pay
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orders.GetXPForTask(c.key), c.xp) << c.key.ToString();
        EXPECT_EQ(orders.GetCoinsRewardForTask(c.key), c.coins) << c.key.ToString();
    }
    // The addresses are compared: the result points into the configuration itself, so it must not
    // be used after that configuration is gone.
    EXPECT_EQ(orders.GetTaskDataForTaskID({1, 1003}), &orders.tasksConfig->tasksByBatch[0].tasks[2]);
    EXPECT_EQ(orders.GetRequiredItemsForTaskID({1, 1003}), (std::vector<std::string>{"53-2"}));
    // The configuration has one batch, so batch 2 lies past its end, and batch 0, the batch of a
    // default key, lies before its start.
    EXPECT_EQ(orders.GetTaskDataForTaskID({2, 1}), nullptr);
    EXPECT_EQ(orders.GetTaskDataForTaskID({0, 0}), nullptr);
}

TEST(OrderQueries, RepeatedItemsCountTwiceAndWalkInOrdersWithoutDataAreLeftOut) {
    OrdersRun run;
    TaskMonitor& orders = run.orders();
    orders.tasksConfig = SmallOrders();
    UserData& user = run.player();
    user.activeTasks = {{1, 1}, {1, 1003}};
    // Both walk-in orders are active, but data is stored for the second one alone, under the text
    // form of its key.
    user.activeAuxTasks = {{-1, 0, true}, {-2, 1, true}};
    TaskInfoData walkIn;
    walkIn.itemsRequired = {"29-4"};
    user.activeAuxTasksData["-2,1"] = walkIn;

    EXPECT_EQ(orders.GetAllRequiredItemsForActiveTasks(), (std::vector<std::string>{"27-3", "27-3", "53-2"}));
    // A 27-3 costs 4 energy and the order needs two. The other items here cost 2 for 53-2 and 8
    // for 29-4, so the cost doubles with each level of a chain: 1, 2, 4, 8.
    EXPECT_EQ(orders.GetRequiredEnergyForTask({1, 1}), 4 + 4);
    EXPECT_EQ(orders.GetAllRequiredItemsForActiveAuxTasks(), (std::vector<std::string>{"29-4"}));
    EXPECT_EQ(orders.GetTaskDataForTaskID({-1, 0}), nullptr);
    EXPECT_TRUE(orders.GetRequiredItemsForTaskID({-1, 0}).empty());

    const std::vector<TaskInfo> active = orders.GetInfoForActiveTasks();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[1].GetTaskID(), (TaskID{1, 1003}));
    EXPECT_EQ(active[1].energyRequired, 2);
    const std::vector<TaskInfo> walkIns = orders.GetInfoForActiveAuxTasks();
    // Two walk-in keys are active and one entry comes back, so positions in this result need not
    // match positions in activeAuxTasks. Match them by GetTaskID.
    ASSERT_EQ(walkIns.size(), 1u) << "a walk-in key without data is skipped, not read";
    EXPECT_EQ(walkIns[0].GetTaskID(), (TaskID{-2, 1}));
    EXPECT_EQ(walkIns[0].energyRequired, 8);

    EXPECT_FALSE(orders.IsAssignedToCustomers({-2, 1}));
    // The key is stored with the flag off and asked for with it on; the answer must not depend on
    // the flag.
    user.npcByWalkInPosition[2] = WalkInTaskPos{"baker", {-2, 1, false}};
    EXPECT_TRUE(orders.IsAssignedToCustomers({-2, 1, true}));
}

TEST(OrderQueries, EveryShippedOrderIsFoundByTheKeysTheEngineMakes) {
    OrdersRun run;
    TaskMonitor& orders = run.orders();
    const auto& batches = orders.tasksConfig->tasksByBatch;
    ASSERT_FALSE(batches.empty());
    for (std::size_t b = 0; b < batches.size(); ++b) {
        // Batches are stored from position 0 but keyed from 1, so position 0 answers to batch 1.
        const auto batch = static_cast<std::int32_t>(b + 1);
        for (const TaskInfoData& task : batches[b].tasks) {
            EXPECT_EQ(orders.GetTaskDataForTaskID({batch, task.order}), &task) << batch << "," << task.order;
            // The third repeat must lead to the very same entry as the order's plain number.
            EXPECT_EQ(orders.GetTaskDataForTaskID({batch, 3 * TaskMonitor::kRepeat + task.order}), &task);
            EXPECT_GT(orders.GetXPForTask({batch, task.order}), 0) << "every shipped order pays XP";
            for (const std::string& item : task.itemsRequired) {
                const Nodes::TaskItemInfo info = orders.GetTaskItemInfo(item);
                EXPECT_FALSE(info.itemName.empty()) << item;
                // Family and chain position must build the same ID again, which fails if the ID
                // was split wrongly.
                EXPECT_EQ(ItemManager::GetItemID(info.family, info.orderInChain), item);
            }
        }
    }
    EXPECT_EQ(run.player().activeTasks.size(), batches[0].tasks.size()) << "a new player holds batch 1";
}

TEST(OrderQueries, AnItemDescriptionNamesTheLevelOfItsChain) {
    OrdersRun run;
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemFamily::MechTools);
    ASSERT_TRUE(chain && chain->items.size() >= 2);
    const Nodes::TaskItemInfo info = run.orders().GetTaskItemInfo("52-2");
    // Chain positions count from 1, so 52-2 is the element at index 1.
    EXPECT_EQ(info.itemName, chain->items[1].itemName.value_or(""));
    EXPECT_EQ(info.itemType, chain->itemType);
    EXPECT_EQ(info.family, ItemFamily::MechTools);
    EXPECT_EQ(info.orderInChain, 2);
    EXPECT_EQ(info.spawnCapacity, 0);

    // A level past the end of the chain is still split into family and position, but it has no
    // name. An empty name is how a caller can tell.
    const Nodes::TaskItemInfo beyond = run.orders().GetTaskItemInfo("52-99");
    EXPECT_TRUE(beyond.itemName.empty());
    EXPECT_EQ(beyond.orderInChain, 99);
}

}  // namespace

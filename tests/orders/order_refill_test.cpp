/*
 * Checks which orders enter the player's list after one is paid. AddNewTasksOnCollect takes the
 * paid key out and fills the list from the current batch, then from repeats of that batch while
 * the level has not passed it, and otherwise from the next batch. The Refill tests use three tiny
 * batches and set the XP by hand, so level and batch can be moved apart at will. The last test
 * plays the shipped configuration, where the XP paid by the orders raises the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "orders_run.h"
#include "support/log_capture.h"

namespace {

// Batches of 3, 3 and 2 orders with a repair first in batches 1 and 2; orders pay no XP, so the test sets the
// level: levels 1 to 4 end at 10, 30, 60 and 100 XP.
std::shared_ptr<TasksConfig> Batches(std::size_t firstBatch = 3) {
    auto tasks = std::make_shared<TasksConfig>();
    tasks->taskBarTaskLimit = 3;
    tasks->rewardsByTaskDifficulty = {{1, 0, 1}};
    tasks->tasksByBatch.resize(3);
    for (std::size_t n = 1; n <= firstBatch; ++n) {
        tasks->tasksByBatch[0].tasks.push_back(
            OrdersRun::Order(static_cast<std::int32_t>(n), {"52-1"}, n == 1 ? TaskType::Task : TaskType::Order));
    }
    tasks->tasksByBatch[1].tasks = {OrdersRun::Order(1, {"52-2"}, TaskType::Task), OrdersRun::Order(2, {"52-2"}),
                                    OrdersRun::Order(3, {"52-2"})};
    tasks->tasksByBatch[2].tasks = {OrdersRun::Order(1, {"53-1"}), OrdersRun::Order(2, {"53-1"})};
    return tasks;
}

// Indexed by level, with entry 0 as a filler: each level starts at the XP where the one before it
// ends, so level 3 starts at 30.
constexpr std::int32_t kXpForLevel[] = {0, 0, 10, 30, 60};

// Starts each test with the first three orders of batch 1 active. The small configuration has to
// be in place before GetNewTasksFromBatch picks from it, and the old list is emptied first so that
// keys of the shipped game cannot affect the pick.
struct Refill : ::testing::Test {
    explicit Refill(std::size_t firstBatch = 3) {
        run.user().levelConfig = PlayerRun::Levels({10, 30, 60, 100});
        run.orders().tasksConfig = Batches(firstBatch);
        run.player().activeTasks.clear();
        run.player().activeTasks = run.orders().GetNewTasksFromBatch(1, 3, false);
        // Listening starts after the list is filled, so announced holds only what a test itself
        // causes.
        added = EventMonitor::Instance()->Listen(
            events::EnableTaskNotif, [this](const EventDataTaskByBatch& e) { announced.push_back(e.taskID); });
    }
    void AtLevel(int level) { run.player().xp = kXpForLevel[level]; }
    void Pay(TaskID key) { run.orders().AddNewTasksOnCollect(key); }
    std::vector<TaskID>& Active() { return run.player().activeTasks; }

    OrdersRun run;
    std::vector<TaskID> announced;
    // Declared last and so destroyed first, while the vector that the listener writes to still
    // exists.
    engine::Connection added;
};

// A set leaves out the order in which repeats are offered, and it would come out smaller than the
// list if a number occurred twice.
std::set<std::int32_t> Numbers(const std::vector<TaskID>& keys) {
    std::set<std::int32_t> numbers;
    for (const TaskID& key : keys) numbers.insert(key.taskID);
    return numbers;
}

TEST_F(Refill, ABatchRepeatsWhileTheLevelHasNotPassedItThenMovesOnOneBatchAtATime) {
    AtLevel(1);
    Pay({1, 1});
    Pay({1, 2});
    // Two places are free, yet no repeat comes in while a first-time order of the batch is still
    // open.
    EXPECT_EQ(Active(), (std::vector<TaskID>{{1, 3}})) << "nothing new is left in the batch";
    Pay({1, 3});
    EXPECT_EQ(Numbers(Active()), (std::set<std::int32_t>{1001, 1002, 1003})) << "the first pass of repeats";
    EXPECT_EQ(run.player().completedTasks.size(), 3u);
    EXPECT_TRUE(announced.empty()) << "a repeated repair is no repair";

    const TaskID repeat = Active().front();
    Pay(repeat);
    ASSERT_EQ(Active().size(), 3u);
    // One repeat of the first pass is paid and two are still active, so the pass has nothing left
    // to offer. The new key is therefore one of 2001 to 2003.
    EXPECT_GT(Active().back().taskID, 2000) << "the next pass fills the place";
    EXPECT_LT(Active().back().taskID, 2004);

    // Two levels ahead: the repeats run out, and only batch 2 follows.
    AtLevel(3);
    // A copy, because each payment changes the active list.
    const std::vector<TaskID> left = Active();
    Pay(left[0]);
    EXPECT_EQ(Active().size(), 2u) << "a level past the batch stops the repeats";
    Pay(left[1]);
    Pay(left[2]);
    // Level 3 would allow batch 3 as well, but the list moves on by one batch. The move also
    // empties completedTasks, and the repair {2, 1} is announced because it is new.
    EXPECT_EQ(Active(), (std::vector<TaskID>{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_TRUE(run.player().completedTasks.empty());
    EXPECT_EQ(announced, (std::vector<TaskID>{{2, 1}}));
}

// TEST_F needs a fixture that can be built without arguments, so this type fixes the batch size at
// five.
struct LongBatch : Refill {
    LongBatch() : Refill(5) {}
};

TEST_F(LongBatch, AConfiguredOrderACustomerStandsWithTakesNoPlaceInTheList) {
    AtLevel(1);
    run.player().npcByWalkInPosition[0] = WalkInTaskPos{"postman", {1, 2}};
    run.player().npcByWalkInPosition[1] = WalkInTaskPos{"baker", {-1, 0}};  // a walk-in order counts for nothing
    Pay({1, 1});
    // With {1, 1} paid, {1, 2} and {1, 3} remain. The first is with a customer, so one of three
    // places counts as taken and two orders come in, which makes the list four long.
    EXPECT_EQ(Active(), (std::vector<TaskID>{{1, 2}, {1, 3}, {1, 4}, {1, 5}}));
}

// Level 4 has passed batch 3, so its orders do not repeat, and there is no batch 4 to follow.
TEST_F(Refill, TheLastBatchDoneAtAHigherLevelLeavesNoOrder) {
    AtLevel(4);
    Active() = {{3, 2}};
    run.player().completedTasks = {{3, 1}};
    LogCapture log;
    Pay({3, 2});
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(run.player().completedTasks.empty());
    EXPECT_TRUE(log.Contains("Ran out of config tasks"));
}

TEST_F(Refill, NewKeysComeOnlyFromABatchThatHasOrders) {
    TaskMonitor& orders = run.orders();
    EXPECT_TRUE(orders.GetNewTasksFromBatch(1, 0, false).empty());
    // Batches are numbered 1 to 3 here, so 0 and 4 fall just outside on either side.
    EXPECT_TRUE(orders.GetNewTasksFromBatch(0, 3, true).empty());
    EXPECT_TRUE(orders.GetNewTasksFromBatch(4, 3, true).empty());

    // A changed copy replaces the configuration, which leaves batch 2 as it was for the checks
    // below.
    auto empty = std::make_shared<TasksConfig>(*orders.tasksConfig);
    empty->tasksByBatch[2].tasks.clear();
    orders.tasksConfig = empty;
    // Repeats are allowed here, so a search that went on from pass to pass until it had three keys
    // would never end.
    EXPECT_TRUE(orders.GetNewTasksFromBatch(3, 3, true).empty()) << "no pass of an empty batch offers anything";

    // Each pass offers every order once.
    Active().clear();
    // Seven keys from a batch of three take two full passes and one key of the third.
    const std::vector<TaskID> repeats = orders.GetNewTasksFromBatch(2, 7, true);
    ASSERT_EQ(repeats.size(), 7u);
    EXPECT_EQ(Numbers({repeats.begin(), repeats.begin() + 3}), (std::set<std::int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(Numbers({repeats.begin() + 3, repeats.begin() + 6}), (std::set<std::int32_t>{2001, 2002, 2003}));
    EXPECT_GT(repeats[6].taskID, 3000);
}

// Plays the shipped orders from a new game: every order the list holds is done as soon as it shows, each a
// delivery on the truck. The list never overfills, holds one batch at a time, and the batches follow the level.
TEST(ShippedOrders, ANewGamePlaysThroughEveryBatch) {
    OrdersRun run;
    TaskMonitor& orders = run.orders();
    UserData& user = run.player();
    user.truckUnlocked = true;
    const auto& batches = orders.tasksConfig->tasksByBatch;
    const auto limit = static_cast<std::size_t>(orders.tasksConfig->taskBarTaskLimit);
    const auto lastBatch = static_cast<std::int32_t>(batches.size());

    std::int32_t batch = 1;
    // The limit ends the test if the list stops moving forward; a normal run leaves through the
    // break at the first repeat in the last batch.
    for (int step = 0; step < 3000; ++step) {
        ASSERT_FALSE(user.activeTasks.empty()) << "step " << step;
        ASSERT_LE(user.activeTasks.size(), limit);
        // A copy, because paying the order removes the front element that a reference would point
        // to.
        const TaskID key = user.activeTasks.front();
        if (key.batchID == lastBatch && key.taskID > TaskMonitor::kRepeat) break;
        for (const TaskID& other : user.activeTasks) {
            ASSERT_EQ(other.batchID, key.batchID) << "one batch at a time";
            ASSERT_NE(orders.GetTaskDataForTaskID(other), nullptr) << other.ToString();
            ASSERT_EQ(std::count(user.activeTasks.begin(), user.activeTasks.end(), other), 1) << other.ToString();
        }
        if (key.batchID != batch) {
            ASSERT_EQ(key.batchID, batch + 1) << "batches are never skipped";
            // Here batch still holds the number just left, so entering batch 2 needs level 2 or
            // higher.
            ASSERT_GT(run.user().GetCurrentLevel(), batch) << "a batch is left only once the level passed it";
            batch = key.batchID;
        }

        // The board is cleared and given exactly the items of this order, so leftovers cannot help
        // to complete it.
        run.Clear();
        run.Supply(orders.GetRequiredItemsForTaskID(key));
        ASSERT_TRUE(orders.CompleteTask(key, {}, false)) << key.ToString();
        const bool delivery = orders.GetTaskDataForTaskID(key)->taskType != TaskType::Task;
        // A repair must leave deliveringTask unset, while any other order occupies the truck.
        ASSERT_EQ(user.deliveringTask == key, delivery) << key.ToString();
        orders.AddNewTasksOnCollect(key);
        // Brings the truck back before the next round, so that each delivery starts with
        // deliveringTask empty.
        EventMonitor::Instance()->TriggerEvent(events::DeliveryComplete);
        ASSERT_EQ(user.deliveringTask, TaskID{});
    }
    EXPECT_EQ(batch, lastBatch) << "the last batch is reached and repeats";
}

}  // namespace

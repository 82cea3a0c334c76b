/*
 * Checks which item ids the board counts as wanted by orders, and whether the marks on the item
 * objects keep up. Tests share one set of orders and then change the player's data directly, so
 * each answer follows from the truck's state, the active lists and the order being delivered. The
 * last test covers the gem price of bursting a bubble.
 */
#include <gtest/gtest.h>

#include "board_model_run.h"
#include "orders/task_monitor.h"

namespace {

// Batch 1 asks for 27-3 (order 1) and 27-5 (order 2); walk-in order "-1,0" asks for 27-4.
void GiveOrders(BoardModelRun& run) {
    auto tasks = std::make_shared<TasksConfig>();
    tasks->tasksByBatch.resize(1);
    tasks->tasksByBatch[0].tasks.resize(2);
    tasks->tasksByBatch[0].tasks[0].itemsRequired = {"27-3"};
    tasks->tasksByBatch[0].tasks[1].itemsRequired = {"27-5", "27-5"};
    TaskMonitor::Instance()->tasksConfig = tasks;
    // Ids count from 1 and the vectors from 0: {1, 1} reads tasksByBatch[0].tasks[0], and 1002
    // leads to tasks[1], which wants 27-5.
    run.user().activeTasks = {{1, 1}, {1, 1002}};  // the second a repeat of order 2
    TaskInfoData walkIn;
    walkIn.itemsRequired = {"27-4"};
    run.user().activeAuxTasksData["-1,0"] = walkIn;
}

TEST(OrderMarks, WhileTheTruckIsLockedOnlyWalkInCustomersCount) {
    BoardModelRun run;
    GiveOrders(run);
    TileMonitor& board = run.board();
    EXPECT_FALSE(board.IsItemRequiredInTasks("27-3"));
    EXPECT_FALSE(board.IsItemRequiredInTasks("27-4"));
    // Stored walk-in data is not enough: the order counts once a customer holding its id stands at
    // a position.
    run.user().npcByWalkInPosition[1] = WalkInTaskPos{"baker", TaskID{-1, 0, true}};
    EXPECT_TRUE(board.IsItemRequiredInTasks("27-4"));
    EXPECT_FALSE(board.IsItemRequiredInTasks("27-3"));
}

TEST(OrderMarks, WithTheTruckOpenEveryOrderButTheOneOnTheTruckCounts) {
    BoardModelRun run;
    GiveOrders(run);
    run.user().truckUnlocked = true;
    TileMonitor& board = run.board();
    EXPECT_TRUE(board.IsItemRequiredInTasks("27-3"));
    EXPECT_TRUE(board.IsItemRequiredInTasks("27-5"));
    EXPECT_FALSE(board.IsItemRequiredInTasks("27-4"));  // no walk-in order active yet
    run.user().activeAuxTasks = {{-1, 0, true}};
    EXPECT_TRUE(board.IsItemRequiredInTasks("27-4"));
    // The order stays in activeTasks; being on the truck is what takes 27-3 out.
    run.user().deliveringTask = {1, 1};
    EXPECT_FALSE(board.IsItemRequiredInTasks("27-3"));
    EXPECT_FALSE(board.IsItemRequiredInTasks("27-2"));
}

TEST(OrderMarks, EveryItemChangeRefreshesTheMarksOfAllButTheBoxes) {
    BoardModelRun run;
    GiveOrders(run);
    run.user().truckUnlocked = true;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    // The hidden id is a wanted one, so only the lock can explain the missing mark.
    run.Make({1, 0, 0}, "21-1", {.lockedItemID = "27-3", .lockedLevel = LockLevel::Locked});
    run.Make({2, 0, 0}, "27-3");
    EXPECT_EQ(run.ObjectAt({2, 0, 0})->markShown, true);
    EXPECT_EQ(run.ObjectAt({0, 0, 0})->markShown, false);
    EXPECT_FALSE(run.ObjectAt({1, 0, 0})->markShown);

    run.user().activeTasks.clear();
    // Removing an unrelated item is the change that refreshes the mark at {2, 0, 0}.
    run.board().DestroyMergeItem({0, 0, 0});
    EXPECT_EQ(run.ObjectAt({2, 0, 0})->markShown, false);
}

TEST(Bubbles, ABurstCostsItsGemsOrNothing) {
    BoardModelRun run;
    run.user().gems = 3;
    EXPECT_FALSE(run.board().BurstDuplicateBubble());
    EXPECT_EQ(run.user().gems, 3);
    run.user().gems = 4;
    EXPECT_TRUE(run.board().BurstDuplicateBubble());
    EXPECT_EQ(run.user().gems, 0);
}

}  // namespace

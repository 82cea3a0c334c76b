// The reward queue played by touches: rewards wait in arrival order and each tap puts the head on the board.
#include <gtest/gtest.h>

#include "board/board_touches.h"
#include "board/item_manager.h"
#include "board/reward_queue.h"
#include "core/events/events.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"

namespace {

using board_touches::CentreOf;
using board_touches::Toast;

constexpr double kFlightSeconds = 1.0;  // a reward has landed by then

// Looks the widget up on each call, so it also works after a restart has loaded the scene again. A
// scene without the widget ends the test with a clear message instead of a null access.
RewardQueue& Queue(BoardRun& run) {
    engine::Object* widget = run.World().FindByName("RewardQueue");
    if (!widget) throw std::runtime_error("the board scene has no reward queue");
    return *widget->Get<RewardQueue>();
}

// Goes through the event rather than writing rewardQueueItemIDs, so the tests also cover what the
// listener does with a new reward.
void QueueReward(const std::string& itemID) {
    EventDataItemID reward;
    reward.itemID = itemID;
    EventMonitor::Instance()->TriggerEvent(events::QueueReward, reward);
}

// Waits out the flight after the tap, so the next tap or position check meets a reward that has
// already landed.
void TapQueue(BoardRun& run) {
    run.H().Tap(CentreOf(run, *run.World().FindByName("RewardQueue")->Find("Content/Ring")));
    run.H().Advance(kFlightSeconds);
}

TEST(RewardQueue, ShowsTheHeadAndPlacesOneRewardATapUntilItHides) {
    BoardRun run("queue-three");
    run.Open();
    RewardQueue& queue = Queue(run);
    EXPECT_FALSE(queue.content->ActiveSelf());
    for (const char* id : {"27-2", "52-1", "37-3"}) QueueReward(id);
    EXPECT_TRUE(queue.content->ActiveSelf());
    // The two rewards that came later wait behind the first: the head is the oldest, not the
    // newest.
    EXPECT_EQ(queue.currentItem, "27-2");
    EXPECT_EQ(queue.bubbleItemImage->sprite.Path(), "items/basic/wheat_2");
    board_touches::LookAt(run, "reward-queue");

    TapQueue(run);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("27-2"), 1);
    // One tap takes one reward: 27-2 is on the board and 52-1 moves up. The two taps that follow
    // place 52-1 and 37-3, which empties the queue and hides it.
    EXPECT_EQ(queue.currentItem, "52-1");
    TapQueue(run);
    TapQueue(run);
    EXPECT_FALSE(queue.content->ActiveSelf());
    EXPECT_TRUE(run.User().rewardQueueItemIDs.empty());
    for (const char* id : {"27-2", "52-1", "37-3"}) {
        const auto records = ItemManager::Instance()->GetItemList(id);
        // Reading front() relies on the size check above, which also shows that no reward was
        // placed twice.
        ASSERT_EQ(records.size(), 1u) << id;
        // Landed exactly on its cell.
        BaseMergeItem* object = records.front()->mergeItem.Get();
        ASSERT_NE(object, nullptr);
        EXPECT_LT(
            glm::distance(object->transform().Position(), TileMonitor::Instance()->CellToWorld(object->cellPosition)),
            1e-3f);
    }

    // The queue is kept with the game.
    QueueReward("52-2");
    run.Restart();
    run.OpenSaved();
    EXPECT_EQ(Queue(run).currentItem, "52-2");
    EXPECT_TRUE(Queue(run).content->ActiveSelf());
}

TEST(RewardQueue, OnAFullBoardATapOnlySaysThereIsNoSpace) {
    BoardRun run("queue-full");
    run.Open();
    std::vector<Cell> cells;
    // The cells are copied first because filling them changes the records in tileData, the map
    // being walked here. Empty cells are taken too, so no free one is left.
    for (const auto& [cell, record] : run.User().tileData) cells.push_back(cell);
    for (const Cell& cell : cells) TileMonitor::Instance()->GetItemDataAndObject(cell, "52-1");
    QueueReward("27-2");
    // Starts counting after the board is filled and the reward queued, so the single event
    // expected below comes from the tap.
    RaiseCount cleared(events::ShowInfo);
    TapQueue(run);
    EXPECT_EQ(Toast(run), RewardQueue::kNoSpaceToast);
    EXPECT_EQ(cleared.count, 1);
    // A refused tap must not lose the reward: it stays queued and no 27-2 reaches the board.
    EXPECT_EQ(run.User().rewardQueueItemIDs.size(), 1u);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("27-2"), 0);
}

TEST(RewardQueue, TheFirstTapEndsTheLevelUpRewardsStepAndLaterOpensTheFirstChest) {
    BoardRun run("queue-tutorial");
    run.Open();
    WaitlistMonitor::Instance()->Resume();  // as the start-up does once the player is known
    TutorialState::Get().SetStep(TutorialID::levelUpRewards, true);
    // Both locks are set by hand so that the checks below can see the tap release them.
    TouchMonitor::State().forcePanLock = true;
    TouchMonitor::State().forceZoomLock = true;
    RaiseCount firstChest(events::OpenFirstChest);
    RaiseCount pointer(events::DisablePointer);
    QueueReward("27-2");
    TapQueue(run);
    EXPECT_FALSE(TutorialState::Get().Step(TutorialID::levelUpRewards));
    EXPECT_FALSE(TouchMonitor::State().forcePanLock);
    EXPECT_FALSE(TouchMonitor::State().forceZoomLock);
    EXPECT_EQ(pointer.count, 1);
    // The chest event is checked only after this further second, two seconds after the tap in all.
    run.H().Advance(1.0);
    EXPECT_EQ(firstChest.count, 1);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("27-2"), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "board_model_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"

namespace {

constexpr std::int32_t kPrice = 5;

TEST(Sale, PaysAndAnimatesTheCoinsAndEmptiesTheCell) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({1, 1, 0}, "27-3");
    std::vector<EventDataCoinsAnim> coins;
    auto listening =
        EventMonitor::Instance()->Listen(events::CoinsAnim, [&](const EventDataCoinsAnim& e) { coins.push_back(e); });
    EXPECT_TRUE(run.board().CacheAndDestroySoldItem({1, 1, 0}, kPrice));
    EXPECT_EQ(run.user().coins, kPrice);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].coins, kPrice);
    EXPECT_EQ(coins[0].coinsLevel, 1);
    EXPECT_FALSE(run.user().tileData.at({1, 1, 0}));
    EXPECT_EQ(run.registry().GetItemCount("27-3"), 0);

    EXPECT_FALSE(run.board().CacheAndDestroySoldItem({1, 1, 0}, kPrice));  // nothing left to sell there
    EXPECT_EQ(run.user().coins, kPrice);
}

TEST(Undo, BringsBackTheVerySameItemWithANewObject) {
    BoardModelRun run;
    run.SetUpBoard();
    const DateTime opensAt = ZRTime::UnixNanoToUtc(1'800'000'000'000'000'000);
    const auto chest = run.board().GetItemData({0, 0, 0}, "27-2");  // a record with state of its own
    chest->chestOpenEndTime = opensAt;
    chest->producerProductIDs = std::vector<std::string>{"27-1"};
    run.board().GetItemObject({0, 0, 0}, chest);
    const DateTime before = chest->mergeItem->instantiatedTime;
    run.Frames(1);
    run.clock.Advance(2.0);

    int selected = 0, changes = 0;
    auto select = EventMonitor::Instance()->Listen(events::SelectObject, [&](const EventDataVector3*) { ++selected; });
    auto change = EventMonitor::Instance()->Listen(events::ItemChange, [&](const EventDataItemChange*) { ++changes; });
    ASSERT_TRUE(run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice));
    run.Frames(1);
    ASSERT_TRUE(run.board().RestoreSoldItem(kPrice));

    EXPECT_EQ(run.user().tileData.at({0, 0, 0}), chest);
    EXPECT_EQ(chest->chestOpenEndTime, opensAt);
    EXPECT_EQ(chest->producerProductIDs, std::vector<std::string>{"27-1"});
    EXPECT_EQ(run.registry().GetItemList("27-2"), ItemManager::ItemList{chest});
    EXPECT_EQ(run.user().coins, 0);
    ASSERT_TRUE(chest->mergeItem);
    EXPECT_GT(chest->mergeItem->instantiatedTime, before);  // the newest item for the hints
    EXPECT_EQ(chest->mergeItem->transform().Position(), run.board().CellToWorld({0, 0, 0}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(changes, 2);  // -1 for the sale, +1 for the undo
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
}

TEST(Undo, OnlyTheLastSaleCanBeUndone) {
    BoardModelRun run;
    run.SetUpBoard();
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));  // nothing sold yet
    const auto first = run.Make({0, 0, 0}, "27-2");
    const auto second = run.Make({1, 0, 0}, "27-3");
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    run.board().CacheAndDestroySoldItem({1, 0, 0}, kPrice);
    EXPECT_TRUE(run.board().RestoreSoldItem(kPrice));
    EXPECT_EQ(run.user().tileData.at({1, 0, 0}), second);
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
    EXPECT_EQ(run.user().coins, kPrice);
}

TEST(Undo, WaitsWhileTheCellIsTakenAndWorksOnceItIsFree) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");  // the origin cell is as good as any other
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    run.Make({0, 0, 0}, "27-5");
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_EQ(run.user().coins, kPrice);
    run.board().DestroyMergeItem({0, 0, 0});
    EXPECT_TRUE(run.board().RestoreSoldItem(kPrice));
    EXPECT_EQ(run.user().tileData.at({0, 0, 0})->itemID, "27-2");
}

TEST(Undo, FailsOnceTheCoinsAreSpentAndTakesBackWhatTheSalePaid) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    run.user().coins = kPrice - 1;  // spent in the shop meanwhile
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
    EXPECT_EQ(run.user().coins, kPrice - 1);

    run.user().coins = 100;
    EXPECT_TRUE(run.board().RestoreSoldItem(kPrice * 10));  // a different amount asked: the sale's own is taken
    EXPECT_EQ(run.user().coins, 100 - kPrice);
}

TEST(Undo, AGameResetEmptiesTheSlot) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    EventMonitor::Instance()->TriggerEvent(events::ResetGame, 1);
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
}

}  // namespace

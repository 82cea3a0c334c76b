/*
 * Checks that selling an item pays for it and empties its cell, and that undo reverses the last
 * sale. A sale keeps the record in a single slot; undo needs that slot filled, the cell free and
 * enough coins, and then puts the same record back with a new object. The model tests call the
 * board directly with a fixed price, while the last test goes through the info bar's buttons and
 * uses the price shown there.
 */
#include <gtest/gtest.h>

#include "board/board_touches.h"
#include "board_model_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "ui/info_bar/info_bar.h"
#include "ui/ui_templates.h"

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
    // The cell's key stays in the map with an empty record; at() would throw if the sale had
    // erased the key.
    EXPECT_FALSE(run.user().tileData.at({1, 1, 0}));
    EXPECT_EQ(run.registry().GetItemCount("27-3"), 0);

    EXPECT_FALSE(run.board().CacheAndDestroySoldItem({1, 1, 0}, kPrice));  // nothing left to sell there
    EXPECT_EQ(run.user().coins, kPrice);
}

TEST(Undo, BringsBackTheVerySameItemWithANewObject) {
    BoardModelRun run;
    run.SetUpBoard();
    const DateTime opensAt = ZRTime::UnixNanoToUtc(1'800'000'000'000'000'000);
    // The record is made apart from its object so that the chest time and products are in place
    // before the object is built from it.
    const auto chest = run.board().GetItemData({0, 0, 0}, "27-2");  // a record with state of its own
    chest->chestOpenEndTime = opensAt;
    chest->producerProductIDs = std::vector<std::string>{"27-1"};
    run.board().GetItemObject({0, 0, 0}, chest);
    const DateTime before = chest->mergeItem->instantiatedTime;
    run.Frames(1);
    // Moves the clock on so that the restored object's creation time can be strictly later than
    // the first one's.
    run.clock.Advance(2.0);

    // Listening starts after the item has been made, so its creation is not in the counts.
    int selected = 0, changes = 0;
    auto select = EventMonitor::Instance()->Listen(events::SelectObject, [&](const EventDataVector3*) { ++selected; });
    auto change = EventMonitor::Instance()->Listen(events::ItemChange, [&](const EventDataItemChange*) { ++changes; });
    ASSERT_TRUE(run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice));
    run.Frames(1);
    ASSERT_TRUE(run.board().RestoreSoldItem(kPrice));

    // Compares pointers: undo must return the same record, not an equal copy, or state held only
    // in that record could be lost.
    EXPECT_EQ(run.user().tileData.at({0, 0, 0}), chest);
    EXPECT_EQ(chest->chestOpenEndTime, opensAt);
    EXPECT_EQ(chest->producerProductIDs, std::vector<std::string>{"27-1"});
    // The whole list is compared, so a record registered twice by the undo would fail here as
    // well.
    EXPECT_EQ(run.registry().GetItemList("27-2"), ItemManager::ItemList{chest});
    EXPECT_EQ(run.user().coins, 0);
    ASSERT_TRUE(chest->mergeItem);
    EXPECT_GT(chest->mergeItem->instantiatedTime, before);  // the newest item for the hints
    EXPECT_EQ(chest->mergeItem->transform().Position(), run.board().CellToWorld({0, 0, 0}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(changes, 2);  // -1 for the sale, +1 for the undo
    // A successful undo empties the slot, so one sale cannot be undone twice.
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
}

TEST(Undo, OnlyTheLastSaleCanBeUndone) {
    BoardModelRun run;
    run.SetUpBoard();
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));  // nothing sold yet
    const auto first = run.Make({0, 0, 0}, "27-2");
    const auto second = run.Make({1, 0, 0}, "27-3");
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    // The second sale replaces the first in the slot. The two pay 5 + 5 = 10, the one undo takes 5
    // back, and 5 coins remain while the first cell stays empty.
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
    // A refused undo changes nothing and keeps the sale in the slot, which is why the same call
    // works below once the cell is free.
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_EQ(run.user().coins, kPrice);
    // Destroying is not selling: 27-5 does not enter the slot, so 27-2 is still the item that
    // comes back.
    run.board().DestroyMergeItem({0, 0, 0});
    EXPECT_TRUE(run.board().RestoreSoldItem(kPrice));
    EXPECT_EQ(run.user().tileData.at({0, 0, 0})->itemID, "27-2");
}

TEST(Undo, FailsOnceTheCoinsAreSpentAndTakesBackWhatTheSalePaid) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    // One coin short, 4 against 5, is enough to refuse the undo; the item stays sold and the 4
    // coins stay put.
    run.user().coins = kPrice - 1;  // spent in the shop meanwhile
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
    EXPECT_EQ(run.user().coins, kPrice - 1);

    run.user().coins = 100;
    // The call names 50, but the sale paid 5, so the wallet goes from 100 to 95.
    EXPECT_TRUE(run.board().RestoreSoldItem(kPrice * 10));  // a different amount asked: the sale's own is taken
    EXPECT_EQ(run.user().coins, 100 - kPrice);
}

TEST(Undo, AGameResetEmptiesTheSlot) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    run.board().CacheAndDestroySoldItem({0, 0, 0}, kPrice);
    // The cell is free and the 5 coins are still there, so only an emptied slot can make the undo
    // below fail.
    EventMonitor::Instance()->TriggerEvent(events::ResetGame, 1);
    EXPECT_FALSE(run.board().RestoreSoldItem(kPrice));
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
}

// The whole round by touches: tap the item, sell it from the info bar, undo; then sell again, spend the coins,
// and the undo says it failed and leaves the board and the wallet as they are.
TEST(SaleByTouches, SellUndoAndAnUndoThatCannotBePaidFor) {
    BoardRun run("sale-touches");
    RegisterUiTemplates();
    constexpr Cell kCell{2, 2, 0};
    run.Put(kCell, "27-3");
    run.Open();
    InfoBar& bar = *run.World().FindByName("InfoBar")->Get<InfoBar>();
    // Runs two frames after each tap so that the button's effect has taken place before the
    // checks.
    const auto press = [&](engine::Object& button) {
        run.H().Tap(board_touches::CentreOf(run, button));
        run.H().Frames(2);
    };

    run.H().Tap(run.ScreenOf(kCell));
    run.H().Advance(0.6);
    ASSERT_TRUE(bar.sellButton->ActiveInHierarchy());
    const std::int32_t price = bar.infoBarData->sellAmount;
    // The price comes from the bar, so it must be above zero: with zero the coin checks would
    // prove nothing, and price - 1 further down would be negative.
    ASSERT_GT(price, 0);
    // Holding the record here keeps it alive through the sale, so the pointer comparison after the
    // undo cannot match a new record at a reused address.
    const std::shared_ptr<ItemData> record = run.At(kCell);
    press(*bar.sellButton);
    EXPECT_EQ(run.User().coins, price);
    EXPECT_EQ(run.At(kCell), nullptr);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("27-3"), 0);

    press(*bar.undoButton);
    EXPECT_EQ(run.At(kCell), record);  // the very same item, with a new object on its cell
    ASSERT_NE(run.ItemAt(kCell), nullptr);
    EXPECT_EQ(run.User().coins, 0);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("27-3"), 1);

    run.H().Tap(run.ScreenOf(kCell));
    run.H().Advance(0.6);
    press(*bar.sellButton);
    ASSERT_EQ(run.User().coins, price);
    // The wallet is now one coin below what the undo has to take back, while the cell is still
    // free.
    run.User().coins = price - 1;  // spent in the shop meanwhile
    press(*bar.undoButton);
    EXPECT_EQ(board_touches::Toast(run), "Undo Failed");
    EXPECT_EQ(run.At(kCell), nullptr);
    EXPECT_EQ(run.User().coins, price - 1);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("27-3"), 0);
}

}  // namespace

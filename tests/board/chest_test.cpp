// Chests played by touches: opened from their popup, counted down, sped up, and emptied one reward at a time.
#include <gtest/gtest.h>

#include <chrono>

#include "board/board_touches.h"
#include "board/chest_item.h"
#include "board/item_manager.h"
#include "core/time/zr_time.h"

namespace {

using board_touches::TapPart;
using board_touches::Toast;

constexpr Cell kChest{1, 1, 0};
constexpr Cell kOther{3, 1, 0};
constexpr Cell kThird{1, 3, 0};
constexpr const char* kWoodBox = "14-1";  // 60 s to open, 3 gems to speed up
constexpr ItemFamily kWood = ItemFamily(14);
constexpr double kPopupSeconds = 0.5;  // a popup has grown by then
constexpr double kTapGap = 0.5;        // well inside the two-tap window

// Null means either no item on the cell or an item that is not a chest, so one call serves to
// check that a chest is there or gone.
BaseChestItem* ChestAt(BoardRun& run, Cell cell) {
    BaseMergeItem* item = run.ItemAt(cell);
    return item ? dynamic_cast<BaseChestItem*>(item) : nullptr;
}

// Gives an end time measured from the device clock. Negative seconds lie in the past: In(-5.0)
// describes a chest whose countdown ended five seconds ago.
DateTime In(double seconds) {
    return ZRTime::DeviceUtcNow() + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds));
}

// The first wait lets the popup grow before its button is looked up and tapped, the second lets
// the answer show, be it an opening chest or a toast. The cell must hold an item, since the result
// of ItemAt is used unchecked.
void OpenFromPopup(BoardRun& run, Cell cell) {
    run.H().Tap(run.ScreenOf(cell));
    run.H().Advance(kPopupSeconds);
    TapPart(*run.ItemAt(cell), run, "Popups/OpenPopup/Open");
    run.H().Advance(kPopupSeconds);
}

TEST(Chest, GoesFromClosedToEmptyAcrossARestart) {
    BoardRun run("chest-life");
    run.Put(kChest, kWoodBox);
    run.Open();
    BaseChestItem* chest = ChestAt(run, kChest);
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->opened);
    EXPECT_TRUE(chest->excIcon->ActiveSelf());

    run.H().Tap(run.ScreenOf(kChest));
    run.H().Advance(kPopupSeconds);
    EXPECT_TRUE(chest->openChestPopup->ActiveSelf());
    board_touches::LookAt(run, "chest-closed");
    TapPart(*chest, run, "Popups/OpenPopup/Open");
    run.H().Advance(kPopupSeconds);
    EXPECT_TRUE(chest->opened);
    EXPECT_FALSE(chest->excIcon->ActiveSelf());
    // The board remembers the one opening chest by the instance id of its object, not by its cell.
    EXPECT_EQ(TileMonitor::Instance()->chestIDTimerRunning, chest->object().InstanceId());
    // The end time is kept in the record, which is how the countdown carries on after the restart
    // below.
    EXPECT_NE(run.At(kChest)->chestOpenEndTime, kMinDateTime);

    run.H().Advance(20.0);
    run.Restart();
    run.OpenSaved();
    // The restart replaced the objects, so the earlier pointer must not be used any more.
    chest = ChestAt(run, kChest);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->opened);
    // Of the 60 s, the half second after the tap and the 20 s wait are gone, which leaves about
    // 39.5; the tolerance covers the time the start itself takes.
    EXPECT_NEAR(chest->openTime, 39.0f, 1.5f);
    // The lock lives in memory only: after a start another chest may open beside this one.
    EXPECT_FALSE(TileMonitor::Instance()->chestIDTimerRunning.has_value());
    run.H().Tap(run.ScreenOf(kChest));
    run.H().Advance(kPopupSeconds);
    EXPECT_TRUE(chest->skipPopup->ActiveSelf());
    board_touches::LookAt(run, "chest-opening");

    // Roughly 39 s were left, so 40 s take the countdown past its end.
    run.H().Advance(40.0);
    EXPECT_TRUE(chest->IsChestIdle());
    EXPECT_EQ(chest->spriteRend->sprite.Path(), "items/chests/wood_1_open");
    EXPECT_TRUE(chest->chestRay->object().Parent()->ActiveSelf());
    // The finished chest counts for its family. From 1 upwards the family's speed-ups cost gems,
    // as the cases further down show.
    EXPECT_EQ(UserMonitor::Instance()->GetResetCount(kWood), 1);
    run.H().Advance(0.6);
    board_touches::LookAt(run, "chest-ready");

    // Taps in a steady rhythm take one reward each, until the chest is empty and gone.
    for (int tap = 0; tap < 12 && run.At(kChest); ++tap) {
        // The loop stops once the record has left the cell; the limit of 12 keeps a chest that
        // never empties from holding up the test.
        run.H().Tap(run.ScreenOf(kChest));
        run.H().Advance(kTapGap);
    }
    run.H().Advance(1.0);
    EXPECT_EQ(run.At(kChest), nullptr);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(kWoodBox), 0);
    EXPECT_EQ(ChestAt(run, kChest), nullptr);
    for (BaseMergeItem* item : run.Objects()) EXPECT_EQ(dynamic_cast<BaseChestItem*>(item), nullptr);
    // What it held is on the board: coins, the blue family and hammers, as the wooden box's contents say.
    std::size_t rewards = 0;
    // The chest was the one item put on the board, so whatever stands there now came out of it.
    for (const auto& [cell, record] : run.User().tileData) {
        if (!record) continue;
        ++rewards;
        EXPECT_TRUE(record->itemID.starts_with("1-") || record->itemID.starts_with("3-") ||
                    record->itemID.starts_with("52-"))
            << record->itemID;
    }
    EXPECT_GE(rewards, 2u);
}

// A chest whose last reward has left goes from its cell at once, and its fading picture takes nothing else.
TEST(Chest, AnEmptiedChestIsGoneFromTheSaveAndLeavesItsCellToWhatMovesIn) {
    BoardRun run("chest-last");
    ItemState ready;
    // An end time in the past and a list with a single reward make the chest start ready, one
    // reward away from empty.
    ready.chestOpenEndTime = In(-5.0);
    ready.chestRewards = std::vector<ChestReward>{ChestReward{"52-1", false}};
    run.Put(kChest, kWoodBox, ready);
    run.Put(kThird, "27-1");
    run.Open();
    ASSERT_TRUE(ChestAt(run, kChest)->IsChestIdle());
    run.H().Tap(run.ScreenOf(kChest));
    run.H().Advance(kTapGap);
    run.H().Tap(run.ScreenOf(kChest));
    // No time passes between the tap and this check: the record has to go with the last reward,
    // not when the picture has faded.
    EXPECT_EQ(run.At(kChest), nullptr);
    run.H().Drag(run.ScreenOf(kThird), run.ScreenOf(kChest), 0.2);
    run.H().Advance(1.5);
    EXPECT_EQ(run.IdAt(kChest), "27-1");
    ASSERT_NE(run.ItemAt(kChest), nullptr);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("52-1"), 1);

    // Reading the save back shows that neither the emptied chest nor a second copy of its reward
    // returns.
    run.Restart();
    run.OpenSaved();
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(kWoodBox), 0);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("52-1"), 1);
    EXPECT_EQ(run.IdAt(kChest), "27-1");
}

TEST(Chest, OneOpensAtATimeAndOneMergedAwayWhileOpeningFreesTheLock) {
    BoardRun run("chest-lock");
    run.Put(kChest, kWoodBox);
    run.Put(kOther, kWoodBox);
    run.Put(kThird, kWoodBox);
    run.Open();
    OpenFromPopup(run, kChest);
    ASSERT_TRUE(ChestAt(run, kChest)->opened);

    OpenFromPopup(run, kThird);
    EXPECT_FALSE(ChestAt(run, kThird)->opened);
    EXPECT_EQ(Toast(run), BaseChestItem::kOneAtATimeToast);
    run.H().Advance(2.5);

    // The opening chest is merged away: its lock goes with it.
    run.H().Drag(run.ScreenOf(kOther), run.ScreenOf(kChest));
    run.H().Advance(1.0);
    // Two 14-1 boxes become one 14-2 on the target cell. The lock named the object that was there
    // before, so if it stayed set, no other chest could open.
    EXPECT_EQ(run.IdAt(kChest), "14-2");
    EXPECT_FALSE(TileMonitor::Instance()->chestIDTimerRunning.has_value());
    OpenFromPopup(run, kThird);
    EXPECT_TRUE(ChestAt(run, kThird)->opened);
}

// One case for the speed-up popup: the state before Skip is tapped, and what the popup, the chest
// and the gems must show. The name also becomes the test's name, so it must be unique and made of
// letters, digits or underscores.
struct SpeedUp {
    const char* name;
    int chestsOpenedBefore;  // of this family
    double secondsLeft;
    std::int64_t gems;
    // False means that the free label stands in place of the price.
    bool costShown;
    bool sped;
    std::int64_t gemsAfter;
};

class ChestSpeedUp : public testing::TestWithParam<SpeedUp> {};

TEST_P(ChestSpeedUp, CostsGemsUntilTheFreeWindow) {
    const SpeedUp& c = GetParam();
    BoardRun run(c.name);
    // A count of zero would make the speed-up free whatever the time left, so the paying cases
    // start from 1.
    for (int i = 0; i < c.chestsOpenedBefore; ++i) UserMonitor::Instance()->IncreaseResetCount(kWood);
    run.User().gems = c.gems;
    ItemState opening;
    // With an end time already set the chest counts down from the start, and a tap brings up the
    // skip popup instead of the open one.
    opening.chestOpenEndTime = In(c.secondsLeft);
    run.Put(kChest, kWoodBox, opening);
    run.Open();
    BaseChestItem* chest = ChestAt(run, kChest);
    run.H().Tap(run.ScreenOf(kChest));
    run.H().Advance(kPopupSeconds);
    ASSERT_TRUE(chest->skipPopup->ActiveSelf());
    EXPECT_EQ(chest->skipPopupCost->object().ActiveSelf(), c.costShown);
    EXPECT_EQ(chest->speedupFree->ActiveSelf(), !c.costShown);
    TapPart(*chest, run, "Popups/SkipPopup/Skip");
    run.H().Advance(kPopupSeconds);
    EXPECT_EQ(chest->IsChestIdle(), c.sped);
    EXPECT_EQ(run.User().gems, c.gemsAfter);
    if (!c.sped) {
        // A refusal has to tell the player why; the gem check above has already shown that nothing
        // was taken.
        EXPECT_EQ(Toast(run), BaseChestItem::kNoGemsToast);
    }
}

// With the price at 3 gems, "paid" goes from 5 to 2, and "short" has 2, too few, and keeps them.
// "last30" has 29 s left, inside the free last half minute, so it needs no gems. "firstOfFamily"
// still has 300 s to go but is free because no chest of its family was opened before.
INSTANTIATE_TEST_SUITE_P(Chests, ChestSpeedUp,
                         testing::Values(SpeedUp{"paid", 1, 300.0, 5, true, true, 2},
                                         SpeedUp{"short", 1, 300.0, 2, true, false, 2},
                                         SpeedUp{"last30", 1, 29.0, 0, false, true, 0},
                                         SpeedUp{"firstOfFamily", 0, 300.0, 0, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chest, TheFreeButtonTakesTheDialsPlaceInTheLastHalfMinute) {
    BoardRun run("chest-free-window");
    // Takes away the free first speed-up, so that the time left is the one thing that can make
    // this chest free.
    UserMonitor::Instance()->IncreaseResetCount(kWood);
    ItemState opening;
    // Starts two seconds above the 30 s limit; the 2.5 s advanced below bring it to about 29.5,
    // just inside the free window.
    opening.chestOpenEndTime = In(32.0);
    run.Put(kChest, kWoodBox, opening);
    run.Open();
    BaseChestItem* chest = ChestAt(run, kChest);
    engine::Object* dial = chest->object().Find("Popups/TimerPanel");
    EXPECT_TRUE(dial->ActiveSelf());
    EXPECT_FALSE(chest->freeSkipButton->ActiveSelf());
    run.H().Advance(2.5);
    EXPECT_FALSE(dial->ActiveSelf());
    EXPECT_TRUE(chest->freeSkipButton->ActiveSelf());
    TapPart(*chest, run, "Popups/FreeSkip");
    run.H().Advance(kPopupSeconds);
    EXPECT_TRUE(chest->IsChestIdle());
}

TEST(Chest, BackFromALongerBackgroundStayOneSecondRemains) {
    BoardRun run("chest-background");
    ItemState opening;
    opening.chestOpenEndTime = In(20.0);
    run.Put(kChest, kWoodBox, opening);
    run.Open();
    BaseChestItem* chest = ChestAt(run, kChest);
    // The 100 s away far outlast the 20 s left, yet the countdown resumes with one second instead
    // of ending during the stay. The 1.2 s after that let it run out in front of the player.
    run.H().Background(100.0);
    EXPECT_NEAR(chest->openTime, 1.0f, 0.1f);
    EXPECT_FALSE(chest->IsChestIdle());
    run.H().Advance(1.2);
    EXPECT_TRUE(chest->IsChestIdle());
}

}  // namespace

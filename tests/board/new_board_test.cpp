// A new player's board: the locked items and boxes that the first two map areas bring, each shown.
#include <gtest/gtest.h>

#include "board/locked_item.h"
#include "board_invariants.h"
#include "support/board_run.h"
#include "support/screen_shots.h"

namespace {

TEST(NewBoard, OpensWithTheLockedItemsOfTheFirstTwoAreas) {
    BoardRun run("new-board");
    run.World().LoadSceneNow(MergeBoardScene::kSceneName);  // no saved game: a new one
    run.H().Frames(3);
    EXPECT_TRUE(BoardIsConsistent(run.User(), *ItemManager::Instance(), true));

    struct Expect {
        Cell cell;
        const char* hidden;
        LockLevel level;
    };
    // The first of each area's kinds, on the first cell of its lock level.
    for (const Expect& e : {Expect{{0, 3, 0}, "27-1", LockLevel::Locked}, Expect{{1, 3, 0}, "27-1", LockLevel::Box},
                            Expect{{3, 5, 0}, "37-1", LockLevel::Locked}, Expect{{0, 6, 0}, "27-2", LockLevel::Box}}) {
        SCOPED_TRACE(testing::Message() << e.cell.x << "," << e.cell.y);
        const auto record = run.At(e.cell);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->lockedItemID, e.hidden);
        EXPECT_EQ(record->lockedLevel, e.level);
        auto* shown = dynamic_cast<BaseLockedItem*>(record->mergeItem.Get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->box->ActiveSelf(), e.level == LockLevel::Box);
    }
    std::size_t locked = 0;
    for (const auto& [cell, item] : run.User().tileData) locked += item && item->family == ItemFamily::LockedItem;
    EXPECT_EQ(locked, 13u);
    EXPECT_EQ(run.Objects().size(), 13u);
}

// The first minutes' board in a picture: the locks and boxes, a producer launching, coins shining.
TEST(NewBoard, Shot) {
    BoardRun run("new-board-shot");
    run.LoadPictures();
    run.User().energy = 50;
    run.World().LoadSceneNow(MergeBoardScene::kSceneName);
    run.H().Frames(3);
    TileMonitor& board = *TileMonitor::Instance();
    ItemState products;
    products.producerProductIDs = {"52-1", "52-1", "53-1"};
    const std::pair<Cell, const char*> laid[] = {
        {{5, 1, 0}, "1-2"}, {{1, 1, 0}, "4-1"}, {{2, 0, 0}, "3-1"}, {{4, 0, 0}, "2-2"}, {{3, 1, 0}, "54-1"}};
    for (const auto& [cell, id] : laid) {
        const auto made = board.GetItemDataAndObject(cell, id, id == std::string("54-1") ? products : ItemState{});
        made->mergeItem->transform().SetLocalPosition(board.CellToWorld(cell));
    }
    run.H().Advance(1.5);
    run.H().Tap(run.ScreenOf({3, 1, 0}));
    run.H().Advance(0.3);
    run.H().Tap(run.ScreenOf({3, 1, 0}));
    run.H().Advance(0.25);
    if (!testing_support::WriteShot(run.H(), "board-shots", "new-board-launch")) GTEST_SKIP() << "no drawing here";
    run.H().Advance(1.0);
    testing_support::WriteShot(run.H(), "board-shots", "new-board");
}

}  // namespace

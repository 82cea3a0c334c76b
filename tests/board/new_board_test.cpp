// A new player's board: the locked items and boxes that the first two map areas bring, each shown.
#include <gtest/gtest.h>

#include "board/locked_item.h"
#include "board_invariants.h"
#include "support/board_run.h"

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

}  // namespace

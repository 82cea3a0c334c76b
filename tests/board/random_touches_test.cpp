// Whatever the player does with the items, the board's bookkeeping holds: every record stands on one cell, is
// listed once, and has one object that knows its cell.
#include <gtest/gtest.h>

#include <random>

#include "board/item_manager.h"
#include "board_invariants.h"
#include "support/board_run.h"

namespace {

constexpr int kSide = 7;  // the opening board is 7 x 7
constexpr int kActions = 60;

TEST(RandomTouches, LeaveEveryRecordOnOneCellWithOneObject) {
    BoardRun run("random");
    std::mt19937 chance(20261229);
    const char* kinds[] = {"52-1", "52-1", "52-2", "53-1", "53-2", "52-3"};
    std::uniform_int_distribution<int> side(0, kSide - 1);
    for (int i = 0; i < 26; ++i) {
        const Cell c{side(chance), side(chance), 0};
        if (!run.At(c)) run.Put(c, kinds[chance() % std::size(kinds)]);
    }
    run.Open();
    for (int i = 0; i < kActions; ++i) {
        const Cell from{side(chance), side(chance), 0};
        const Cell to{side(chance), side(chance), 0};
        switch (chance() % 4) {
            case 0: run.H().Tap(run.ScreenOf(from)); break;
            case 1: run.H().Drag(run.ScreenOf(from), run.Screen({-12.0f, 5.0f, 0.0f}), 0.1); break;
            default: run.H().Drag(run.ScreenOf(from), run.ScreenOf(to), 0.1); break;
        }
        if (i % 5 == 0) run.H().Advance(0.5);
    }
    run.H().Advance(1.0);
    EXPECT_TRUE(BoardIsConsistent(run.User(), *ItemManager::Instance(), true));
    std::size_t records = 0;
    for (const auto& [cell, item] : run.User().tileData) records += item ? 1 : 0;
    EXPECT_EQ(run.Objects().size(), records);
    for (BaseMergeItem* item : run.Objects())
        EXPECT_LT(glm::distance(item->transform().Position(), TileMonitor::Instance()->CellToWorld(item->cellPosition)),
                  1e-3f);
    EXPECT_FALSE(TouchMonitor::State().isTouchPresent);
    EXPECT_FALSE(TouchMonitor::State().draggingItem);
}

}  // namespace

// Whatever the player does with the items, the board's bookkeeping holds: every record stands on one cell, is
// listed once, and has one object that knows its cell.
#include <gtest/gtest.h>

#include <random>

#include "board/item_manager.h"
#include "board_invariants.h"
#include "support/board_run.h"

namespace {

constexpr int kSide = 7;  // the opening board is 7 x 7
constexpr int kActions = 90;
constexpr double kSettleSeconds = 2.0;  // every slide, flight and vanishing has ended by then

struct Piece {
    const char* itemID;
    ItemState state;
};

ItemState Locked(const char* hidden, LockLevel level) {
    ItemState s;
    s.lockedItemID = hidden;
    s.lockedLevel = level;
    return s;
}

ItemState Products(std::vector<std::string> ids) {
    ItemState s;
    s.producerProductIDs = std::move(ids);
    return s;
}

// What the board is laid out with, drawn at random; each kind of item adds its own here.
std::vector<Piece> Pieces() {
    return {
        {"52-1", {}},
        {"52-1", {}},
        {"52-2", {}},
        {"53-1", {}},
        {"53-2", {}},
        {"52-3", {}},
        {"27-1", {}},
        {"21-1", Locked("52-1", LockLevel::Locked)},
        {"21-1", Locked("52-2", LockLevel::Box)},
        {"21-1", Locked("53-1", LockLevel::Box)},
        {"54-1", Products({"52-1", "53-1"})},
        {"54-1", Products({"52-1"})},
        {"26-1", {}},
        {"1-1", {}},
        {"3-2", {}},
        {"4-1", {}},
        {"2-1", {}},
    };
}

TEST(RandomTouches, LeaveEveryRecordOnOneCellWithOneObject) {
    BoardRun run("random");
    std::mt19937 chance(20261229);
    const std::vector<Piece> pieces = Pieces();
    std::uniform_int_distribution<int> side(0, kSide - 1);
    for (int i = 0; i < 30; ++i) {
        const Cell c{side(chance), side(chance), 0};
        const Piece& p = pieces[chance() % pieces.size()];
        if (!run.At(c)) run.Put(c, p.itemID, p.state);
    }
    run.Open();
    for (int i = 0; i < kActions; ++i) {
        const Cell from{side(chance), side(chance), 0};
        const Cell to{side(chance), side(chance), 0};
        switch (chance() % 6) {
            case 0: run.H().Tap(run.ScreenOf(from)); break;
            case 1:
                run.H().Tap(run.ScreenOf(from));
                run.H().Tap(run.ScreenOf(from));
                break;
            case 2: run.H().Drag(run.ScreenOf(from), run.Screen({-12.0f, 5.0f, 0.0f}), 0.1); break;
            default: run.H().Drag(run.ScreenOf(from), run.ScreenOf(to), 0.1); break;
        }
        if (i % 5 == 0) run.H().Advance(0.5);
    }
    run.H().Advance(kSettleSeconds);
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

// Whatever the player does with the items, the board's bookkeeping holds: every record stands on one cell, is
// listed once, and has one object that knows its cell.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>

#include "board/item_manager.h"
#include "board_invariants.h"
#include "support/board_run.h"

namespace {

constexpr int kSide = 7;      // the opening board is 7 x 7
constexpr int kActions = 30;  // in each round
constexpr int kRounds = 3;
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
        {"14-1", {}},  // a wooden chest
    };
}

// The board as it stands: each cell's item id.
std::map<std::tuple<int, int, int>, std::string> Layout(BoardRun& run) {
    std::map<std::tuple<int, int, int>, std::string> out;
    for (const auto& [cell, item] : run.User().tileData)
        if (item) out[{cell.x, cell.y, cell.z}] = item->itemID;
    return out;
}

// Whole bookkeeping, once every movement has ended: records, registry, objects and where the objects stand.
void ExpectWhole(BoardRun& run) {
    EXPECT_TRUE(BoardIsConsistent(run.User(), *ItemManager::Instance(), true));
    std::size_t records = 0;
    for (const auto& [cell, item] : run.User().tileData) records += item ? 1 : 0;
    EXPECT_EQ(run.Objects().size(), records);
    for (BaseMergeItem* item : run.Objects())
        EXPECT_LT(glm::distance(item->transform().Position(), TileMonitor::Instance()->CellToWorld(item->cellPosition)),
                  1e-3f)
            << item->itemData->itemID;
    EXPECT_FALSE(TouchMonitor::State().isTouchPresent);
    EXPECT_FALSE(TouchMonitor::State().draggingItem);
}

class RandomTouches : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomTouches, LeaveEveryRecordOnOneCellWithOneObject) {
    BoardRun run("random-" + std::to_string(GetParam()));
    std::mt19937 chance(GetParam());
    const std::vector<Piece> pieces = Pieces();
    std::uniform_int_distribution<int> side(0, kSide - 1);
    const auto anyCell = [&] { return Cell{side(chance), side(chance), 0}; };
    for (int i = 0; i < 30; ++i) {
        const Cell c = anyCell();
        const Piece& p = pieces[chance() % pieces.size()];
        if (!run.At(c)) run.Put(c, p.itemID, p.state);
    }
    run.User().energy = 100;  // the producers keep giving
    run.Open();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int i = 0; i < kActions; ++i) {
            const Cell from = anyCell();
            const Cell to = anyCell();
            switch (chance() % 8) {
                case 0: run.H().Tap(run.ScreenOf(from)); break;
                case 1:  // a double tap: consumables are collected
                    run.H().Tap(run.ScreenOf(from));
                    run.H().Tap(run.ScreenOf(from));
                    break;
                case 2:  // a second tap within two seconds: producers and chests give
                    run.H().Tap(run.ScreenOf(from));
                    run.H().Advance(0.4);
                    run.H().Tap(run.ScreenOf(from));
                    break;
                case 3: run.H().Drag(run.ScreenOf(from), run.Screen({-12.0f, 5.0f, 0.0f}), 0.1); break;
                case 4:  // the app goes to the background with the item in the finger's hold
                    run.H().Press(run.ScreenOf(from));
                    run.H().MoveTo((run.ScreenOf(from) + run.ScreenOf(to)) * 0.5f);
                    run.H().Background(1.0);
                    run.H().Release(run.ScreenOf(to));
                    break;
                case 5:  // a slow drag that hovers over what it passes
                    run.H().Drag(run.ScreenOf(from), run.ScreenOf(to), 0.6);
                    break;
                default: run.H().Drag(run.ScreenOf(from), run.ScreenOf(to), 0.1); break;
            }
            if (i % 5 == 0) run.H().Advance(0.5);
        }
        run.H().Advance(kSettleSeconds);
        ExpectWhole(run);
        if (round == kRounds / 2) {
            // A restart brings back the same board, each item once, with one object each.
            const auto before = Layout(run);
            run.Restart();
            run.OpenSaved();
            run.H().Advance(kSettleSeconds);
            EXPECT_EQ(Layout(run), before);
            ExpectWhole(run);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, ::testing::Values(20261229u, 90210u));

}  // namespace

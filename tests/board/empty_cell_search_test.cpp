#include <gtest/gtest.h>

#include "board_model_run.h"

namespace {

// A board drawn as text, top row last: '.' a free cell, 'o' an item, 'x' another item, 'b' a locked box, ' ' no
// cell. Cells are
// entered row by row from y = 0, x fastest; the first character of a row is x = `originX`.
void Draw(BoardModelRun& run, std::vector<std::string> rows, int originX = 0, int originY = 0) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const Cell cell{originX + static_cast<int>(x), originY + static_cast<int>(y), 0};
            switch (rows[y][x]) {
                case '.': run.user().tileData.emplace(cell, nullptr); break;
                case 'o': run.board().GetItemData(cell, "27-1"); break;
                case 'x': run.board().GetItemData(cell, "27-2"); break;
                case 'b':
                    run.board().GetItemData(cell, "21-1", {.lockedItemID = "27-1", .lockedLevel = LockLevel::Box});
                    break;
                default: break;
            }
        }
    }
}

std::vector<Cell> Search(BoardModelRun& run, Cell start, int count) {
    std::vector<Cell> found;
    EXPECT_TRUE(run.board().GetNearestEmptyTiles(start, found, count));
    return found;
}

TEST(FreeCells, AFreeStartComesFirstThenTheNearestRing) {
    BoardModelRun run;
    Draw(run, {"...", "o.o", "..."});
    const auto found = Search(run, {1, 1, 0}, 3);
    EXPECT_EQ(found, (std::vector<Cell>{{1, 1, 0}, {0, 0, 0}, {0, 2, 0}}));
}

TEST(FreeCells, WithinARingTheLowerXOffsetIsQueuedFirst) {
    BoardModelRun run;
    Draw(run,
         {"ooo",   // y = -1
          "oo.",   // the start (0, 0) is taken; (1, 0) is free
          ".oo"},  // and so is (-1, 1)
         -1, -1);
    EXPECT_EQ(Search(run, {0, 0, 0}, 1), (std::vector<Cell>{{-1, 1, 0}}));
}

TEST(FreeCells, ASeparateRegionIsReachedThroughTheFirstUnvisitedCellInMapOrder) {
    BoardModelRun run;
    Draw(run, {"oo   ..", "oo   .o"});
    const auto found = Search(run, {0, 0, 0}, 5);
    EXPECT_EQ(found, (std::vector<Cell>{{5, 0, 0}, {5, 1, 0}, {6, 0, 0}}));  // each once, fewer than asked
}

TEST(FreeCells, AFullListOrAStartOffTheBoardChangesNothing) {
    BoardModelRun run;
    Draw(run, {"..."});
    std::vector<Cell> full{{9, 9, 0}};
    EXPECT_TRUE(run.board().GetNearestEmptyTiles({0, 0, 0}, full, 1));
    EXPECT_EQ(full, (std::vector<Cell>{{9, 9, 0}}));
    std::vector<Cell> none;
    EXPECT_FALSE(run.board().GetNearestEmptyTiles({7, 7, 0}, none, 2));
    EXPECT_TRUE(none.empty());
    std::vector<Cell> counted;
    EXPECT_TRUE(run.board().GetNearestNonConverterItemTile({2, 0, 0}, counted, 2));
    EXPECT_EQ(counted, (std::vector<Cell>{{2, 0, 0}, {1, 0, 0}}));
}

TEST(NearestCell, TakesTheStraightLineAndBreaksTiesByMapOrder) {
    BoardModelRun run;
    Draw(run, {".o.", "ooo", "b.o"});
    TileMonitor& board = run.board();
    EXPECT_EQ(board.GetNearestEmptyTile({1, 0, 0}, true), (Cell{0, 0, 0}));  // (0, 0) and (2, 0): the first entered
    EXPECT_EQ(board.GetNearestEmptyTile({0, 3, 0}, true), (Cell{1, 2, 0}));
    // Not only free cells, but never a box.
    EXPECT_EQ(board.GetNearestEmptyTile({0, 2, 0}, false), (Cell{0, 1, 0}));
    EXPECT_EQ(board.GetNearestEmptyTile({-5, 2, 0}, false), (Cell{0, 1, 0}));
}

TEST(NearestCell, AFullBoardGivesTheOrigin) {
    BoardModelRun run;
    Draw(run, {"ooo"}, 4, 4);
    EXPECT_EQ(run.board().GetNearestEmptyTile({4, 4, 0}, true), (Cell{0, 0, 0}));
}

TEST(NearestCell, AwayFromProducersStartsFromTheFirstProducerOnTheBoard) {
    BoardModelRun run;
    run.SetUpBoard();  // rows 0 and 1 of four cells, then row 2
    run.Make({3, 2, 0}, "26-1");
    run.ObjectAt({3, 2, 0})->transform().SetPosition(run.board().CellToWorld({3, 2, 0}));
    run.Make({3, 1, 0}, "26-2");
    run.Make({2, 2, 0}, "21-1", {.lockedItemID = "27-1", .lockedLevel = LockLevel::Box});
    run.Make({2, 1, 0}, "27-1");
    // The nearest cell to the producer that holds neither a producer nor a box, taken or not.
    EXPECT_EQ(run.board().GetNearestNonProducerTile({0, 0, 0}), (Cell{2, 1, 0}));
}

TEST(NearestCell, WithoutAProducerTheNearestFreeCellIsTaken) {
    BoardModelRun run;
    Draw(run, {"o.", ".o"});
    EXPECT_EQ(run.board().GetNearestNonProducerTile({1, 1, 0}), (Cell{1, 0, 0}));
}

TEST(EqualNeighbours, JoinAlongRowsAndColumnsOnly) {
    BoardModelRun run;
    Draw(run, {".o.", "ooo", ".ox", "o.."});  // (0, 3) touches the cross at a corner only
    std::unordered_set<Cell, CellHash> group;
    run.board().GetAdjacentObjectsOfSameType("27-1", {1, 1, 0}, group);
    EXPECT_EQ(group, (std::unordered_set<Cell, CellHash>{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}}));
}

}  // namespace

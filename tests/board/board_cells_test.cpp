/*
 * Checks which cells the board model takes from the tilemaps and how it keeps buildings on the
 * town land. A test builds a BoardModelRun, in most cases sets the board up, calls the model, and
 * then compares the player's records, the registry's counts and what the template objects noted.
 * The first argument of the building calls decides the outcome: with true the building is entered
 * in landData and counted, with false it stays out of both.
 */
#include <gtest/gtest.h>

#include "board_model_run.h"
#include "support/log_capture.h"

namespace {

// Lists row y from x = 0 upwards at z = 0, the order and depth in which the tests expect the
// board's cells.
std::vector<Cell> Row(int y) {
    std::vector<Cell> row;
    for (int x = 0; x < BoardModelRun::kRowLength; ++x) row.push_back({x, y, 0});
    return row;
}

std::vector<Cell> Rows(std::initializer_list<int> ys) {
    std::vector<Cell> cells;
    for (int y : ys) {
        const auto row = Row(y);
        cells.insert(cells.end(), row.begin(), row.end());
    }
    return cells;
}

TEST(BoardCells, OnlyAreasWithEveryLowerAreaOpenBelongToTheBoard) {
    BoardModelRun run;
    // Area 2 is closed, so area 3 stays out although it is open: area 0 gives rows 0 and 1, area 1
    // gives row 2.
    run.user().unlockedAreas = {0, 1, 3};
    run.SetUpBoard();
    EXPECT_EQ(run.Cells(), Rows({0, 1, 2}));  // row by row, x fastest, area after area; area 3 waits

    // Made between the two setups to show that opening an area adds cells without replacing a
    // record or listing it a second time.
    const auto kept = run.Make({1, 2, 0}, "27-2");
    run.user().unlockedAreas.insert(2);
    run.SetUpBoard();
    EXPECT_EQ(run.Cells(), Rows({0, 1, 2, 3, 4}));  // area 3 is drawn at z = 1 and still gives cells at z = 0
    EXPECT_EQ(run.user().tileData.at({1, 2, 0}), kept);
    EXPECT_EQ(run.registry().GetItemCount("27-2"), 1);
}

TEST(BoardCells, TheLandGetsEveryTiledCellOnce) {
    BoardModelRun run;
    run.SetUpBoard();
    // A second setup has to leave the land as the first one did, two rows of two cells.
    run.SetUpBoard();
    std::vector<Cell> land;
    for (const auto& [cell, building] : run.user().landData) land.push_back(cell);
    EXPECT_EQ(land, (std::vector<Cell>{{10, 0, 0}, {11, 0, 0}, {10, 1, 0}, {11, 1, 0}}));
}

TEST(Buildings, ASavedBuildingIsEnteredAndCountedWithoutAnObject) {
    BoardModelRun run;
    run.SetUpBoard();
    FactoryData factory;
    factory.slotsUnlocked = 2;
    // The state passed in has to reach the record whole, the unfinished flag as well as the
    // factory part with its two slots.
    const auto made =
        run.board().GetBuildingData(true, {10, 0, 0}, 4, 5, {.buildInProgress = true, .factoryData = factory});
    ASSERT_TRUE(made);
    EXPECT_EQ(run.user().landData.at({10, 0, 0}), made);
    EXPECT_EQ(run.registry().GetBuildingCount(4, 5), 1);
    EXPECT_TRUE(made->buildInProgress);
    EXPECT_EQ(made->factoryData->slotsUnlocked, 2);
    EXPECT_FALSE(made->buildingItem);
}

TEST(Buildings, OneBeingPlacedGetsAnObjectButNoPlace) {
    BoardModelRun run;
    run.SetUpBoard();
    const auto placing = run.board().GetBuildingDataAndObject(false, {11, 1, 0}, 1, 1, {});
    ASSERT_TRUE(placing);
    // The cell is known to the object alone; the land stays free until the building is entered.
    EXPECT_FALSE(run.user().landData.at({11, 1, 0}));
    EXPECT_EQ(run.registry().GetBuildingCount(1, 1), 0);
    // The cast holds because each building template of this run adds a RecordingBuilding.
    auto* object = static_cast<RecordingBuilding*>(placing->buildingItem.Get());
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->exists);
    EXPECT_EQ(object->buildingData, placing);
    EXPECT_EQ(object->buildingCellPosition, (Cell{11, 1, 0}));
    EXPECT_EQ(object->initialized, 1);
    EXPECT_EQ(object->object().Parent(), run.buildingsLayer);

    const auto placed = run.board().GetBuildingDataAndObject(true, {10, 1, 0}, 3, 1, {});
    EXPECT_TRUE(placed->buildingItem->exists);
}

TEST(Buildings, OutsideTheBoardSceneTheRecordKeepsWhateverObjectItHas) {
    BoardModelRun run;
    engine::Object& lasting = run.world().CreateObject("Lasting");
    // Without this the object would go with the board scene, and the record's handle could not be
    // tested outside it.
    lasting.KeepAcrossScenes();
    auto& object = lasting.Add<RecordingBuilding>();
    run.LeaveBoard();
    const auto saved = run.board().GetBuildingDataAndObject(true, {11, 0, 0}, 1, 1, {});
    EXPECT_FALSE(saved->buildingItem);
    EXPECT_EQ(run.board().GetBuildingObject({11, 0, 0}, saved), nullptr);
    saved->buildingItem = &object;
    EXPECT_EQ(run.board().GetBuildingObject({11, 0, 0}, saved), &object);
    // Still zero: the lookup hands back the object the record has and does not initialize it
    // again.
    EXPECT_EQ(object.initialized, 0);
}

TEST(Buildings, AKindOrSectionTheConfigurationLacksMakesNothing) {
    BoardModelRun run;
    run.SetUpBoard();
    LogCapture log;
    EXPECT_FALSE(run.board().GetBuildingDataAndObject(true, {10, 0, 0}, 1, 99, {}));
    EXPECT_FALSE(run.user().landData.at({10, 0, 0}));
    EXPECT_EQ(run.registry().GetBuildingCount(1, 99), 0);
    EXPECT_FALSE(run.board().GetBuildingTemplatePath(7));
    EXPECT_FALSE(run.board().GetBuildingSprites(0, 1, 0));
    // Section 1 exists and merely lacks building 99, while sections 7 and 0 are both missing,
    // which makes two messages.
    EXPECT_EQ(log.Count("Building Section Not Found"), 2u);
}

TEST(Buildings, EachSectionHasItsTemplateAndPicture) {
    BoardModelRun run;
    run.SetUpBoard();
    TileMonitor& board = run.board();
    EXPECT_EQ(board.GetBuildingTemplatePath(1), "Prefabs/Buildings/BuildingItem");
    EXPECT_EQ(board.GetBuildingTemplatePath(2), "Prefabs/Buildings/BuildingItem");
    EXPECT_EQ(board.GetBuildingTemplatePath(3), "Prefabs/Buildings/CropField");
    EXPECT_EQ(board.GetBuildingTemplatePath(4), "Prefabs/Buildings/BaseFactory");
    EXPECT_EQ(board.GetBuildingTemplatePath(5), "Prefabs/Buildings/BaseFactory");

    EXPECT_EQ(board.GetBuildingSprites(1, 1, 0), "Sprites/Buildings/Houses/Cosy Cottage");
    // A grown field shows its last stage; any other stage is taken as asked, whatever the number of stages.
    EXPECT_EQ(board.GetBuildingSprites(3, 1, 0), "Sprites/Buildings/Farming/Wheat Field/Stage4");
    EXPECT_EQ(board.GetBuildingSprites(3, 1, 3), "Sprites/Buildings/Farming/Wheat Field/Stage3");
    EXPECT_EQ(board.GetBuildingSprites(3, 1, 9), "Sprites/Buildings/Farming/Wheat Field/Stage9");
}

}  // namespace

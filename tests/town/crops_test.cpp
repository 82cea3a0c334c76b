// Crop fields: a field grows through its stages on the game clock, is skipped from its popup, harvested by a tap
// onto the board beside it and grows again; a harvest never lands on an item it cannot move.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/events/events.h"
#include "core/paths/resource_files.h"
#include "support/screen_shots.h"
#include "town/crops/crop_field.h"
#include "town_run.h"

namespace {

constexpr Cell kFieldCell{15, 16, 0};
constexpr std::int32_t kFarming = 3, kWheat = 1;
constexpr float kInterval = 600.0f;  // the wheat field's, from the shipped buildings: 4 stages, 200 s each

std::shared_ptr<BuildingData> PlaceField(TownRun& run, double harvestedAgo) {
    auto record = run.Place(kFieldCell, kFarming, kWheat, -60.0, false);
    record->cropData = CropData{};
    record->cropData->lastCropTime =
        ZRTime::GetServerTime() - std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(harvestedAgo));
    return record;
}

CropField& FieldOf(const std::shared_ptr<BuildingData>& record) {
    return *dynamic_cast<CropField*>(record->buildingItem.Get());
}

TEST(Crops, GrowThroughTheirStagesAndAreHarvestedByATap) {
    TownRun run("crop-stages");
    const bool shots = std::getenv("VM_SHOTS") != nullptr;
    if (shots) run.LoadPictures();
    const auto record = PlaceField(run, 0.0);
    run.Open();
    CropField& field = FieldOf(record);
    ASSERT_EQ(field.cropTiles.size(), 4u);

    // Stage by stage, the picture following: growth time is set where each case stands and one frame runs.
    struct Step {
        float grown;
        std::int32_t stage;
    } steps[] = {{10.0f, 1}, {199.0f, 1}, {201.0f, 2}, {399.0f, 2}, {401.0f, 3}, {599.0f, 3}, {599.99f, 4}};
    for (const Step& s : steps) {
        field.cropTimer = kInterval - s.grown;
        run.H().Frames(1);
        EXPECT_EQ(field.cropGrowStage, s.stage) << s.grown << " s grown, " << field.cropTimer << " s left";
        EXPECT_EQ(field.cropStageSprite->sprite.Path(),
                  Paths::Resources::AtlasSprite(field.cropTiles[static_cast<std::size_t>(s.stage - 1)]));
    }
    run.H().Advance(0.5);
    EXPECT_TRUE(field.Ripe()) << field.cropTimer;
    EXPECT_EQ(field.cropGrowStage, 4);
    EXPECT_TRUE(field.cropCompletedIcon->ActiveSelf());
    if (shots) {
        run.LookAt(field);
        run.H().Advance(0.5);
        testing_support::WriteShot(run.H(), "town-shots", "crop_ripe");
    }

    // The harvest: the first wheat on the field's board cell, and the crop again from its first stage.
    const Cell target = *field.nearestTile;
    run.LookAt(field);
    run.H().Tap(run.ScreenOfBuilding(field));
    run.H().Advance(0.5);
    EXPECT_EQ(run.IdAt(target), "26-1");
    if (!run.ItemAt(target)) GTEST_SKIP() << "the producers' object template is not in this build";
    EXPECT_EQ(field.cropGrowStage, 1);
    EXPECT_NEAR(field.cropTimer, kInterval, 1.0f);
    EXPECT_FALSE(field.Ripe());
}

TEST(Crops, ASkipCostsGemsUntilTheLastHalfMinuteAndSurvivesARestart) {
    TownRun run("crop-skip");
    const auto record = PlaceField(run, 100.0);
    run.User().gems = 4;  // one fewer than the skip
    run.Open();
    CropField& field = FieldOf(record);
    run.LookAt(field);
    run.H().Tap(run.ScreenOfBuilding(field));
    run.H().Advance(0.5);
    ASSERT_TRUE(field.CropPopupOpen());
    field.OnSkipCropTimer();
    EXPECT_TRUE(run.Shows("Not enough gems !"));
    EXPECT_FALSE(field.Ripe());
    EXPECT_EQ(run.User().gems, 4);

    run.User().gems = 5;
    field.OnSkipCropTimer();
    EXPECT_TRUE(field.Ripe());
    EXPECT_EQ(run.User().gems, 0);

    // Not harvested before the app closes: still ripe after the restart.
    run.Restart();
    run.OpenSaved();
    BuildingItem* again = nullptr;
    for (BuildingItem* b : run.Buildings())
        if (b->buildingCellPosition == kFieldCell) again = b;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(dynamic_cast<CropField*>(again)->Ripe());
}

TEST(Crops, AHarvestNeverTakesTheCellOfAnItemItCannotMove) {
    TownRun run("crop-dragged");
    const auto record = PlaceField(run, kInterval + 5.0);
    run.Open();
    CropField& field = FieldOf(record);
    ASSERT_TRUE(field.Ripe());
    const Cell nearest = *field.nearestTile;
    // An item lies on the field's cell, under the player's finger.
    TileMonitor::Instance()->GetItemDataAndObject(nearest, "27-1");
    run.H().Frames(1);
    BaseMergeItem* held = run.ItemAt(nearest);
    ASSERT_NE(held, nullptr);
    held->isDragging = true;
    const auto heldRecord = run.At(nearest);

    field.SpawnProduct("52-1");
    run.H().Advance(0.5);
    EXPECT_EQ(run.At(nearest), heldRecord);  // neither moved nor written over
    int made = 0;
    for (const auto& [cell, item] : run.User().tileData) made += item && item->itemID == "52-1";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(field.cropGrowStage, 1);  // and the crop grows again
    held->isDragging = false;
}

}  // namespace

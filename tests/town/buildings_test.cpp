// Buildings on the town land: standing from their records, built from a purchase to the opening tap, skipped for
// gems, moved and put back, and the population and capacity they bring.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "core/events/events.h"
#include "core/time/timer_skip.h"
#include "player/notifications/notification_manager.h"
#include "support/screen_shots.h"
#include "town/population_info.h"
#include "town_run.h"

namespace {

constexpr Cell kHouseCell{0, 12, 0};
constexpr Cell kSecondHouseCell{3, 12, 0};
constexpr Cell kThirdHouseCell{6, 12, 0};
constexpr Cell kSchoolCell{0, 19, 0};
constexpr std::int32_t kHouses = 1, kCommunities = 2;
constexpr std::int32_t kCottage = 1, kGardenHouse = 2, kSchool = 1;

std::shared_ptr<BuildingData> LandAt(TownRun& run, Cell c) {
    const auto found = run.User().landData.find(c);
    return found == run.User().landData.end() ? nullptr : found->second;
}

bool Active(const engine::Handle<engine::Object>& o) {
    return o && o->ActiveSelf();
}

// Three saved houses, one in each state of its construction, as a saved game brings them back.
TEST(Buildings, StandOnTheLandInTheStateTheirRecordsSay) {
    TownRun run("restore");
    run.LoadPictures();
    const auto building = run.Place(kHouseCell, kHouses, kGardenHouse, 300.0, true);
    const auto ready = run.Place(kSecondHouseCell, kHouses, kGardenHouse, -5.0, true);
    const auto installed = run.Place(kThirdHouseCell, kHouses, kCottage, -60.0, false);
    run.Open();

    struct Case {
        std::shared_ptr<BuildingData> record;
        bool underConstruction, waiting;
    };
    for (const Case& c : {Case{building, true, false}, Case{ready, false, true}, Case{installed, false, false}}) {
        BuildingItem* item = c.record->buildingItem.Get();
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->buildingCellPosition.x);
        EXPECT_EQ(item->transform().Position(), TileMonitor::Instance()->CellToWorld(item->buildingCellPosition));
        for (const Cell& cell : TownRun::Cells(item->buildingCellPosition, 2)) EXPECT_EQ(LandAt(run, cell), c.record);
        EXPECT_EQ(item->UnderConstruction(), c.underConstruction);
        EXPECT_EQ(item->WaitingToInstall(), c.waiting);
        EXPECT_EQ(Active(item->ucBuildingParent), c.underConstruction);
        EXPECT_EQ(item->buildCompleteNotif->object().ActiveSelf(), c.waiting);
        EXPECT_NE(item->buildingSprite->CurrentSprite(), nullptr) << item->buildingSprite->sprite.Path();
    }
    EXPECT_NEAR(building->buildingItem->buildTimeLeft, 300.0f, 0.5f);
    // The cells around them are land with no building.
    EXPECT_TRUE(run.User().landData.contains(Cell{2, 12, 0}));
    EXPECT_EQ(LandAt(run, Cell{2, 12, 0}), nullptr);

    // The counters are rebuilt from them: the opened cottage counts, the other two wait.
    const PopulationInfo::Counters& counters = PopulationInfo::State();
    EXPECT_EQ(counters.population, 20 + 10);
    EXPECT_EQ(counters.pendingPopulation, 15 + 15);
    EXPECT_EQ(counters.populationCap, 30);
}

TEST(Buildings, AreBoughtBuiltSkippedByTimeAndOpenedByATap) {
    TownRun run("build");
    if (std::getenv("VM_SHOTS")) run.LoadPictures();
    run.User().coins = 1000;
    run.User().gems = 0;
    run.Open();
    RaiseCount newBuilding(events::NewBuilding);
    RaiseCount population(events::PopulationChange);

    BuildingItem& house = run.Buy(kSecondHouseCell, kHouses, kGardenHouse);
    EXPECT_TRUE(TouchMonitor::State().isEditing);
    EXPECT_EQ(LandAt(run, kSecondHouseCell), nullptr);  // nothing is written or paid before the confirm
    EXPECT_EQ(run.User().coins, 1000);
    run.Scene().ConfirmEdit();
    run.H().Frames(2);

    EXPECT_TRUE(house.exists);
    EXPECT_FALSE(TouchMonitor::State().isEditing);
    EXPECT_EQ(LandAt(run, kSecondHouseCell + Cell{1, 1, 0}), house.buildingData);
    EXPECT_EQ(run.User().coins, 1000 - 400);
    EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(kHouses, kGardenHouse), 1);
    EXPECT_EQ(newBuilding.count, 1);
    EXPECT_EQ(population.count, 1);
    EXPECT_EQ(PopulationInfo::State().pendingPopulation, 15);
    EXPECT_TRUE(house.buildingData->buildInProgress);
    EXPECT_TRUE(house.PopupOpen());
    EXPECT_TRUE(Active(house.ucBuildingParent));
    // The reminder of its end stands on the device's clock as far ahead as the construction has left.
    const auto& reminder = NotificationManager::Instance()->latestFactoryInstallationTime;
    const Ticks reminderIn(reminder.endTicks - ZRTime::DeviceLocalNow().time_since_epoch().count());
    EXPECT_NEAR(std::chrono::duration<double>(reminderIn).count(), house.buildTimeLeft, 2.0);

    // An hour away leaves the last second for the countdown, which then finishes it.
    run.H().Background(3600.0);
    EXPECT_NEAR(house.buildTimeLeft, 1.0f, 0.05f);
    run.H().Advance(1.2);
    EXPECT_TRUE(house.WaitingToInstall());
    EXPECT_FALSE(Active(house.ucBuildingParent));
    EXPECT_TRUE(house.buildCompleteNotif->object().ActiveSelf());
    EXPECT_EQ(reminder.endTicks, 0);                    // nothing left to remind of
    EXPECT_EQ(PopulationInfo::State().population, 20);  // not before the opening tap

    const std::int64_t xpBefore = run.User().xp;
    run.H().Advance(0.3);  // the popup's way out, which takes the touches over it until it has gone
    run.H().Tap(run.ScreenOfBuilding(house));
    run.H().Frames(2);
    EXPECT_FALSE(house.buildingData->buildInProgress);
    EXPECT_EQ(run.User().gems, 3);
    EXPECT_EQ(run.User().xp, xpBefore + 20);
    EXPECT_EQ(population.count, 2);
    EXPECT_EQ(PopulationInfo::State().population, 20 + 15);
    EXPECT_EQ(PopulationInfo::State().pendingPopulation, 0);

    if (std::getenv("VM_SHOTS")) {
        run.H().Advance(1.5);
        run.LookAt(house);
        testing_support::WriteShot(run.H(), "town-shots", "town_finished");
    }
}

TEST(Buildings, TheLastHalfMinuteLeftInTheBackgroundIsKept) {
    // Away for less than the time left takes it off; away for longer leaves a second; a remainder below a second
    // but above 0 stays.
    struct Case {
        float left;
        double away;
        float expected;
    } cases[] = {{120.0f, 30.0, 90.0f}, {120.0f, 600.0, 1.0f}, {120.0f, 120.0, 1.0f}, {120.0f, 119.5, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(timer_skip::AfterAbsence(c.left, c.away), c.expected) << c.away;
    // The price: the skip cost above 30 s, nothing at 30 s or less.
    EXPECT_EQ(timer_skip::Price(30.1f, 10), 10);
    EXPECT_EQ(timer_skip::Price(30.0f, 10), 0);
    EXPECT_EQ(timer_skip::Price(0.5f, 10), 0);
}

TEST(Buildings, ASkipCostsItsGemsUntilTheLastHalfMinuteAndIsRefusedWithTooFew) {
    TownRun run("skip");
    const auto paid = run.Place(kHouseCell, kHouses, kGardenHouse, 300.0, true);
    const auto free = run.Place(kSecondHouseCell, kHouses, kGardenHouse, 300.0, true);
    run.User().gems = 9;  // one short of the skip
    run.Open();
    BuildingItem& a = *paid->buildingItem;
    BuildingItem& b = *free->buildingItem;

    a.SkipBuildTimer();
    run.H().Frames(2);
    EXPECT_TRUE(run.Shows("Not enough gems. Purchase in shop"));
    EXPECT_TRUE(a.UnderConstruction());
    EXPECT_EQ(run.User().gems, 9);

    run.User().gems = 10;  // exactly the price
    a.SkipBuildTimer();
    EXPECT_EQ(run.User().gems, 0);
    EXPECT_TRUE(a.WaitingToInstall());
    EXPECT_LE(paid->buildEndTime, ZRTime::GetServerTime());

    // With 30 s left the popup has opened by itself on its free skip, which takes nothing.
    run.H().Background(300.0 - 30.0 - 0.5);
    run.H().Advance(1.0);
    EXPECT_TRUE(timer_skip::IsFree(b.buildTimeLeft));
    EXPECT_TRUE(b.PopupOpen());
    EXPECT_TRUE(b.buildSkipFree->object().ActiveSelf());
    EXPECT_FALSE(b.buildSkipCost->object().ActiveSelf());
    // A tap elsewhere leaves it open.
    EventMonitor::Instance()->TriggerEvent(events::Tapped);
    run.H().Advance(0.5);
    EXPECT_TRUE(b.PopupOpen());
    b.SkipBuildTimer();
    EXPECT_EQ(run.User().gems, 0);
    EXPECT_TRUE(b.WaitingToInstall());
    // The countdown that was running ends without a second completion.
    run.H().Frames(3);
    EXPECT_TRUE(b.WaitingToInstall());
}

TEST(Buildings, TheFirstCottageIsReadyInThreeSeconds) {
    TownRun run("first-cottage");
    if (std::getenv("VM_SHOTS")) run.LoadPictures();
    run.User().coins = 500;
    run.Open();
    BuildingItem& cottage = run.Buy(kHouseCell, kHouses, kCottage);
    run.Scene().ConfirmEdit();
    run.H().Frames(1);
    EXPECT_NEAR(cottage.buildTimeLeft, BuildingItem::kFirstHouseSeconds, 0.1f);
    if (std::getenv("VM_SHOTS")) {
        run.H().Advance(0.5);
        run.LookAt(cottage);
        testing_support::WriteShot(run.H(), "town-shots", "town_building");
    }
    run.H().Advance(3.2);
    EXPECT_TRUE(cottage.WaitingToInstall());
}

TEST(Buildings, ABlockedPlaceIsRefusedAndACancelLeavesNothingBehind) {
    TownRun run("blocked");
    const auto school = run.Place(kSchoolCell, kCommunities, kSchool, -60.0, false);
    // The school covers 3 × 3 cells; the record above wrote only 2 × 2 of them.
    for (const Cell& c : TownRun::Cells(kSchoolCell, 3)) run.User().landData[c] = school;
    run.User().coins = 1000;
    run.Open();

    // Overlapping the school, and hanging off the land: red, refused with the toast, and the coins stay.
    for (Cell at : {kSchoolCell + Cell{1, 1, 0}, Cell{13, 16, 0}}) {
        BuildingItem& house = run.Buy(at, kHouses, kGardenHouse);
        EXPECT_FALSE(house.CheckAvailability());
        const bool anyRed =
            std::any_of(house.redTiles.begin(), house.redTiles.end(), [](auto& t) { return t && t->ActiveSelf(); });
        EXPECT_TRUE(anyRed);
        run.Scene().ConfirmEdit();
        run.H().Frames(2);
        EXPECT_TRUE(run.Shows("Space Occupied"));
        EXPECT_TRUE(TouchMonitor::State().isEditing);

        run.Scene().CloseEditMode();
        run.H().Frames(2);
        EXPECT_FALSE(TouchMonitor::State().isEditing);
        EXPECT_EQ(run.User().coins, 1000);
        EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(kHouses, kGardenHouse), 0);
        EXPECT_EQ(LandAt(run, kSchoolCell + Cell{1, 1, 0}), school);
        // The school alone, beside the workshop that every town has.
        EXPECT_EQ(run.Buildings().size(), 2u);
        EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(4, 5), 1);
    }
}

TEST(Buildings, APlacedBuildingMovesOntoFreeLandOrGoesBack) {
    TownRun run("move");
    const auto house = run.Place(kHouseCell, kHouses, kCottage, -60.0, false);
    run.Place(kThirdHouseCell, kHouses, kCottage, -60.0, false);
    run.Open();
    TouchMonitor::State().isEditModeEnabled = true;
    BuildingItem& item = *house->buildingItem;

    // One cell over overlaps its own cells, which count as free.
    item.StartEdit();
    item.editPos = kHouseCell + Cell{1, 0, 0};
    EXPECT_TRUE(item.CheckAvailability());
    EXPECT_TRUE(item.ConfirmEdit());
    EXPECT_EQ(item.buildingCellPosition, (kHouseCell + Cell{1, 0, 0}));
    EXPECT_EQ(LandAt(run, kHouseCell), nullptr);
    EXPECT_EQ(LandAt(run, kHouseCell + Cell{2, 1, 0}), house);

    // Onto the other house: the cancel puts it back, and so does a switch to another building.
    for (bool putback : {true, false}) {
        item.StartEdit();
        item.editPos = kThirdHouseCell + Cell{-1, 0, 0};
        EXPECT_FALSE(item.CheckAvailability());
        item.CloseEditMode(putback);
        EXPECT_EQ(item.buildingCellPosition, (kHouseCell + Cell{1, 0, 0}));
        EXPECT_EQ(item.transform().Position(), TileMonitor::Instance()->CellToWorld(item.buildingCellPosition));
        EXPECT_FALSE(TouchMonitor::State().isEditing);
    }
    // Onto free land with the switch to another building: it moves for good.
    item.StartEdit();
    item.editPos = Cell{9, 14, 0};
    item.CloseEditMode(false);
    EXPECT_EQ(item.buildingCellPosition, (Cell{9, 14, 0}));
    EXPECT_EQ(LandAt(run, Cell{10, 15, 0}), house);
    EXPECT_EQ(LandAt(run, kHouseCell + Cell{1, 0, 0}), nullptr);
    TouchMonitor::State().isEditModeEnabled = false;
}

TEST(Buildings, ALongPressWithTheSwitchOnEntersMoveModeAndAShortOneIsNoTap) {
    TownRun run("long-press");
    const auto house = run.Place(kHouseCell, kHouses, kCottage, -60.0, false);
    run.Open();
    TouchMonitor::State().isEditModeEnabled = true;
    BuildingItem& item = *house->buildingItem;
    const glm::vec2 at = run.ScreenOfBuilding(item);

    RaiseCount taps(events::TapItem);
    run.H().Press(at);
    run.H().Advance(0.5);
    run.H().Release(at);
    run.H().Frames(2);
    EXPECT_FALSE(item.editEnabled);
    EXPECT_EQ(taps.count, 0);  // the long press had already taken the tap

    // The arrows come one at a time, a tenth of a second apart, after the first 0.2 s.
    const auto shownArrows = [&item] {
        int shown = 0;
        for (const auto& arrow : item.arrows)
            if (arrow && arrow->object().ActiveInHierarchy()) ++shown;
        return shown;
    };
    run.H().Press(at);
    run.H().Advance(0.25);
    EXPECT_EQ(shownArrows(), 1);
    run.H().Advance(0.1);
    EXPECT_EQ(shownArrows(), 2);
    run.H().Advance(0.35);
    EXPECT_TRUE(item.editEnabled);
    run.H().Release(at);
    run.Scene().CloseEditMode();
    TouchMonitor::State().isEditModeEnabled = false;
}

// The counters and the bar: a school that brings the capacity to 40 slides the bar and shows the capacity, and
// so it stands after a restart.
TEST(Population, ACommunitysCapacityCountsOnceItIsOpened) {
    TownRun run("population");
    const auto school = run.Place(kSchoolCell, kCommunities, kSchool, -1.0, true);
    for (const Cell& c : TownRun::Cells(kSchoolCell, 3)) run.User().landData[c] = school;
    run.Open();
    PopulationInfo& bar = *run.World().FindByName("Population")->Get<PopulationInfo>();
    EXPECT_EQ(PopulationInfo::State().populationCap, 30);  // waiting to be opened
    const PopulationInfo::Layout start = bar.LayoutFor(PopulationInfo::State());
    EXPECT_FLOAT_EQ(start.barX, -120.0f);
    EXPECT_FALSE(start.showCap);
    EXPECT_FLOAT_EQ(bar.TargetFill(PopulationInfo::State()), 1.0f);

    run.H().Tap(run.ScreenOfBuilding(*school->buildingItem));
    run.H().Advance(0.1);
    EXPECT_EQ(PopulationInfo::State().populationCap, 40);
    EXPECT_TRUE(bar.Highlighted());
    run.H().Advance(3.0);
    EXPECT_FLOAT_EQ(bar.popBarRect->transform().LocalPosition().x, -60.0f);
    EXPECT_FLOAT_EQ(bar.filler->FillAmount(), 20.0f / 40.0f);
    EXPECT_EQ(bar.popCapInfo->text, "/40");
    EXPECT_FALSE(bar.Highlighted());  // gone a second after the count-up

    // A restart rebuilds the counters and the bar from the buildings as they were saved.
    LocalDataManager::Instance()->WriteGamePlayData();
    run.Restart();
    run.OpenSaved();
    EXPECT_EQ(PopulationInfo::State().population, 20);
    EXPECT_EQ(PopulationInfo::State().populationCap, 40);
    EXPECT_EQ(PopulationInfo::State().pendingPopulation, 0);
    PopulationInfo& again = *run.World().FindByName("Population")->Get<PopulationInfo>();
    run.H().Advance(3.0);
    EXPECT_EQ(again.popCapInfo->text, "/40");
    EXPECT_FLOAT_EQ(again.filler->FillAmount(), 20.0f / 40.0f);
}

TEST(Population, LayoutFollowsTheCounters) {
    TownRun run("layout");
    run.Open();
    PopulationInfo& bar = *run.World().FindByName("Population")->Get<PopulationInfo>();
    struct Case {
        std::int32_t population, cap;
        float barX, glow;
        bool showCap;
        float fill;
    } cases[] = {
        {20, 30, -120, 90, false, 1.0f},  // a new town
        {31, 30, 10, 125, true, 1.0f},    // grown past its capacity: full
        {25, 40, -60, 105, true, 25.0f / 40.0f}, {30, 50, 10, 125, true, 0.6f}, {30, 45, 10, 125, true, 30.0f / 45.0f},
    };
    for (const Case& c : cases) {
        const PopulationInfo::Counters counters{c.population, c.cap, 0};
        const PopulationInfo::Layout layout = bar.LayoutFor(counters);
        EXPECT_FLOAT_EQ(layout.barX, c.barX) << c.population << "/" << c.cap;
        EXPECT_FLOAT_EQ(layout.glowWidth, c.glow) << c.population << "/" << c.cap;
        EXPECT_EQ(layout.showCap, c.showCap) << c.population << "/" << c.cap;
        EXPECT_FLOAT_EQ(bar.TargetFill(counters), c.fill) << c.population << "/" << c.cap;
    }
}

}  // namespace

namespace {

// Pictures for whoever checks the look: a purchase on free land and on taken land, with the population bar. Taken
// only when VM_SHOTS names a folder.
TEST(Buildings, Pictures) {
    if (!std::getenv("VM_SHOTS")) GTEST_SKIP() << "VM_SHOTS names no folder";
    TownRun run("pictures");
    run.LoadPictures();
    while (UserMonitor::Instance()->GetCurrentLevel() < 3) run.User().xp += 10;
    const auto school = run.Place(kSchoolCell, kCommunities, kSchool, -60.0, false);
    for (const Cell& c : TownRun::Cells(kSchoolCell, 3)) run.User().landData[c] = school;
    const auto cottage = run.Place(kHouseCell, kHouses, kCottage, -60.0, false);
    run.Open();
    PopulationInfo& bar = *run.World().FindByName("Population")->Get<PopulationInfo>();
    EXPECT_TRUE(bar.popBarRect->ActiveInHierarchy()) << UserMonitor::Instance()->GetCurrentLevel();

    BuildingItem& free = run.Buy(kSecondHouseCell, kHouses, kGardenHouse);
    run.LookAt(*cottage->buildingItem, 5.0f);
    run.H().Advance(0.5);
    testing_support::WriteShot(run.H(), "town-shots", "town_place_free");
    run.Scene().CloseEditMode();
    run.H().Frames(2);
    (void)free;

    run.Buy(kHouseCell + Cell{1, 1, 0}, kHouses, kGardenHouse);
    run.H().Advance(0.5);
    testing_support::WriteShot(run.H(), "town-shots", "town_place_blocked");
    run.Scene().CloseEditMode();
    run.H().Advance(1.0);
    testing_support::WriteShot(run.H(), "town-shots", "town_with_bar");
}

}  // namespace

namespace {

// Making room on the product cell moves its item to the nearest empty cell, and never onto a taken one.
TEST(Buildings, MakingRoomForAProductMovesTheItemOnlyOntoAnEmptyCell) {
    for (bool fullBoard : {false, true}) {
        TownRun run(fullBoard ? "room-full" : "room");
        const auto house = run.Place(kHouseCell, kHouses, kCottage, -60.0, false);
        run.Open();
        std::vector<Cell> boardCells;
        for (const auto& [cell, record] : run.User().tileData) boardCells.push_back(cell);
        if (fullBoard)
            for (const Cell& c : boardCells) run.Put(c, "27-1");
        BuildingItem& item = *house->buildingItem;
        ASSERT_TRUE(item.nearestTile);
        const Cell tile = *item.nearestTile;
        if (!run.At(tile)) run.Put(tile, "27-1");
        const auto before = run.At(tile);
        item.EmptyNearestTile();
        std::size_t records = 0;
        for (const auto& [cell, record] : run.User().tileData) records += record ? 1 : 0;
        if (fullBoard) {
            EXPECT_EQ(run.At(tile), before);
            EXPECT_EQ(records, boardCells.size());
        } else {
            EXPECT_EQ(run.At(tile), nullptr);
            EXPECT_EQ(records, 1u);
        }
    }
}

}  // namespace

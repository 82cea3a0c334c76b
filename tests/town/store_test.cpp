// The building store played by touches: the HUD button opens it on the right page, a card's construct button puts
// the building on its fixed cell in move mode, the edit screen cancels or confirms it, and the building is built,
// skipped and opened by taps on the town. Each refusal of a card, and the pages the store shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "support/screen_shots.h"
#include "town/population_info.h"
#include "town/store/building_card.h"
#include "town/store/building_store_tab.h"
#include "town/store/buildings_store_modal.h"
#include "town/truck/truck.h"
#include "town_run.h"

namespace {

constexpr std::int32_t kHouses = 1, kCommunities = 2, kFactories = 4;
constexpr Cell kFirstHouseCell{0, 12, 0};
constexpr Cell kSchoolCell{0, 19, 0};

class StoreRun : public TownRun {
public:
    // The truck's story scene, which opens over everything at the level these tests reach, counts as shown.
    explicit StoreRun(const std::string& name) : TownRun(name) { ZRPlayerPrefs::SetBool(Truck::kDriverIntro, true); }

    void ReachLevel(std::int32_t level) {
        while (UserMonitor::Instance()->GetCurrentLevel() < level) User().xp += 10;
    }
    // The middle of an interface object on the screen.
    glm::vec2 OnScreen(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        return (glm::vec2(a) + glm::vec2(b)) * 0.5f;
    }
    void TapUi(const engine::Object& o) {
        H().Tap(OnScreen(o));
        H().Frames(2);
    }
    void TapStoreButton() {
        TapUi(*World().FindByName("StoreHUD"));
        H().Advance(0.5);  // the sheet slides up
    }
    BuildingsStoreModal* Store() {
        engine::Object* o = ModalMonitor::Instance()->GetModal(std::string(ModalMonitor::kBuildingsStoreModal));
        return o ? o->Get<BuildingsStoreModal>() : nullptr;
    }
    bool StoreOpen() { return ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kBuildingsStoreModal); }
    BuildingCard& Card(std::int32_t section, std::int32_t building) {
        return *Store()->cardByBuildingIDBySectionID.at(section).at(building).Get();
    }
    void TapConstruct(std::int32_t section, std::int32_t building) {
        TapUi(*Card(section, building).constructButton);
        H().Advance(0.5);  // the camera flies over
    }
    void TapEdit(const char* button) { TapUi(*Scene().editModeScreen->Find(button)); }
    BuildingItem* BuildingAt(Cell c) {
        const auto found = User().landData.find(c);
        if (found != User().landData.end() && found->second) return found->second->buildingItem.Get();
        for (BuildingItem* b : Buildings())
            if (b->buildingCellPosition == c) return b;
        return nullptr;
    }
    bool Shot(const std::string& name) { return testing_support::WriteShot(H(), "town-shots", name); }
};

// A house from the HUD button to its opening tap: cancelled once, then bought, built and opened.
TEST(Store, BuysBuildsAndOpensAHouseByTouches) {
    StoreRun run("store-house");
    const bool shots = std::getenv("VM_SHOTS") != nullptr;
    if (shots) run.LoadPictures();
    run.ReachLevel(4);
    run.User().coins = 100;
    run.Open();

    run.TapStoreButton();
    ASSERT_TRUE(run.StoreOpen());
    EXPECT_EQ(run.Store()->selectedSection, kHouses);  // a house can be built: the store opens on its page
    BuildingCard& cottage = run.Card(kHouses, 1);
    EXPECT_TRUE(cottage.notifAnim->object().ActiveSelf());
    EXPECT_EQ(cottage.notifAnim->taskCount->text, "1");
    if (shots) run.Shot("store_houses");

    run.TapConstruct(kHouses, 1);
    EXPECT_FALSE(run.StoreOpen());
    BuildingItem* placing = run.BuildingAt(kFirstHouseCell);
    ASSERT_NE(placing, nullptr);
    EXPECT_FALSE(placing->exists);
    EXPECT_TRUE(run.Scene().editModeScreen->ActiveSelf());
    for (const auto& green : placing->greenTiles) EXPECT_TRUE(green->ActiveSelf());
    if (shots) run.Shot("placement_free");

    // Cancelled: nothing is paid or written, and the building goes.
    run.TapEdit("Cancel");
    run.H().Frames(2);
    EXPECT_EQ(run.User().coins, 100);
    EXPECT_EQ(run.BuildingAt(kFirstHouseCell), nullptr);
    EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(kHouses, 1), 0);

    // Confirmed: paid, and built; the first cottage stands three seconds after.
    run.TapStoreButton();
    run.TapConstruct(kHouses, 1);
    run.TapEdit("Confirm");
    BuildingItem* house = run.BuildingAt(kFirstHouseCell);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->exists);
    EXPECT_EQ(run.User().coins, 100 - 60);
    EXPECT_TRUE(house->UnderConstruction());
    EXPECT_EQ(PopulationInfo::State().pendingPopulation, 10);
    if (shots) {
        run.LookAt(*house);
        run.Shot("construction");
    }
    run.H().Advance(3.5);
    EXPECT_TRUE(house->WaitingToInstall());

    run.LookAt(*house);
    run.H().Tap(run.ScreenOfBuilding(*house));
    run.H().Frames(2);
    EXPECT_FALSE(house->buildingData->buildInProgress);
    EXPECT_EQ(PopulationInfo::State().population, 30);
    EXPECT_EQ(PopulationInfo::State().pendingPopulation, 0);
}

// A community bought by touches, and its construction skipped for gems from its popup.
TEST(Store, ACommunityIsSkippedFromItsPopup) {
    StoreRun run("store-skip");
    run.ReachLevel(5);
    run.User().coins = 500;
    run.User().gems = 2;
    run.Open();
    run.TapStoreButton();
    run.TapUi(*run.Store()->tabsBySectionID.at(kCommunities)->bgDisabled->object().Parent());
    EXPECT_EQ(run.Store()->selectedSection, kCommunities);
    run.TapConstruct(kCommunities, 1);
    run.TapEdit("Confirm");
    BuildingItem* school = run.BuildingAt(kSchoolCell);
    ASSERT_NE(school, nullptr);
    ASSERT_TRUE(school->PopupOpen());
    run.LookAt(*school);
    run.H().Advance(0.5);
    ASSERT_TRUE(school->PopupOpen());
    ASSERT_TRUE(school->buttonObject->ActiveInHierarchy());
    run.H().Tap(run.Centre(*school->buttonObject));
    run.H().Frames(2);
    EXPECT_EQ(run.User().gems, 0);
    EXPECT_TRUE(school->WaitingToInstall());
    EXPECT_EQ(run.User().coins, 500 - 120);
}

// Each refusal, with the one toast it shows and nothing changed.
TEST(Store, RefusesWhatCannotBeBuilt) {
    // Where a building that would help is going up, the camera visits it and the store closes.
    enum class GoingUp { Nothing, House, Community };
    struct Case {
        const char* what;
        std::int32_t section, building, level, coins;
        const char* toast;
        GoingUp goingUp;
    } cases[] = {
        {"too few coins", kHouses, 1, 4, 59, "Not Enough Coins, Purchase in Shop", GoingUp::Nothing},
        {"too few people", kFactories, 3, 6, 1000, "Population Low. Increase By Building Houses", GoingUp::Nothing},
        {"too few people, a house going up", kFactories, 3, 6, 1000, "Population Low. Increase By Building Houses",
         GoingUp::House},
        {"no room for people", kHouses, 1, 4, 1000, "Population Capacity Low. Increase By Building Communities",
         GoingUp::Nothing},
        {"no room for people, a community going up", kHouses, 1, 4, 1000,
         "Population Capacity Low. Increase By Building Communities", GoingUp::Community},
        {"all allowed stand", kFactories, 5, 4, 1000, "Maximum Capacity Reached", GoingUp::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreRun run(std::string("store-refuse-") + std::to_string(&c - cases));
        run.ReachLevel(c.level);
        run.User().coins = c.coins;
        std::shared_ptr<BuildingData> site;
        if (c.goingUp == GoingUp::House) site = run.Place(Cell{3, 12, 0}, kHouses, 2, 300.0, true);
        if (c.goingUp == GoingUp::Community) {
            site = run.Place(kSchoolCell, kCommunities, 1, 300.0, true);
            for (const Cell& cell : TownRun::Cells(kSchoolCell, 3)) run.User().landData[cell] = site;
        }
        run.Open();
        const bool noRoom = std::string_view(c.toast).starts_with("Population Capacity");
        if (noRoom && c.goingUp == GoingUp::Nothing) PopulationInfo::State().pendingPopulation = 15;
        if (noRoom && c.goingUp == GoingUp::Community) PopulationInfo::State().pendingPopulation = 10;
        RaiseCount visit(events::MoveCam);
        ModalMonitor::Instance()->OpenBuildingsStoreModal(c.section);
        run.H().Advance(0.5);
        const std::int32_t count = ItemManager::Instance()->GetBuildingCount(c.section, c.building);
        BuildingCard& card = run.Card(c.section, c.building);
        // A kind that is owned hides its button; its refusal still stands behind it.
        if (card.constructButton->ActiveInHierarchy())
            run.TapUi(*card.constructButton);
        else
            card.OnClickConstruct();
        run.H().Frames(2);
        EXPECT_TRUE(run.Shows(c.toast));
        EXPECT_EQ(run.User().coins, c.coins);
        EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(c.section, c.building), count);
        EXPECT_FALSE(TouchMonitor::State().isEditing);
        EXPECT_EQ(visit.count, site ? 1 : 0);
        run.H().Advance(0.5);
        EXPECT_EQ(run.StoreOpen(), !site);
    }
}

// A house kind with every cell of the house pool taken has nowhere to stand, whatever the levels allow.
TEST(Store, RefusesAHouseWhenTheHousePoolIsFull) {
    StoreRun run("store-pool");
    run.ReachLevel(4);
    run.User().coins = 1000;
    const auto fixed = ConfigMonitor::Instance()->GetFixedPositionsConfig();
    std::int32_t placed = 0;
    for (const auto& [kind, cells] : fixed->posByTypeBySec.at(kHouses))
        for (const glm::ivec3& c : cells) {
            run.Place(c, kHouses, kind, -10.0, false);
            ++placed;
        }
    run.Open();
    PopulationInfo::State().populationCap = 10000;
    ModalMonitor::Instance()->OpenBuildingsStoreModal(kHouses);
    run.H().Advance(0.5);
    EXPECT_FALSE(run.Card(kHouses, 1).NextPosition().has_value());
    run.TapUi(*run.Card(kHouses, 1).constructButton);
    EXPECT_TRUE(run.Shows("Maximum Capacity Reached"));
    EXPECT_FALSE(TouchMonitor::State().isEditing);
    EXPECT_EQ(run.User().coins, 1000);
    EXPECT_GT(placed, 0);
}

// The three pages in their order, and a section without a page (the fields) opening the last one.
TEST(Store, ShowsItsThreePagesAndOpensTheLastForASectionWithoutOne) {
    StoreRun run("store-pages");
    const bool shots = std::getenv("VM_SHOTS") != nullptr;
    if (shots) run.LoadPictures();
    run.ReachLevel(5);
    run.Open();
    ModalMonitor::Instance()->OpenBuildingsStoreModal(0);
    run.H().Advance(0.5);
    BuildingsStoreModal& store = *run.Store();
    EXPECT_EQ(store.selectedSection, kFactories);  // the first opening, on nothing chosen
    EXPECT_EQ(store.cardByBuildingIDBySectionID.at(kFactories).size(), 7u);
    EXPECT_EQ(store.cardByBuildingIDBySectionID.count(3), 0u);
    // The workshop that stands from the start is owned; the cow shed of level 3 is there to build; the saw mill
    // waits for level 6.
    EXPECT_TRUE(run.Card(kFactories, 5).ownedMsg->object().ActiveSelf());
    EXPECT_TRUE(run.Card(kFactories, 10).constructButton->ActiveSelf());
    EXPECT_TRUE(run.Card(kFactories, 3).lockedMsg->object().ActiveSelf());
    EXPECT_EQ(run.Card(kFactories, 3).lockedMsg->text, "Unlocks at Level 6");
    if (shots) run.Shot("store_factories");
    for (const std::int32_t section : {kHouses, kCommunities}) {
        run.TapUi(*store.tabsBySectionID.at(section)->bgDisabled->object().Parent());
        EXPECT_EQ(store.selectedSection, section);
        EXPECT_TRUE(store.scrollsBySectionID.at(section)->ActiveSelf());
        if (shots) run.Shot(section == kHouses ? "store_houses_tab" : "store_communities");
    }
    store.CloseModal(false);
    run.H().Advance(1.0);
    ModalMonitor::Instance()->OpenBuildingsStoreModal(3);
    run.H().Advance(0.5);
    EXPECT_EQ(store.selectedSection, kCommunities);
}

// A bought building whose cell another building takes shows red, is refused on confirm and costs nothing.
TEST(Store, ABlockedPlaceIsRefusedAndCostsNothing) {
    StoreRun run("store-blocked");
    const bool shots = std::getenv("VM_SHOTS") != nullptr;
    if (shots) run.LoadPictures();
    run.ReachLevel(4);
    run.User().coins = 100;
    run.Place(kFirstHouseCell + Cell{1, 1, 0}, kCommunities, 1, -10.0, false);
    run.Open();
    run.TapStoreButton();
    run.TapConstruct(kHouses, 1);
    BuildingItem* placing = run.BuildingAt(kFirstHouseCell);
    ASSERT_NE(placing, nullptr);
    ASSERT_FALSE(placing->exists);
    bool red = false;
    for (const auto& tile : placing->redTiles) red = red || tile->ActiveSelf();
    EXPECT_TRUE(red);
    if (shots) run.Shot("placement_blocked");
    run.TapEdit("Confirm");
    EXPECT_TRUE(run.Shows("Space Occupied"));
    EXPECT_TRUE(TouchMonitor::State().isEditing);
    run.TapEdit("Cancel");
    EXPECT_EQ(run.User().coins, 100);
}

// A grown town from a saved game: a building of every kind on its fixed cell, each standing on its own land.
TEST(Store, AGrownTownStandsOnItsFixedCells) {
    StoreRun run("store-town");
    const bool shots = std::getenv("VM_SHOTS") != nullptr;
    if (shots) run.LoadPictures();
    run.ReachLevel(8);
    const auto fixed = ConfigMonitor::Instance()->GetFixedPositionsConfig();
    std::vector<std::shared_ptr<BuildingData>> records;
    for (const auto& [section, kinds] : fixed->posByTypeBySec)
        for (const auto& [kind, cells] : kinds) {
            // The scene puts the workshop there itself; the other factories and the animals stand with their own
            // kind's template.
            if (section == kFactories || section == 5) continue;
            auto record =
                run.Place(cells.front(), section, kind, section == kHouses ? 120.0 : -10.0, section == kHouses);
            if (section == 3) record->cropData = CropData{ZRTime::GetServerTime() - Ticks(std::chrono::minutes(5))};
            records.push_back(record);
        }
    run.Open();
    for (const auto& record : records) {
        BuildingItem* item = record->buildingItem.Get();
        ASSERT_NE(item, nullptr) << record->sectionID << "/" << record->buildingID;
        for (const Cell& c : item->Footprint(item->buildingCellPosition))
            EXPECT_EQ(run.User().landData.at(c), record) << record->sectionID << "/" << record->buildingID;
    }
    if (shots) {
        TouchMonitor::SetCam(2.0f, 6.0f, 8.0f);
        run.H().Advance(1.0);
        run.Shot("town_size8");
    }
}

}  // namespace

/*
 * Runs the config rule checks over sound fixtures, then over copies with one thing broken. Records
 * converts the fixture files into structs, and CheckAll hands these to ConfigInvariants, first
 * file by file and then in groups that must agree, joining the reported problems in one list. The
 * first test expects that list to be empty. The second makes new Records for each case, applies
 * one edit and looks for the expected text among the problems; other problems caused by the same
 * edit are not looked at.
 */
#include "config/config_invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "config/fbs_to_struct.h"
#include "config/fixture_files.h"
#include "schema/aux_tasks_config_generated.h"
#include "schema/buildings_config_generated.h"
#include "schema/captions_config_generated.h"
#include "schema/daily_deals_config_generated.h"
#include "schema/energy_buy_config_generated.h"
#include "schema/fixed_positions_config_generated.h"
#include "schema/locked_items_position_config_generated.h"
#include "schema/merge_item_configs_generated.h"
#include "schema/sell_item_config_generated.h"
#include "schema/tasks_config_generated.h"
#include "schema/xp_level_config_generated.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Problems = ConfigInvariants::Problems;

// The sound fixtures as records, each case breaking one rule on its own copy.
struct Records {
    // Each Records object reads and converts its fixtures again, so a case can edit the members
    // freely and the next case still starts from sound data.
    std::vector<ChainConfig> basic = Chains("basic_items");
    std::vector<ChainConfig> producers = Chains("producer_spawners");
    std::vector<ChainConfig> chests = Chains("chests");
    std::vector<ChainConfig> consumables = Chains("consumables");
    XPLevelConfig levels = FbsToStruct::GetXpLevelConfigFromFbs(
        OpenFixture<packets::XPLevelConfigFBS>("xp_level_config", "xp_levels").root());
    LockedItemsPositionConfig locked = FbsToStruct::GetLockedItemsPositionConfigFromFbs(
        OpenFixture<packets::LockedItemsPositionConfigFBS>("locked_items_position_config", "locked_items").root());
    TasksConfig tasks =
        FbsToStruct::GetTasksConfigFromFbs(OpenFixture<packets::TasksConfigFBS>("tasks_config", "tasks").root());
    AuxTasksConfig aux = FbsToStruct::GetAuxTasksConfigFromFbs(
        OpenFixture<packets::AuxTasksConfigFBS>("aux_tasks_config", "aux_tasks").root());
    EnergyBuyConfig energy = FbsToStruct::GetEnergyBuyConfigFromFbs(
        OpenFixture<packets::EnergyBuyConfigFBS>("energy_buy_config", "energy_buy").root());
    DailyDealsConfig deals = FbsToStruct::GetDailyDealsConfigFromFbs(
        OpenFixture<packets::DailyDealsConfigFBS>("daily_deals_config", "daily_deals").root());
    // The sell prices have no check of their own; CheckAll compares them with the basic chains.
    // The buildings and positions below are likewise checked only together with the levels.
    SellItemConfig sell = FbsToStruct::GetSellItemConfigFromFbs(
        OpenFixture<packets::SellItemConfigFBS>("sell_item_config", "sell_items").root());
    CaptionsConfig captions = FbsToStruct::GetCaptionsConfigFromFbs(
        OpenFixture<packets::CaptionsConfigFBS>("captions_config", "captions").root());
    BuildingsConfig buildings = FbsToStruct::GetBuildingsConfigFromFbs(
        OpenFixture<packets::BuildingsConfigFBS>("buildings_config", "buildings").root());
    FixedPositionsConfig positions = FbsToStruct::GetFixedPositionsConfigFromFbs(
        OpenFixture<packets::FixedPositionsConfigFBS>("fixed_positions_config", "fixed_positions").root());

    // The opened fixture is a temporary that is gone when the statement ends, so the conversion to
    // structs has to happen within the same expression.
    static std::vector<ChainConfig> Chains(std::string_view name) {
        return FbsToStruct::GetMergeItemsConfigFromFBS(
            OpenFixture<packets::MergeItemConfigsFBS>("merge_item_configs", name).root());
    }

    Problems CheckAll() const {
        Problems all;
        auto add = [&all](const Problems& more) { all.insert(all.end(), more.begin(), more.end()); };
        // Each list is checked alone here. A family listed twice in one file is found at this
        // step, but one shared between two files needs CheckChains further down, which sees the
        // four lists together.
        for (const auto* chains : {&basic, &producers, &chests, &consumables}) {
            add(ConfigInvariants::Check(*chains));
        }
        add(ConfigInvariants::Check(levels));
        add(ConfigInvariants::Check(locked));
        add(ConfigInvariants::Check(tasks));
        add(ConfigInvariants::Check(aux));
        add(ConfigInvariants::Check(energy));
        add(ConfigInvariants::Check(deals));
        add(ConfigInvariants::Check(captions));
        add(ConfigInvariants::CheckChains(basic, producers, chests, consumables));
        add(ConfigInvariants::CheckSellPrices(sell, basic));
        // What may be placed is summed over the levels before it is compared with the cells. The
        // store test reads 3 of building 2 in section 4 at level 1 and 1 more at level 3, and the
        // case without cells below reports 4.
        add(ConfigInvariants::CheckBuildingPositions(buildings, positions, levels));
        return all;
    }
};

// This is the baseline for the cases below: a fixture that already had a problem could make one of
// them pass without its edit.
TEST(ConfigInvariantsTest, TheFixturesAreSound) {
    EXPECT_THAT(Records().CheckAll(), IsEmpty());
}

TEST(ConfigInvariantsTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* rule;
        std::function<void(Records&)> breakIt;
        const char* named;
    };
    // The numbers in the messages start at different points. Chain levels, XP levels and orders
    // count from 1, so items[1] is position 2, while areas count from 0, so positionsByArea[1] is
    // the area at position 1. Families appear as their enum number: Wheat is 27 and Candy is 63.
    const std::vector<Case> cases = {
        {"a chain level out of place", [](Records& r) { r.basic[0].items[1].order = 3; },
         "family 27: the level at position 2 has order 3"},
        {"a family twice in one file", [](Records& r) { r.basic.push_back(r.basic[0]); }, "family 27 is listed twice"},
        {"a family in two files", [](Records& r) { r.chests[0].family = ItemFamily::Wheat; },
         "family 27 is listed in more than one place"},
        {"a parent that is not a producer", [](Records& r) { r.basic[0].parentSpawner = ItemFamily::Candy; },
         "family 27 names producer 63"},
        {"a child that is not a producer", [](Records& r) { r.basic[1].childSpawner = ItemFamily::Wheat; },
         "family 35 names producer 27"},
        {"levels out of order", [](Records& r) { std::swap(r.levels.levels[0], r.levels.levels[1]); },
         "the level at position 1 is level 2"},
        {"a level repeated", [](Records& r) { r.levels.levels[2].level = 2; }, "the level at position 3 is level 2"},
        {"an XP bound that does not rise", [](Records& r) { r.levels.levels[2].maxXp = 30; },
         "the XP bound of level 3 does not rise"},
        {"an area out of place", [](Records& r) { r.locked.positionsByArea[1].order = 3; },
         "the area at position 1 has order 3"},
        {"too few cells of lock level 1", [](Records& r) { r.locked.positionsByArea[0].lockedItems[0].count = 3; },
         "area 0 places 3 items of lock level 1 on 2 cells"},
        {"too few cells for the other lock levels",
         [](Records& r) { r.locked.positionsByArea[0].positionsByLockLevel[1].positions.pop_back(); },
         "area 0 places 3 items of lock level 2 on 2 cells"},
        {"no cells of a lock level in use",
         [](Records& r) {
             // Index 1 holds the cells of lock level 2. The items that ask for that level stay, so
             // they now have no group at all, which has a different message from a group with too
             // few cells.
             auto& groups = r.locked.positionsByArea[0].positionsByLockLevel;
             groups.erase(groups.begin() + 1);
         },
         "area 0 has no cells of lock level 2"},
        {"a cell off the board plane",
         [](Records& r) { r.locked.positionsByArea[0].positionsByLockLevel[2].positions[0].z = 1; },
         "area 0 has the cell (9, 9, 1)"},
        {"an empty batch", [](Records& r) { r.tasks.tasksByBatch[1].tasks.clear(); }, "batch 2 has no orders"},
        {"an order out of place", [](Records& r) { r.tasks.tasksByBatch[0].tasks[1].order = 1; },
         "batch 1: the order at position 2 has number 1"},
        {"an order number of a repeat",
         [](Records& r) {
             // The numbers 1 to 1000 follow their positions, so the sequence rule holds. The
             // report comes from a limit on the number itself: order 1000 is refused although it
             // stands at position 1000.
             r.tasks.tasksByBatch[0].tasks.resize(1000);
             for (std::size_t p = 0; p < 1000; ++p) {
                 r.tasks.tasksByBatch[0].tasks[p].order = static_cast<std::int32_t>(p + 1);
             }
         },
         "batch 1: the order at position 1000 has number 1000"},
        {"one reward row for generated orders", [](Records& r) { r.aux.rewardsByTaskDifficulty.pop_back(); },
         "the generated orders have 1 reward rows"},
        {"no easy item levels", [](Records& r) { r.aux.easyTaskItemLevels.clear(); },
         "easy generated orders have no item levels"},
        {"a medium item level of 0", [](Records& r) { r.aux.mediumTaskItemLevels[0] = 0; },
         "medium generated orders ask for item level 0"},
        {"no energy price", [](Records& r) { r.energy.costByPurchaseCount.clear(); },
         "the energy purchase has no price"},
        {"a deal level without a price", [](Records& r) { r.deals.itemCostByLevel[1].key = 4; },
         "daily deals of item level 2 have no price"},
        {"a basic level without a sell price", [](Records& r) { r.sell.levelVsCurrency.pop_back(); },
         "family 27 has 3 levels but there are 2 sell prices"},
        {"a character out of place", [](Records& r) { r.captions.scenes.at("Intro1").nameAndPositions["Tobin"] = 2; },
         "scene Intro1: character Tobin is at place 2, not 1"},
        {"a line by a stranger", [](Records& r) { r.captions.scenes.at("Intro1").captions[0].charName = "Odo"; },
         "scene Intro1: a line is spoken by Odo"},
        {"a caption scene missing", [](Records& r) { r.captions.scenes.erase("DriverIntro"); },
         "there is no caption scene DriverIntro"},
        {"too few cells for a factory",
         [](Records& r) {
             // Raises the allowance instead of taking cells away: 3 of this building may now be
             // placed, and the positions offer 2.
             r.levels.levels[1].unlockedBuildings.push_back({.sectionID = 4, .buildingID = 5, .count = 3});
         },
         "building 5 of section 4: 3 may be placed on 2 cells"},
        {"no cells for an allowed kind", [](Records& r) { r.positions.posByTypeBySec.at(4).erase(2); },
         "building 2 of section 4: 4 may be placed on 0 cells"},
        {"too few cells for the houses",
         [](Records& r) {
             // Houses are counted together, whatever their building number. The level fixture
             // already allows one of building 3, and this adds one of building 1, which makes 2
             // for a single cell.
             r.levels.levels[2].unlockedBuildings.push_back({.sectionID = 1, .buildingID = 1, .count = 1});
         },
         "2 houses may be placed on 1 cells"},
    };
    for (const Case& c : cases) {
        // Failures of all cases come from the same line, so the rule's name is added to the
        // message. EXPECT lets the loop go on to the remaining cases.
        SCOPED_TRACE(c.rule);
        Records records;
        c.breakIt(records);
        const Problems problems = records.CheckAll();
        EXPECT_THAT(problems, testing::Contains(HasSubstr(c.named)));
    }
}

}  // namespace

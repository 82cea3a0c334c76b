/*
 * Asks the order engine for walk-in orders from small prepared states and checks the key and items
 * that come back. The WalkIns fixture owns a run, sets difficulty odds and item levels, adds
 * buildings and plants held orders. A held order lives in the key list, the data map and, if a
 * customer stands with it, a slot; the tests vary these to steer between reuse and making a new
 * one. ProducingKinds reads from the configuration what a building may ask for.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/buildings_section_enum.h"
#include "orders_run.h"
#include "support/log_capture.h"

namespace {

using Kind = std::pair<std::int32_t, std::int32_t>;  // section id, building id

// The families a building kind's producer can hand out, and the producer.
struct Producing {
    Kind kind;
    ItemFamily producer = ItemFamily::None;
    std::set<ItemFamily> outputs;
};

// Farming is walked first, so the front kind is a crop as long as that section has a producing
// one; the weight test asserts this.
std::vector<Producing> ProducingKinds() {
    std::vector<Producing> kinds;
    const auto buildings = ConfigMonitor::Instance()->GetBuildingsConfig();
    for (const auto section :
         {BuildingsSectionEnum::Farming, BuildingsSectionEnum::Factories, BuildingsSectionEnum::AnimalHusbandry}) {
        const auto id = static_cast<std::int32_t>(section);
        const auto found = buildings->sections.find(id);
        if (found == buildings->sections.end()) continue;
        for (const auto& [buildingID, type] : found->second.buildingTypes) {
            Producing producing{{id, buildingID}};
            if (section == BuildingsSectionEnum::Farming) {
                // A crop names its producer family directly; a factory or animal building reaches
                // it through its output item. A type with neither keeps None and is left to the
                // chain lookup below.
                producing.producer = type.cropOutputFamily;
            } else if (type.factoryConfig && type.factoryConfig->outputItem) {
                producing.producer = ItemManager::GetFamily(*type.factoryConfig->outputItem);
            }
            const auto chain = ConfigMonitor::Instance()->GetBaseConfig(producing.producer);
            if (!chain) continue;
            // Only the first item of the chain is read, so it must carry a producerSpawner.
            for (const StringIntKeyValue& entry : chain->items.front().producerSpawner->itemVsProb) {
                producing.outputs.insert(ItemManager::GetFamily(entry.key.value_or("")));
            }
            kinds.push_back(producing);
        }
    }
    return kinds;
}

struct WalkIns : ::testing::Test {
    WalkIns() { Settings(50, {1, 2}, {3, 4}); }
    void Settings(std::int32_t easyProb, std::vector<std::int32_t> easy, std::vector<std::int32_t> medium) {
        auto aux = std::make_shared<AuxTasksConfig>(*run.orders().auxTasksConfig);
        aux->easyTaskProb = easyProb;
        aux->easyTaskItemLevels = std::move(easy);
        aux->mediumTaskItemLevels = std::move(medium);
        run.orders().auxTasksConfig = aux;
    }
    void Place(Kind kind, int count = 1) {
        for (int i = 0; i < count; ++i) {
            auto building = std::make_shared<BuildingData>();
            building->sectionID = kind.first;
            building->buildingID = kind.second;
            // Each pass adds a separate entry, so a count of 2 makes the kind stand twice in the
            // building list without using board cells.
            run.registry().AddToBuildingList(building);
        }
    }
    // A walk-in order with data, held by the customer at `slot` (or by nobody for -1).
    void Hold(TaskID key, int slot) {
        run.player().activeAuxTasks.push_back(key);
        run.player().activeAuxTasksData[key.ToString()].itemsRequired = {"27-1"};
        if (slot >= 0) run.player().npcByWalkInPosition[slot] = WalkInTaskPos{"farmer", key};
    }
    TaskID Next(int slot = -1) { return run.orders().GetRandomAuxTaskForCustomer(slot); }
    std::vector<TaskID>& Keys() { return run.player().activeAuxTasks; }

    OrdersRun run;
};

TEST_F(WalkIns, ANewOrderFollowsTheHighestNumberOfItsKind) {
    Place(ProducingKinds().front().kind);
    const struct {
        std::int32_t easyProb;
        bool withKeys;
        // The key's first number is -1 for easy and -2 for medium, and the second is one past the
        // highest held of that kind: with -1/0, -1/4 and -2/2 held, easy gives -1/5 and medium
        // -2/3. With none held it starts at 0.
        TaskID made;
    } cases[] = {{100, false, {-1, 0}}, {0, false, {-2, 0}}, {100, true, {-1, 5}}, {0, true, {-2, 3}}};
    for (const auto& c : cases) {
        Keys().clear();
        run.player().activeAuxTasksData.clear();
        // All three stand with customers, so there is no spare to hand back and Next must make an
        // order.
        if (c.withKeys) {
            Hold({-1, 0}, 0);
            Hold({-1, 4}, 1);
            Hold({-2, 2}, 2);
        }
        // One level per difficulty lets the item's place in its chain show which list was used: 1
        // for easy, 2 for medium.
        Settings(c.easyProb, {1}, {2});
        const TaskID key = Next();
        EXPECT_EQ(key, c.made) << c.easyProb << " " << c.withKeys;
        EXPECT_TRUE(key.assignedToWIC);
        EXPECT_EQ(Keys().back(), key);
        const TaskInfoData* data = run.orders().GetTaskDataForTaskID(key);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->order, 1);
        EXPECT_EQ(data->taskDescription, "Aux Task");
        EXPECT_EQ(data->taskType, TaskType::Order);
        EXPECT_EQ(data->taskDifficulty, 1);
        EXPECT_TRUE(data->rewardItems.empty());
        ASSERT_EQ(data->itemsRequired.size(), 1u);
        EXPECT_EQ(ItemManager::GetOrderInChain(data->itemsRequired[0]), c.easyProb == 100 ? 1 : 2);
        for (int slot = 0; slot < UserData::kWalkInPositions; ++slot) run.player().npcByWalkInPosition[slot].reset();
    }
}

TEST_F(WalkIns, ARestoredCustomerTakesItsOwnOrderBackUnlessAnotherStandsWithIt) {
    Place(ProducingKinds().front().kind);
    Hold({-1, 0}, 1);
    Hold({-1, 1}, -1);  // the spare

    EXPECT_EQ(Next(1), (TaskID{-1, 0}));
    // Asking doesn't seat anyone: slot 0 stays empty and the spare stays spare, so the next call
    // gets it again.
    EXPECT_EQ(Next(0), (TaskID{-1, 1})) << "an empty slot gets the spare";
    EXPECT_EQ(Next(-1), (TaskID{-1, 1}));
    EXPECT_EQ(Keys().size(), 2u) << "nothing was made";

    run.player().npcByWalkInPosition[2] = WalkInTaskPos{"painter", {-1, 0}};
    const TaskID made = Next(1);
    EXPECT_NE(made, (TaskID{-1, 1})) << "two customers with one order: a new one, not the spare";
    EXPECT_EQ(Keys().size(), 3u);
}

// No building is placed, so the key that comes back can only be the surviving one, not a new
// order.
TEST_F(WalkIns, KeysWithoutDataAndRepeatsAreDroppedBeforeAnythingIsHandedOut) {
    Hold({-1, 0}, -1);
    Keys().push_back({-1, 0});
    Keys().push_back({-2, 1});  // its data is gone
    EXPECT_EQ(Next(), (TaskID{-1, 0}));
    EXPECT_EQ(Keys(), (std::vector<TaskID>{{-1, 0}}));
}

TEST_F(WalkIns, WithoutAProducingBuildingNoOrderIsMadeAndNoKeyIsLeft) {
    Place({static_cast<std::int32_t>(BuildingsSectionEnum::Houses), 1});
    LogCapture log;
    EXPECT_EQ(Next(0), TaskID{});
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(run.player().activeAuxTasksData.empty());
    EXPECT_TRUE(log.Contains("no walk-in order"));
}

// Every producing kind of the shipped town gives orders for its producer's outputs, asking at most for the top
// level, or the one below it where the top turns into a producer.
TEST_F(WalkIns, EachShippedBuildingAsksForItsOwnProductsUpToTheCappedLevel) {
    Settings(100, {99}, {99});
    for (const Producing& producing : ProducingKinds()) {
        run.registry().ResetData();
        Keys().clear();
        run.player().activeAuxTasksData.clear();
        Place(producing.kind);
        const TaskID key = Next();
        ASSERT_NE(key, TaskID{}) << producing.kind.first << "/" << producing.kind.second;
        const std::string item = run.orders().GetRequiredItemsForTaskID(key).at(0);
        const ItemFamily family = ItemManager::GetFamily(item);
        EXPECT_TRUE(producing.outputs.contains(family)) << item;
        const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
        const auto top = static_cast<std::int32_t>(chain->items.size());
        // Level 99 was asked for, so this is the cap: a chain of eight items with a childSpawner
        // must give level 7, and without one level 8.
        EXPECT_EQ(ItemManager::GetOrderInChain(item), chain->childSpawner != ItemFamily::None ? top - 1 : top) << item;
    }
}

TEST_F(WalkIns, EveryPlacedBuildingWeighsTheSame) {
    const std::vector<Producing> kinds = ProducingKinds();
    const Producing& crop = kinds.front();
    ASSERT_EQ(crop.kind.first, static_cast<std::int32_t>(BuildingsSectionEnum::Farming));
    const Producing* factory = nullptr;
    for (const Producing& other : kinds) {
        // The second kind has to be from another section and share no output family with the crop,
        // or an item could not be traced to the building it came from.
        bool apart = other.kind.first != crop.kind.first;
        for (ItemFamily family : other.outputs) apart = apart && !crop.outputs.contains(family);
        if (apart) {
            factory = &other;
            break;
        }
    }
    ASSERT_NE(factory, nullptr);
    Place(crop.kind, 2);
    Place(factory->kind);

    constexpr int kOrders = 3000;
    int fromCrops = 0;
    for (int i = 0; i < kOrders; ++i) {
        // Without clearing, the previous order would be a spare and come back, and nothing new
        // would be drawn.
        Keys().clear();
        run.player().activeAuxTasksData.clear();
        const TaskID key = Next();
        fromCrops += crop.outputs.contains(ItemManager::GetFamily(run.orders().GetRequiredItemsForTaskID(key).at(0)));
    }
    // Two crops against one factory make 2000 of 3000 expected, give or take 150. Weighing by kind
    // instead of by building would give about 1500 and fail.
    EXPECT_NEAR(fromCrops, kOrders * 2 / 3, kOrders / 20);
}

TEST(WalkInDraws, TheSameSeedMakesTheSameOrders) {
    auto orders = [](std::uint64_t seed) {
        OrdersRun run(seed);
        for (const Producing& producing : ProducingKinds()) {
            auto building = std::make_shared<BuildingData>();
            building->sectionID = producing.kind.first;
            building->buildingID = producing.kind.second;
            run.registry().AddToBuildingList(building);
        }
        std::vector<std::string> made;
        for (int i = 0; i < 20; ++i) {
            const TaskID key = run.orders().GetRandomAuxTaskForCustomer(-1);
            made.push_back(key.ToString() + " " + run.orders().GetRequiredItemsForTaskID(key).at(0));
            // Seating the order keeps it from being the spare on the next call. When the slots
            // wrap round, the replaced customer's order becomes a spare that may be handed out
            // again.
            run.player().npcByWalkInPosition[i % UserData::kWalkInPositions] = WalkInTaskPos{"farmer", key};
        }
        return made;
    };
    EXPECT_EQ(orders(11), orders(11));
    EXPECT_NE(orders(11), orders(12));
}

}  // namespace

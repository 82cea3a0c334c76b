/*
 * Checks the item registry in four parts: reading and writing ids, the energy an item stands for,
 * the indexes of listed items and buildings, and lookups in the chain configuration. The id and
 * energy functions are static and need no board, while the other tests take the registry from a
 * BoardModelRun, which also supplies the configuration and the user data. Records are built by
 * hand and listed directly, without cells or objects. Because the registry holds shared pointers,
 * the tests can tell apart two records with the same contents.
 */
#include <gtest/gtest.h>

#include <limits>

#include "board_model_run.h"

namespace {

// Family and level are read from the id, so they match the keys under which the registry files the
// record. The record sits in no cell, and content and lock are needed only for boxes.
std::shared_ptr<ItemData> Record(const std::string& id, std::optional<std::string> content = std::nullopt,
                                 LockLevel lock = LockLevel::None) {
    auto item = std::make_shared<ItemData>();
    item->itemID = id;
    item->family = ItemManager::GetFamily(id);
    item->orderInChain = ItemManager::GetOrderInChain(id);
    item->lockedItemID = std::move(content);
    item->lockedLevel = lock;
    return item;
}

TEST(ItemIds, AreFamilyDashLevelInPlainDecimal) {
    EXPECT_EQ(ItemManager::GetItemID(ItemFamily::Wheat, 2), "27-2");
    EXPECT_EQ(ItemManager::GetItemID(ItemFamily::Wheat, 12), "27-12");
    EXPECT_EQ(ItemManager::GetFamily("27-12"), ItemFamily::Wheat);
    EXPECT_EQ(ItemManager::GetOrderInChain("27-12"), 12);
    EXPECT_EQ(ItemManager::GetOrderInChain("27"), 0);  // no level part
}

TEST(ItemIds, EnergyDoublesWithEachLevel) {
    // The energy is the count times 2 to the power of level minus 1: level 3 with count 5 gives 4
    // * 5 = 20. Level 0 gives 0 for any count.
    struct Case {
        std::int32_t level, count, energy;
    };
    // Level 31 gives 2^30, which still fits. Level 32 would give 2^31, one more than this maximum,
    // so it is capped. Level 31 with count 4 shows that the product is capped too, not just the
    // power.
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // Levels read from outside ids can lie past what the number holds: the answer stops at its largest value.
    for (const Case c : {Case{1, 1, 1}, Case{4, 1, 8}, Case{5, 1, 16}, Case{3, 5, 20}, Case{0, 3, 0},
                         Case{31, 1, 1 << 30}, Case{32, 1, kMost}, Case{99, 1, kMost}, Case{31, 4, kMost}}) {
        EXPECT_EQ(ItemManager::GetRequiredEnergyForLevelAndCount(c.level, c.count), c.energy) << c.level;
    }
    EXPECT_EQ(ItemManager::GetRequiredEnergyForItem("27-4"), 8);
    EXPECT_EQ(ItemManager::GetRequiredEnergyForLevel(1), 1);
    EXPECT_EQ(ItemManager::GetRequiredEnergyForItem("27-4000000000"), 0);  // no number: level 0
    // Unlike the number above, 64 fits the integer type and is read as a level, so it meets the
    // cap instead of falling to 0.
    EXPECT_EQ(ItemManager::GetRequiredEnergyForItem("27-64"), kMost);
}

TEST(ItemRegistry, ARemovedRecordLeavesItsLevelWithAnEmptyList) {
    BoardModelRun run;
    ItemManager& registry = run.registry();
    // Two separate records with one id: the registry has to count both and remove the one it is
    // given.
    const auto first = Record("27-2"), second = Record("27-2");
    registry.AddToItemCount(first);
    registry.AddToItemCount(second);
    registry.AddToItemCount(Record("27-3"));

    auto copy = registry.GetItemList("27-2");
    copy.clear();  // a copy: the index keeps its records
    EXPECT_EQ(registry.GetItemCount("27-2"), 2);

    registry.RemoveFromItemCount(first);  // by identity, not by id
    EXPECT_EQ(registry.GetItemList("27-2"), ItemManager::ItemList{second});
    // No longer listed, so this call finds nothing to take out, and the other record stays until
    // the next line.
    registry.RemoveFromItemCount(first);
    registry.RemoveFromItemCount(second);
    EXPECT_EQ(registry.GetItemCount("27-2"), 0);
    EXPECT_TRUE(registry.GetItemList("27-2").empty());
    // The entry for level 2 outlives its last record, so code that walks the index must cope with
    // empty lists.
    EXPECT_TRUE(registry.GetItemIndex().at(ItemFamily::Wheat).contains(2));
    EXPECT_EQ(registry.GetItemCount("29-1"), 0);
    registry.RemoveFromItemCount(Record("29-1"));  // never listed: nothing happens
}

TEST(ItemRegistry, BoxesAreFoundByTheirContentAndLockLevel) {
    BoardModelRun run;
    ItemManager& registry = run.registry();
    // The boxes all share the id 21-1; what tells them apart is the hidden item and the lock
    // level. This one is added last of the three, so the lookup cannot pass by returning the first
    // box.
    const auto locked = Record("21-1", "27-2", LockLevel::Locked);
    registry.AddToItemCount(Record("21-1", "27-2", LockLevel::Box));
    registry.AddToItemCount(Record("21-1", "27-3", LockLevel::Locked));
    registry.AddToItemCount(locked);
    const auto free = Record("27-2");
    registry.AddToItemCount(free);

    EXPECT_EQ(registry.GetLockedItemList("27-2", LockLevel::Locked), ItemManager::ItemList{locked});
    EXPECT_EQ(registry.GetLockedItemList("27-2", LockLevel::Box).size(), 1u);
    for (bool includeLocked : {true, false}) {
        // The free item comes first although it was added last. The box with other content and the
        // one at level Box are left out.
        EXPECT_EQ(registry.GetAllItemsOfType("27-2", includeLocked), (ItemManager::ItemList{free, locked}));
    }
}

TEST(ItemRegistry, ResetEmptiesBothIndexes) {
    BoardModelRun run;
    run.registry().AddToItemCount(Record("27-2"));
    run.registry().AddToBuildingList(std::make_shared<BuildingData>());
    run.registry().ResetData();
    EXPECT_TRUE(run.registry().GetItemIndex().empty());
    EXPECT_TRUE(run.registry().GetBuildingsList().empty());
}

TEST(BuildingRegistry, CountsByKindAndForgetsOnlyWhatWasListed) {
    BoardModelRun run;
    ItemManager& registry = run.registry();
    auto house = std::make_shared<BuildingData>();
    house->sectionID = 1;
    house->buildingID = 2;
    registry.AddToBuildingList(house);
    // A copy with the same section and building, but an object of its own.
    registry.AddToBuildingList(std::make_shared<BuildingData>(*house));
    EXPECT_EQ(registry.GetBuildingCount(1, 2), 2);
    EXPECT_EQ(registry.GetBuildingCount(1, 3), 0);
    registry.RemoveFromBuildingList(house);
    // The second call must change nothing. Matching by section and building instead of by object
    // would also remove the copy and leave 0.
    registry.RemoveFromBuildingList(house);
    EXPECT_EQ(registry.GetBuildingCount(1, 2), 1);
    EXPECT_EQ(&registry.GetBuildingsList(), &registry.GetBuildingsList());  // the live map
}

TEST(BuildingRegistry, CapacitySumsWhatEachLevelAddsUpToTheCurrentOne) {
    BoardModelRun run;
    BuildingCountsByLevel allowances;
    // The keys are player level, section and building. The entry for building 1 in section 1 must
    // not leak into the sum for building 5 in section 4.
    allowances[1][4][5] = 1;
    allowances[3][4][5] = 2;
    allowances[3][1][1] = 7;
    struct Case {
        std::int32_t xp, capacity;
    };
    // Levels end at 10, 30 and 60 XP.
    for (const Case c : {Case{0, 1}, Case{10, 1}, Case{30, 3}, Case{100, 3}}) {
        // The level follows from the XP. At 10 XP level 2 begins, which adds nothing, so the sum
        // stays 1; at 30 XP level 3 begins and gives 1 + 2 = 3. XP past the last level keeps the
        // full sum.
        run.user().xp = c.xp;
        EXPECT_EQ(run.registry().GetBuildingCapacity(4, 5, run.user(), allowances), c.capacity) << c.xp;
    }
    // A building without any allowance has capacity 0.
    EXPECT_EQ(run.registry().GetBuildingCapacity(4, 6, run.user(), allowances), 0);
}

TEST(ChainLookups, FollowTheConfigurationAndGiveNothingForAnUnknownFamily) {
    BoardModelRun run;
    const ItemManager& registry = run.registry();
    EXPECT_EQ(registry.GetItemType("27-3"), ItemType::BasicItem);
    EXPECT_EQ(registry.GetChainLength(ItemFamily::Wheat), 7);
    EXPECT_EQ(registry.GetParentFamily(ItemFamily::Wheat), ItemFamily::WheatAutoProducerSpawner);
    EXPECT_EQ(registry.GetChildFamily(ItemFamily::Wheat), ItemFamily::BakeryAutoProducer);
    // The search goes by the child, and the result is the configuration of the parent, which is
    // the family that makes wheat.
    EXPECT_EQ(registry.GetProducerConfigFromChildFamily(ItemFamily::Wheat)->family,
              ItemFamily::WheatAutoProducerSpawner);

    // Unknown families answer with None, 0 or null instead of failing, so callers must check the
    // configuration pointer before using it.
    EXPECT_EQ(registry.GetItemType("63-1"), ItemType::None);
    EXPECT_EQ(registry.GetChainLength(ItemFamily::Candy), 0);
    EXPECT_FALSE(registry.GetProducerConfigFromChildFamily(ItemFamily::Candy));
}

TEST(ChainLookups, AProducerComesFromTheFirstSectionThatMakesIt) {
    BoardModelRun run;
    // Seed sacks come from a factory and from the wheat field; the factories stand first in the file.
    const auto seeds = run.registry().GetSectionAndBuildingIDForProducer(ItemFamily::WheatAutoProducerSpawner);
    ASSERT_TRUE(seeds);
    // The order of the sections in the configuration decides between two makers. Moving the wheat
    // field ahead of the factories would change this answer.
    EXPECT_EQ(seeds->sectionID, 4);
    EXPECT_EQ(seeds->count, 0);
    // Wheat's producer is the seed sack: the same building.
    EXPECT_EQ(run.registry().GetSectionAndBuildingIDForProducer(ItemFamily::Wheat)->buildingID, seeds->buildingID);
    // Nothing makes coins, so the result is empty and has to be checked before it is read.
    EXPECT_FALSE(run.registry().GetSectionAndBuildingIDForProducer(ItemFamily::Coin));
}

}  // namespace

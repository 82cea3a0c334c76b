/*
 * Passes fixture buffers through the FbsToStruct converters and checks the plain structs that come
 * out. OpenFixture reads and verifies a buffer, its root() goes to the converter, and the buffer
 * is a temporary that is gone once that statement ends. The structs are inspected after that, so
 * they must own their texts and lists and not point into the buffer. Expected values repeat the
 * contents of the fixtures, so the two have to change together. Lists are expected in file order
 * with repeats kept, while content that cannot be keyed has to raise ConfigFormatError.
 */
#include "config/fbs_to_struct.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/config_format_error.h"
#include "config/fixture_files.h"
#include "schema/aux_tasks_config_generated.h"
#include "schema/buildings_config_generated.h"
#include "schema/captions_config_generated.h"
#include "schema/common_info_generated.h"
#include "schema/daily_deals_config_generated.h"
#include "schema/energy_buy_config_generated.h"
#include "schema/fixed_positions_config_generated.h"
#include "schema/locked_items_position_config_generated.h"
#include "schema/merge_item_configs_generated.h"
#include "schema/sell_item_config_generated.h"
#include "schema/shop_config_generated.h"
#include "schema/tasks_config_generated.h"
#include "schema/walk_in_tasks_config_generated.h"
#include "schema/xp_level_config_generated.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One schema serves all the item chain files, so the fixture name alone decides which chains come
// back.
std::vector<ChainConfig> Chains(std::string_view name) {
    return FbsToStruct::GetMergeItemsConfigFromFBS(
        OpenFixture<packets::MergeItemConfigsFBS>("merge_item_configs", name).root());
}

TEST(FbsToStructTest, BasicChainsKeepTheirLevelsAndLeaveAbsentTextsNone) {
    const std::vector<ChainConfig> chains = Chains("basic_items");
    // Sizes are checked with ASSERT, which leaves the test on failure, because indexing a shorter
    // vector with [] would be undefined behaviour.
    ASSERT_EQ(chains.size(), 2u);

    const ChainConfig& wheat = chains[0];
    EXPECT_EQ(wheat.family, ItemFamily::Wheat);
    EXPECT_EQ(wheat.itemType, ItemType::BasicItem);
    EXPECT_EQ(wheat.parentSpawner, ItemFamily::WheatAutoProducerSpawner);
    EXPECT_EQ(wheat.childSpawner, ItemFamily::None);
    EXPECT_EQ(wheat.templateName, "Wheat");
    EXPECT_EQ(wheat.familyName, "Wheat");
    ASSERT_EQ(wheat.items.size(), 3u);
    EXPECT_EQ(wheat.items[1].order, 2);
    EXPECT_EQ(wheat.items[1].assetName, "wheat_2");
    EXPECT_EQ(wheat.items[1].itemName, "Sprout");
    EXPECT_EQ(wheat.items[1].xpOnSpawn, "4-1");
    // The text is an optional, and an empty optional does not compare equal to an empty string, so
    // this line and the next tell the two cases apart.
    EXPECT_EQ(wheat.items[0].xpOnSpawn, std::nullopt);
    EXPECT_EQ(wheat.items[2].xpOnSpawn, "");  // present but empty stays empty, not none
    // A basic item has none of the three parts. Code that reads a level has to test a part before
    // using it.
    for (const ItemConfig& level : wheat.items) {
        EXPECT_FALSE(level.consumable || level.chest || level.producerSpawner);
    }

    const ChainConfig& timber = chains[1];
    EXPECT_EQ(timber.familyName, std::nullopt);
    EXPECT_EQ(timber.childSpawner, ItemFamily::WheatAutoProducerSpawner);
    // A chain without levels still takes its place in the list, with an empty vector.
    EXPECT_THAT(timber.items, IsEmpty());
}

TEST(FbsToStructTest, ChestLevelsCarryTheirRulesInFileOrder) {
    const std::vector<ChainConfig> chains = Chains("chests");
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_EQ(chains[0].items.size(), 2u);

    const std::optional<ChestConfig>& chest = chains[0].items[0].chest;
    // Stops here if the part is absent, since the lines below dereference the optional.
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->skipCost, 5);
    EXPECT_FLOAT_EQ(chest->openTime, 30.5f);
    EXPECT_EQ(chest->chestOpenAssetName, "chest_1_open");
    EXPECT_EQ(chest->chestRayAssetName, "chest_ray");
    ASSERT_EQ(chest->chestContents.size(), 2u);
    const ChestContentConfig& rule = chest->chestContents[0];
    EXPECT_EQ(rule.spawnerCategory, SpawnerCategory::Rare);
    EXPECT_EQ(rule.spawnCount, 3);
    EXPECT_EQ(rule.family, ItemFamily::Wheat);
    EXPECT_THAT(rule.countVsProb, ElementsAre(IntKeyValue{1, 60}, IntKeyValue{2, 100}));
    // The pair {1, 90} is expected twice. The table is a list and not a map, so equal entries are
    // neither merged nor dropped.
    EXPECT_THAT(rule.levelVsProb, ElementsAre(IntKeyValue{1, 90}, IntKeyValue{1, 90}, IntKeyValue{2, 95}));
    // A rule without a family reads as ItemFamily::None, and its empty table does not remove the
    // rule from the list.
    EXPECT_EQ(chest->chestContents[1].family, ItemFamily::None);
    EXPECT_THAT(chest->chestContents[1].countVsProb, IsEmpty());

    const std::optional<ChestConfig>& bare = chains[0].items[1].chest;
    // This chest is present but has no contents, which differs from a level whose chest optional
    // is empty. The cost of -1 also shows that the field keeps its sign.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->skipCost, -1);
    EXPECT_THAT(bare->chestContents, IsEmpty());
    EXPECT_EQ(bare->chestOpenAssetName, std::nullopt);
}

TEST(FbsToStructTest, ProducerAndConsumableParts) {
    const std::vector<ChainConfig> producers = Chains("producer_spawners");
    // The reference points into producers, so that vector has to be a named local; binding to an
    // element of a temporary vector would leave it dangling. at() throws on a short list, which
    // gtest reports as a failure.
    const std::optional<ProducerSpawnerConfig>& output = producers.at(0).items.at(0).producerSpawner;
    ASSERT_TRUE(output);
    EXPECT_THAT(output->countVsProb, ElementsAre(IntKeyValue{1, 50}, IntKeyValue{2, 90}));
    // The second pair has no item id but keeps its place and its number 100. Leaving it out would
    // change the table, so readers have to expect a missing key.
    EXPECT_THAT(output->itemVsProb, ElementsAre(StringIntKeyValue{"27-1", 80}, StringIntKeyValue{std::nullopt, 100}));

    const std::vector<ChainConfig> consumables = Chains("consumables");
    const ChainConfig& coins = consumables.at(0);
    EXPECT_EQ(coins.itemType, ItemType::Consumable);
    ASSERT_TRUE(coins.items.at(0).consumable);
    EXPECT_EQ(coins.items[0].consumable->value, 5);
    // A level may carry several parts; each is converted, and a 16-bit amount is widened without sign.
    ASSERT_TRUE(coins.items.at(1).consumable && coins.items[1].chest);
    // The largest 16-bit amount is 0xFFFF; taken as a signed 16-bit number it would come out as
    // -1.
    EXPECT_EQ(coins.items[1].consumable->value, 65535);
    EXPECT_FLOAT_EQ(coins.items[1].chest->openTime, 1.0f);
}

// Both chains survive in file order, and the template names tell them apart. Chains are a plain
// list, so a repeat is no error here, unlike the repeated keys refused further down.
TEST(FbsToStructTest, RepeatedFamiliesStayInTheList) {
    const std::vector<ChainConfig> chains = Chains("repeated_family");
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].templateName, "First");
    EXPECT_EQ(chains[1].templateName, "Second");
}

TEST(FbsToStructTest, LevelsKeepTheirListsAndWidenAreas) {
    const XPLevelConfig config = FbsToStruct::GetXpLevelConfigFromFbs(
        OpenFixture<packets::XPLevelConfigFBS>("xp_level_config", "xp_levels").root());
    EXPECT_EQ(config.version, 7);
    EXPECT_EQ(config.configType, ConfigType::XpLevelConfig);
    ASSERT_EQ(config.levels.size(), 3u);

    const XpAndLevel& first = config.levels[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.maxXp, 10);
    EXPECT_EQ(first.name, "Newcomer");
    // The id "14-1" stands at both ends of the list, so collecting the chests in a set would lose
    // one and might change the order.
    EXPECT_THAT(first.chests, ElementsAre("14-1", "1-2", "14-1"));
    EXPECT_THAT(first.unlockedAreas, ElementsAre(0, 1));
    ASSERT_EQ(first.unlockedBuildings.size(), 3u);
    EXPECT_EQ(first.unlockedBuildings[2].sectionID, 1);
    EXPECT_EQ(first.unlockedBuildings[2].buildingID, 3);
    EXPECT_EQ(first.unlockedBuildings[2].count, 1);

    const XpAndLevel& second = config.levels[1];
    // 255 is the largest value of one byte. Widened through a signed byte it would arrive as -1,
    // which the smaller areas 0 and 1 of the first level could not reveal.
    EXPECT_THAT(second.unlockedAreas, ElementsAre(255));
    EXPECT_THAT(second.chests, IsEmpty());
    EXPECT_THAT(second.unlockedBuildings, IsEmpty());
    // A level without a name stays in the list and holds nullopt, not an empty text.
    EXPECT_EQ(config.levels[2].name, std::nullopt);
}

TEST(FbsToStructTest, LockedItemsKeepCellsSignsAndUnreadLists) {
    const LockedItemsPositionConfig config = FbsToStruct::GetLockedItemsPositionConfigFromFbs(
        OpenFixture<packets::LockedItemsPositionConfigFBS>("locked_items_position_config", "locked_items").root());
    EXPECT_EQ(config.configType, ConfigType::LockedItemPositionConfig);
    ASSERT_EQ(config.positionsByArea.size(), 2u);

    const LockedItemConfig& area = config.positionsByArea[0];
    EXPECT_EQ(area.order, 1);
    ASSERT_EQ(area.positionsByLockLevel.size(), 3u);
    EXPECT_EQ(area.positionsByLockLevel[0].lockLevel, 1);
    // Cells get a z of 0. The value -32768 is the lowest signed 16-bit number; read as unsigned it
    // would become 32768. The next check covers the other end of the range, 32767.
    EXPECT_THAT(area.positionsByLockLevel[0].positions,
                ElementsAre(Vector3IntValue{-3, 2, 0}, Vector3IntValue{1, -32768, 0}));
    EXPECT_EQ(area.positionsByLockLevel[1].positions.at(2), (Vector3IntValue{32767, 4, 0}));

    ASSERT_EQ(area.lockedItems.size(), 3u);
    EXPECT_EQ(area.lockedItems[0].count, 2);
    EXPECT_EQ(area.lockedItems[0].lockLevel, LockLevel::Locked);
    EXPECT_EQ(area.lockedItems[0].itemID, "27-2");
    // The entry without a lock level or item id is kept, so the one after it is still found at
    // index 2.
    EXPECT_EQ(area.lockedItems[1].lockLevel, LockLevel::None);
    EXPECT_EQ(area.lockedItems[1].itemID, std::nullopt);
    EXPECT_TRUE(area.lockedItems[2].isIntroducingSpawner);
    ASSERT_EQ(area.lockedSpawners.size(), 1u);
    // Another full byte: the count must come out as 255 and not -1.
    EXPECT_EQ(area.lockedSpawners[0].count, 255);

    const LockedItemConfig& empty = config.positionsByArea[1];
    EXPECT_THAT(empty.positionsByLockLevel, IsEmpty());
    EXPECT_THAT(empty.lockedItems, IsEmpty());

    // Only the first of these two similarly named lists has an entry, so a converter that filled
    // one from the other would be noticed.
    EXPECT_THAT(config.itemProbabilityByLevel, ElementsAre(IntKeyValue{1, 50}));
    EXPECT_THAT(config.itemProbabilityByLevelBelow5, IsEmpty());
    EXPECT_THAT(config.spawnerProbabilityByLevel, ElementsAre(IntKeyValue{2, 10}, IntKeyValue{2, 10}));
    // The number is carried into the enum as it stands, 65535 included, so a switch over families
    // can meet a value for which it has no case.
    EXPECT_THAT(config.spawnerIntroduceOrder,
                ElementsAre(ItemFamily::WheatAutoProducerSpawner, ItemFamily::TimberAutoProducer,
                            static_cast<ItemFamily>(65535)));
}

TEST(FbsToStructTest, OrdersKeepSignsRepeatsAndEmptyIds) {
    const TasksConfig tasks =
        FbsToStruct::GetTasksConfigFromFbs(OpenFixture<packets::TasksConfigFBS>("tasks_config", "tasks").root());
    EXPECT_EQ(tasks.taskBarTaskLimit, 3);
    ASSERT_EQ(tasks.rewardsByTaskDifficulty.size(), 3u);
    // Rows hold their own difficulty number: index 1 has difficulty 2. Look a row up by that field
    // and not by its position. Its 0 coins are a valid reward amount beside 200 xp.
    EXPECT_EQ(tasks.rewardsByTaskDifficulty[1].taskDifficulty, 2);
    EXPECT_EQ(tasks.rewardsByTaskDifficulty[1].xp, 200);
    EXPECT_EQ(tasks.rewardsByTaskDifficulty[1].coins, 0);
    ASSERT_EQ(tasks.tasksByBatch.size(), 2u);

    const TaskBatch& first = tasks.tasksByBatch[0];
    // The batch ids run 7, then -2. They are neither sorted nor limited to positive numbers, so an
    // id cannot serve as an index.
    EXPECT_EQ(first.batchID, 7);
    ASSERT_EQ(first.tasks.size(), 2u);
    EXPECT_EQ(first.tasks[0].order, 1);
    EXPECT_EQ(first.tasks[0].taskDescription, "Fix the well");
    // An order that needs the same item twice lists it twice; there is no separate count that
    // would allow the entries to be merged.
    EXPECT_THAT(first.tasks[0].itemsRequired, ElementsAre("27-2", "27-2"));
    // The empty id stays as an element, so the list has size 2. A missing list, by contrast, comes
    // out with size 0, as in the second task.
    EXPECT_THAT(first.tasks[0].rewardItems, ElementsAre("14-1", ""));
    EXPECT_EQ(first.tasks[0].taskType, TaskType::Task);
    EXPECT_EQ(first.tasks[0].taskDifficulty, 1);
    EXPECT_EQ(first.tasks[1].taskDescription, std::nullopt);
    EXPECT_THAT(first.tasks[1].rewardItems, IsEmpty());

    const TaskBatch& second = tasks.tasksByBatch[1];
    EXPECT_EQ(second.batchID, -2);
    EXPECT_EQ(static_cast<int>(second.tasks.at(0).taskType), 5);  // passes through unchanged
    EXPECT_EQ(second.tasks[0].taskDifficulty, 9);
}

TEST(FbsToStructTest, AuxOrdersAndWalkInCharacters) {
    const AuxTasksConfig aux = FbsToStruct::GetAuxTasksConfigFromFbs(
        OpenFixture<packets::AuxTasksConfigFBS>("aux_tasks_config", "aux_tasks").root());
    EXPECT_EQ(aux.configType, ConfigType::AuxTaskConfig);
    // The numbers 600, 3, 2, 70, 5 and 9 all differ, so a converter that read one field in place
    // of another would fail here.
    EXPECT_TRUE(aux.enabled);
    EXPECT_EQ(aux.interval, 600);
    EXPECT_EQ(aux.maxTasks, 3);
    EXPECT_EQ(aux.maxTasksAfterConfigTasks, 2);
    EXPECT_EQ(aux.easyTaskProb, 70);
    EXPECT_EQ(aux.easyTaskEnergyReq, 5);
    EXPECT_EQ(aux.mediumTaskEnergyReq, 9);
    EXPECT_THAT(aux.easyTaskItemLevels, ElementsAre(1, 2));
    // The level 4 is listed twice and must be kept twice; the list is not reduced to distinct
    // levels.
    EXPECT_THAT(aux.mediumTaskItemLevels, ElementsAre(3, 4, 4));
    ASSERT_EQ(aux.rewardsByTaskDifficulty.size(), 2u);
    EXPECT_EQ(aux.rewardsByTaskDifficulty[1].taskDifficulty, 9);
    EXPECT_EQ(aux.rewardsByTaskDifficulty[1].coins, 8);

    const WalkInTasksConfig walkIn = FbsToStruct::GetWalkInTasksConfigFromFbs(
        OpenFixture<packets::WalkInTasksConfigFBS>("walk_in_tasks_config", "walk_in").root());
    EXPECT_EQ(walkIn.version, 18);
    // Mira appears twice, at both ends. The names are an ordered list, so a repeat is accepted
    // here although a repeated character in a caption scene is refused.
    EXPECT_THAT(walkIn.characters, ElementsAre("Mira", "Tobin", "Mira"));
}

TEST(FbsToStructTest, BuildingsKeepFileOrderAndDefaultTheirParts) {
    const BuildingsConfig config = FbsToStruct::GetBuildingsConfigFromFbs(
        OpenFixture<packets::BuildingsConfigFBS>("buildings_config", "buildings").root());
    // Sections are looked up by id but also have an order when iterated. The fixture has them as
    // 4, 1, 3, which a std::map would turn into 1, 3, 4, so the container has to remember the
    // order of insertion.
    std::vector<std::int32_t> sections;
    for (const auto& [id, section] : config.sections) {
        sections.push_back(id);
    }
    EXPECT_THAT(sections, ElementsAre(4, 1, 3));

    const BuildingSection& factories = config.sections.at(4);
    EXPECT_EQ(factories.sectionName, "Factories");
    std::vector<std::int32_t> kinds;
    for (const auto& [id, kind] : factories.buildingTypes) {
        kinds.push_back(id);
    }
    // The order of the types within a section is kept in the same way: 5 before 2.
    EXPECT_THAT(kinds, ElementsAre(5, 2));

    // at() takes the building id as its key and not an index, so at(5) works although only two
    // types are in this section.
    const BuildingType& bakery = factories.buildingTypes.at(5);
    EXPECT_EQ(bakery.buildingName, "Bakery");
    EXPECT_EQ(bakery.tilesX, 2);
    EXPECT_EQ(bakery.tilesY, 3);
    EXPECT_EQ(bakery.info, "Bakes bread");
    EXPECT_EQ(bakery.minPopulationRequired, 10);
    EXPECT_EQ(bakery.populationIncrease, 1);
    EXPECT_EQ(bakery.populationCapacityIncrease, 2);
    EXPECT_FLOAT_EQ(bakery.buildTime, 3600.0f);
    EXPECT_EQ(bakery.buildCost, 100);
    EXPECT_EQ(bakery.skipCost, 12);
    EXPECT_EQ(bakery.rewards.xp, 5);
    EXPECT_EQ(bakery.rewards.coins, 6);
    EXPECT_EQ(bakery.rewards.gems, 1);
    // The crop fields are plain members and not an optional part, so a building that grows nothing
    // reads as 0 here.
    EXPECT_FLOAT_EQ(bakery.cropInterval, 0.0f);
    ASSERT_TRUE(bakery.factoryConfig);
    ASSERT_EQ(bakery.factoryConfig->inputs.size(), 2u);
    EXPECT_EQ(bakery.factoryConfig->inputs[0].inputID, "27-3");
    EXPECT_EQ(bakery.factoryConfig->inputs[0].count, 2);
    EXPECT_EQ(bakery.factoryConfig->outputItem, "43-1");
    EXPECT_FLOAT_EQ(bakery.factoryConfig->processingTime, 90.0f);
    EXPECT_EQ(bakery.factoryConfig->slotCost, 4);
    EXPECT_EQ(bakery.factoryConfig->totalSlots, 3);
    EXPECT_EQ(bakery.factoryConfig->processingSkipCost, 2);

    const BuildingType& mill = factories.buildingTypes.at(2);
    // The mill has a factory part with no inputs, while the hut below has no factory part at all.
    // Both cases must stay distinguishable.
    ASSERT_TRUE(mill.factoryConfig);
    EXPECT_THAT(mill.factoryConfig->inputs, IsEmpty());
    // Rewards are a direct member of each building, so they can be read without a presence check.
    EXPECT_EQ(mill.rewards.xp + mill.rewards.coins + mill.rewards.gems, 0);

    // Building ids are unique within their section only: the hut is 1 in section 1 and the field
    // is 1 in section 3. Finding a building therefore takes both ids.
    const BuildingType& hut = config.sections.at(1).buildingTypes.at(1);
    EXPECT_FALSE(hut.factoryConfig);
    const BuildingType& field = config.sections.at(3).buildingTypes.at(1);  // the same id in another section
    EXPECT_FLOAT_EQ(field.cropInterval, 120.0f);
    EXPECT_EQ(field.cropGrowingStages, 3);
    EXPECT_EQ(field.cropSkipCost, 2);
    EXPECT_EQ(field.cropOutputFamily, ItemFamily::Wheat);
}

TEST(FbsToStructTest, FixedPositionsAreCellsOnTheMapPlane) {
    const FixedPositionsConfig config = FbsToStruct::GetFixedPositionsConfigFromFbs(
        OpenFixture<packets::FixedPositionsConfigFBS>("fixed_positions_config", "fixed_positions").root());
    EXPECT_EQ(config.configType, ConfigType::FixedPositionsConfig);
    // The outer key 4 selects a section and the inner key 5 a type within it.
    const auto& factories = config.posByTypeBySec.at(4);
    // The z of each cell is 0, and y keeps its sign.
    EXPECT_THAT(factories.at(5), ElementsAre(glm::ivec3(10, -4, 0), glm::ivec3(11, -4, 0)));
    EXPECT_EQ(factories.begin()->first, 5);
    // A type listed without cells still has its key, so this lookup gives an empty list instead of
    // throwing.
    EXPECT_THAT(config.posByTypeBySec.at(1).at(1), IsEmpty());
}

// Each buffer here passes verification, because OpenFixture would otherwise throw a
// std::runtime_error and EXPECT_THROW would report the wrong type. Verification covers the layout
// of a buffer and not whether keys repeat or names are present, so the converters have to check
// that themselves. Accepting a repeated key would mean silently losing one of the two entries.
TEST(FbsToStructTest, KeysThatCannotBeMappedAreRefused) {
    EXPECT_THROW(FbsToStruct::GetBuildingsConfigFromFbs(
                     OpenFixture<packets::BuildingsConfigFBS>("buildings_config", "repeated_building").root()),
                 ConfigFormatError);
    EXPECT_THROW(
        FbsToStruct::GetFixedPositionsConfigFromFbs(
            OpenFixture<packets::FixedPositionsConfigFBS>("fixed_positions_config", "repeated_section").root()),
        ConfigFormatError);
    // A scene maps each character to one position, so a name given twice would have two competing
    // answers.
    EXPECT_THROW(FbsToStruct::GetCaptionsConfigFromFbs(
                     OpenFixture<packets::CaptionsConfigFBS>("captions_config", "repeated_character").root()),
                 ConfigFormatError);
    // Scenes are found by name, so one without a name has no key to be stored under.
    EXPECT_THROW(FbsToStruct::GetCaptionsConfigFromFbs(
                     OpenFixture<packets::CaptionsConfigFBS>("captions_config", "unnamed_scene").root()),
                 ConfigFormatError);
    // DailyDealsConfig holds this cost directly and not as an optional, so it has no way to say
    // that the cost is absent; the file is refused instead.
    EXPECT_THROW(FbsToStruct::GetDailyDealsConfigFromFbs(
                     OpenFixture<packets::DailyDealsConfigFBS>("daily_deals_config", "no_rare_spawner_cost").root()),
                 ConfigFormatError);
}

TEST(FbsToStructTest, EconomyFiles) {
    const ShopConfig gems =
        FbsToStruct::GetShopConfigFromFbs(OpenFixture<packets::ShopConfigFBS>("shop_config", "gems_shop").root());
    EXPECT_EQ(gems.configType, ConfigType::GemShopConfig);
    ASSERT_EQ(gems.shopOptions.size(), 3u);
    const ShopOption& pack = gems.shopOptions[1];
    EXPECT_EQ(pack.order, 2);
    EXPECT_EQ(pack.currency, "USD");
    // Money prices are whole numbers of hundredths: 499 in USD belongs to the 4.99 in the product
    // id.
    EXPECT_EQ(pack.cost, 499);
    EXPECT_EQ(pack.value, 500);
    EXPECT_EQ(pack.productID, "gems_large_4.99");
    // Gem packs and chests share the ShopOption type. A pack leaves itemId empty, whereas the
    // chest option below fills it, so readers must test it first.
    EXPECT_EQ(pack.itemId, std::nullopt);

    const ShopConfig chests =
        FbsToStruct::GetShopConfigFromFbs(OpenFixture<packets::ShopConfigFBS>("shop_config", "chests_shop").root());
    EXPECT_EQ(chests.shopOptions.at(1).gameCurrency, GameCurrency::Coins);
    EXPECT_EQ(chests.shopOptions.at(1).itemId, "15-1");

    const EnergyBuyConfig energy = FbsToStruct::GetEnergyBuyConfigFromFbs(
        OpenFixture<packets::EnergyBuyConfigFBS>("energy_buy_config", "energy_buy").root());
    // The first pair is all zeros and still counts as an entry. Dropping it would move the cost 10
    // to the front of the list.
    EXPECT_THAT(energy.costByPurchaseCount, ElementsAre(IntKeyValue{0, 0}, IntKeyValue{1, 10}, IntKeyValue{2, 20}));
    EXPECT_EQ(energy.energy, 50);

    const DailyDealsConfig deals = FbsToStruct::GetDailyDealsConfigFromFbs(
        OpenFixture<packets::DailyDealsConfigFBS>("daily_deals_config", "daily_deals").root());
    EXPECT_EQ(deals.taskItemsCount, 2);
    EXPECT_EQ(deals.normalItemsCount, 3);
    EXPECT_EQ(deals.spawnersCount, 1);
    EXPECT_EQ(deals.itemCostByLevel.size(), 3u);
    EXPECT_EQ(deals.rareSpawnerCost.cost, 30);
    EXPECT_EQ(deals.rareSpawnerCost.gameCurrency, GameCurrency::Gems);  // one byte here, two in a shop option
    EXPECT_EQ(deals.commonSpawnerCost.gameCurrency, GameCurrency::Coins);
    EXPECT_EQ(deals.itemsMaxLevel, 3);
    EXPECT_EQ(deals.spawnersMaxLevel, 2);
    EXPECT_EQ(deals.itemCount, 4);
    EXPECT_EQ(deals.refreshCost, 10);

    const SellItemConfig sell = FbsToStruct::GetSellItemConfigFromFbs(
        OpenFixture<packets::SellItemConfigFBS>("sell_item_config", "sell_items").root());
    // The levels come as 7, 1, 1 with different amounts for the two entries of level 1. The list
    // is neither sorted nor merged, so a search by level has to allow for more than one match.
    EXPECT_THAT(sell.levelVsCurrency, ElementsAre(IntKeyValue{7, 1}, IntKeyValue{1, 2}, IntKeyValue{1, 4}));
    EXPECT_FALSE(sell.currencyByConverterItem);
    EXPECT_EQ(sell.producerCost, 50);

    const CommonInfoConfig common = FbsToStruct::GetCommonInfoConfigFromFbs(
        OpenFixture<packets::CommonInfoFBS>("common_info", "common_info").root());
    EXPECT_EQ(common.version, 20);
    EXPECT_EQ(common.configType, ConfigType::CommonInfoConfig);
    EXPECT_EQ(common.maxEnergy, 150);
    EXPECT_EQ(common.refillRate, 90);
}

TEST(FbsToStructTest, CaptionCharactersKeepTheirOrder) {
    const CaptionsConfig config = FbsToStruct::GetCaptionsConfigFromFbs(
        OpenFixture<packets::CaptionsConfigFBS>("captions_config", "captions").root());
    EXPECT_EQ(config.scenes.size(), 9u);
    // A scene that the file does not have is absent from the map and not present with empty
    // contents, so callers have to test for it.
    EXPECT_FALSE(config.scenes.contains("MergeTwo"));

    const SceneCaption& intro = config.scenes.at("Intro1");
    EXPECT_EQ(intro.sceneName, "Intro1");
    // Copied into pairs with a plain string key, since map entries have a const key, so that
    // ElementsAre can compare both contents and order.
    std::vector<std::pair<std::string, std::int32_t>> places(intro.nameAndPositions.begin(),
                                                             intro.nameAndPositions.end());
    EXPECT_THAT(places, ElementsAre(std::pair<std::string, std::int32_t>{"Mira", 0},
                                    std::pair<std::string, std::int32_t>{"Tobin", 1}));
    ASSERT_EQ(intro.captions.size(), 2u);
    // Lines are spoken in their own order: Tobin starts, although Mira comes first among the
    // positions.
    EXPECT_EQ(intro.captions[0].charName, "Tobin");
    EXPECT_EQ(intro.captions[0].dialogue, "Welcome to the valley!");
    EXPECT_EQ(intro.captions[0].expression, "Happy");
    EXPECT_EQ(intro.captions[1].expression, std::nullopt);

    const SceneCaption& orders = config.scenes.at("MultipleOrders");
    // Captions and positions are independent: this scene has a character in place but no lines.
    EXPECT_THAT(orders.captions, IsEmpty());
    EXPECT_EQ(orders.nameAndPositions.size(), 1u);
}

}  // namespace

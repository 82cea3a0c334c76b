// The order batches and the levels they lead through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shipped_data.h"

namespace {

const ShippedData& data = ShippedData::Get();

constexpr std::size_t kBatches = 20;
constexpr std::size_t kLevels = 20;
constexpr std::size_t kRestorationBatches = 14;   // the first order of each repairs one of the town's sights
constexpr std::size_t kOrderPlaces = 3;           // item places on the order card, the customer and the truck
constexpr std::int32_t kMostInOneByte = 255;      // rewards are single bytes in the file
constexpr std::int32_t kMostXpSaved = 65535;      // the saved game holds XP in 16 bits
constexpr std::int32_t kQueuedRewardsLevel = 5;   // from here on level rewards wait in the reward queue
constexpr std::size_t kOrdersOpenedByAReset = 3;  // a game reset opens orders 1 to 3 of its level's batch

const std::set<int> kToolFamilies = {52, 53};
constexpr int kXpFamily = 4;

std::int32_t TopValue(int family) {
    const ChainConfig* chain = data.Chain(family);
    return chain == nullptr ? 0 : chain->items.back().consumable.value_or(ConsumableConfig{}).value;
}

TEST(ShippedOrdersTest, BatchOneIsThreeSmallToolOrdersThatReachLevelTwoTogether) {
    const std::vector<TaskInfoData>& first = data.tasks.tasksByBatch.at(0).tasks;
    ASSERT_EQ(first.size(), 3u);
    std::vector<std::int32_t> xp;
    for (const TaskInfoData& task : first) {
        ASSERT_EQ(task.itemsRequired.size(), 1u) << task.order;
        EXPECT_TRUE(kToolFamilies.contains(ItemId::Parse(task.itemsRequired[0])->family)) << task.order;
        xp.push_back(data.Rewards(task.taskDifficulty).first);
    }
    std::sort(xp.begin(), xp.end());
    const std::int32_t levelTwo = data.levels.levels.at(0).maxXp;
    EXPECT_LT(xp[1] + xp[2], levelTwo) << "two deliveries must not reach level 2";
    EXPECT_GE(xp[0] + xp[1] + xp[2], levelTwo) << "the third delivery must reach level 2";
}

// Level 2 must come from the orders alone, so nothing the player can reach during batch 1 may give XP.
TEST(ShippedOrdersTest, NothingWithinReachOfBatchOneGivesXp) {
    std::set<int> reachable;  // chains whose producer a level-1 player can have
    for (const auto* file : {&data.basicItems, &data.producers}) {
        for (const ChainConfig& chain : *file) {
            if (data.LevelToHave(static_cast<int>(chain.family)) == 1) {
                reachable.insert(static_cast<int>(chain.family));
            }
        }
    }
    EXPECT_EQ(reachable, (std::set<int>{52, 53, 54}));
    for (int family : reachable) {
        for (const ItemConfig& item : data.Chain(family)->items) {
            EXPECT_FALSE(item.xpOnSpawn && !item.xpOnSpawn->empty()) << family << "-" << item.order;
        }
    }
    // The boxes of the opening board hide no XP and nothing of the tool chains: a box of the first order's chain
    // would also make the first-order guide ask for more than the first-batch brakes let the toolbox give.
    for (std::size_t area : {0u, 1u}) {
        for (const LockedItemDataConfig& kind : data.locked.positionsByArea.at(area).lockedItems) {
            const int family = ItemId::Parse(kind.itemID.value_or(""))->family;
            EXPECT_NE(family, kXpFamily) << "area " << area;
            EXPECT_FALSE(reachable.contains(family)) << "area " << area << " hides " << *kind.itemID;
        }
    }
    for (const ChainConfig& chain : data.chests) {
        for (const ItemConfig& item : chain.items) {
            for (const ChestContentConfig& rule : item.chest->chestContents) {
                EXPECT_NE(static_cast<int>(rule.family), kXpFamily) << static_cast<int>(chain.family);
            }
        }
    }
    for (const SectionAndBuilding& allowed : data.levels.levels.at(0).unlockedBuildings) {
        EXPECT_EQ(data.Building({allowed.sectionID, allowed.buildingID})->rewards.xp, 0);
    }
    for (const TaskInfoData& task : data.tasks.tasksByBatch.at(0).tasks) {
        for (const std::string& reward : task.rewardItems) {
            EXPECT_NE(ItemId::Parse(reward)->family, kXpFamily) << reward;
        }
    }
}

// An order shows as soon as earlier ones are done; its items must then be within the player's reach, or the
// order may end up the only one left with nothing to be done about it.
TEST(ShippedOrdersTest, EveryOrderShowsOnlyWhenItsItemsCanBeHad) {
    for (std::size_t b = 1; b <= data.tasks.tasksByBatch.size(); ++b) {
        const std::vector<TaskInfoData>& batch = data.tasks.tasksByBatch[b - 1].tasks;
        for (std::size_t p = 1; p <= batch.size(); ++p) {
            const std::int32_t level = data.LeastLevelWhenShown(b, p);
            for (const std::string& id : batch[p - 1].itemsRequired) {
                const ItemId item = ItemId::Parse(id).value_or(ItemId{});
                const ChainConfig* chain = data.Chain(item.family);
                ASSERT_NE(chain, nullptr) << b << "," << p;
                EXPECT_EQ(chain->itemType, ItemType::BasicItem) << b << "," << p << " asks for " << id;
                const std::optional<std::int32_t> had = data.LevelToHave(item.family);
                EXPECT_TRUE(had && *had <= level) << b << "," << p << " asks for " << id << " at level " << level;
                // The last level of a chain that turns into a producer never stands on the board.
                const bool turns = chain->childSpawner != ItemFamily::None;
                EXPECT_LT(item.level, data.ChainLength(item.family) + (turns ? 0 : 1)) << b << "," << p << " " << id;
            }
        }
    }
    // The milk order of batch 2 comes after the Cow Shed, which opens at level 3.
    EXPECT_EQ(data.tasks.tasksByBatch.at(1).tasks.at(5).itemsRequired, std::vector<std::string>{"37-2"});
    EXPECT_GE(data.LeastLevelWhenShown(2, 6), 3);
}

TEST(ShippedOrdersTest, OrdersHaveTheShapeTheScreensAndTheTownExpect) {
    ASSERT_EQ(data.tasks.tasksByBatch.size(), kBatches);
    EXPECT_EQ(data.tasks.taskBarTaskLimit, 3);
    for (std::size_t b = 1; b <= kBatches; ++b) {
        const std::vector<TaskInfoData>& batch = data.tasks.tasksByBatch[b - 1].tasks;
        EXPECT_GE(batch.size(), kOrdersOpenedByAReset) << b;
        for (const TaskInfoData& task : batch) {
            const bool repairs = task.order == 1 && b <= kRestorationBatches;
            EXPECT_EQ(task.taskType, repairs ? TaskType::Task : TaskType::Order) << b << "," << task.order;
            EXPECT_GE(task.itemsRequired.size(), 1u) << b << "," << task.order;
            EXPECT_LE(task.itemsRequired.size(), kOrderPlaces) << b << "," << task.order;
            EXPECT_TRUE(task.taskDescription && !task.taskDescription->empty()) << b << "," << task.order;
            EXPECT_NE(data.Rewards(task.taskDifficulty), std::make_pair(0, 0)) << b << "," << task.order;
        }
    }
    // The order rewards fly to the counters as the coin and XP items worth at least as much.
    std::vector<RewardsByTaskDifficulty> rows = data.tasks.rewardsByTaskDifficulty;
    rows.insert(rows.end(), data.auxTasks.rewardsByTaskDifficulty.begin(), data.auxTasks.rewardsByTaskDifficulty.end());
    for (const RewardsByTaskDifficulty& row : rows) {
        EXPECT_LE(row.xp, std::min(kMostInOneByte, TopValue(kXpFamily))) << row.taskDifficulty;
        EXPECT_LE(row.coins, std::min(kMostInOneByte, TopValue(1))) << row.taskDifficulty;
    }
}

TEST(ShippedOrdersTest, LevelsRiseToTheLastBoundAndRewardWhatTheirLevelCanTake) {
    ASSERT_EQ(data.levels.levels.size(), kLevels);
    EXPECT_LE(data.levels.levels.back().maxXp, kMostXpSaved);
    for (const XpAndLevel& level : data.levels.levels) {
        EXPECT_TRUE(level.name && !level.name->empty()) << level.level;
        for (const std::string& id : level.chests) {
            if (level.level < kQueuedRewardsLevel) {
                // Credited at once, and only coins, gems and energy are.
                const int family = ItemId::Parse(id)->family;
                EXPECT_TRUE(family == 1 || family == 2 || family == 3) << level.level << ": " << id;
            }
        }
    }
}

// Every level brings something: a building, a map area, or orders of a chain not asked for before.
TEST(ShippedOrdersTest, EveryLevelBringsSomethingNew) {
    std::set<int> asked;
    for (std::size_t n = 1; n <= kLevels; ++n) {
        const XpAndLevel& level = data.levels.levels[n - 1];
        bool fresh = !level.unlockedBuildings.empty() || !level.unlockedAreas.empty();
        for (const TaskInfoData& task : data.tasks.tasksByBatch[n - 1].tasks) {
            for (const std::string& id : task.itemsRequired) {
                fresh = asked.insert(ItemId::Parse(id)->family).second || fresh;
            }
        }
        EXPECT_TRUE(fresh) << "level " << n;
    }
}

}  // namespace

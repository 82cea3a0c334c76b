/*
 * Checks how random draws turn into item ids, from the lookup in a threshold table up to the
 * contents of producers and chests. The table tests pass the draws in by hand. The roll tests use
 * RollRun, which sets the host's seed and reads the fixture chains, then count what many taps or
 * chests give. The seed decides the draws, so those counts do not change from one run to the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/chest_reward.h"
#include "config/config_monitor.h"
#include "downloaded_config.h"
#include "player/rewards/item_id.h"
#include "player/rewards/probability_table.h"
#include "player_run.h"

namespace {

// A run whose producer and chest chains are the fixtures' (laid down as downloaded copies), with a seed of its own.
class RollRun : public PlayerRun {
public:
    explicit RollRun(std::uint64_t seed = 7) {
        engine::Host host = world().GetHost();
        // The seed has to be in the host before the first draw.
        host.seed = seed;
        world().SetHost(host);
        LayDownloadedConfig(DataFolder(), "merge_item_configs", "producer_spawners",
                            "ItemConfigs/ProducerSpawnerConfig/producer_spawners_config.bin");
        LayDownloadedConfig(DataFolder(), "merge_item_configs", "chests", "ItemConfigs/ChestConfig/chests_config.bin");
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        // Raised for these two reads only, so both chains come from the copies just laid down.
        configs.forceReadAgain = true;
        configs.GetProducerSpawnerConfig();
        configs.GetChestsConfig();
        configs.forceReadAgain = false;
    }
};

TEST(RewardTables, TheFirstThresholdAboveTheDrawGivesTheKey) {
    // The numbers are running totals, not separate weights: draws 0 to 59 give 1 and 60 to 99 give
    // 2. In the item table 27-1 has 30 draws, 27-2 has the 50 from 30 to 79, and an entry without
    // a name has the 10 from 80 to 89.
    const std::vector<IntKeyValue> counts = {{1, 60}, {2, 100}};
    const std::vector<StringIntKeyValue> items = {{"27-1", 30}, {"27-2", 80}, {std::nullopt, 90}};
    struct Case {
        std::int32_t draw;
        std::int32_t count;
        std::string item;
    };
    // A threshold must be above the draw, so a draw equal to one falls to the next entry: 30 gives
    // 27-2. The empty item comes about in two ways, from the nameless entry at 80 and from running
    // off the table at 90 and 99.
    for (const Case& c : {Case{0, 1, "27-1"}, Case{29, 1, "27-1"}, Case{30, 1, "27-2"}, Case{59, 1, "27-2"},
                          Case{60, 2, "27-2"}, Case{80, 2, ""}, Case{90, 2, ""}, Case{99, 2, ""}}) {
        EXPECT_EQ(LookUpKey(counts, c.draw), c.count) << c.draw;
        EXPECT_EQ(LookUpItem(items, c.draw), c.item) << c.draw;
    }
    EXPECT_EQ(LookUpKey({}, 0), 0);
    EXPECT_EQ(LookUpKey({{5, 50}}, 50), 0);  // nothing above the draw
}

TEST(RewardTables, ItemIdsJoinFamilyAndLevel) {
    EXPECT_EQ(MakeItemId(ItemFamily::Wheat, 12), "27-12");
    const auto parts = ParseItemId("27-12");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->family, ItemFamily::Wheat);
    EXPECT_EQ(parts->level, 12);
    // Both parts must be there and consist of digits to the end; a sign or trailing text is
    // refused.
    for (const char* bad : {"", "27", "27-", "-2", "a-1", "27-2x", "27-+2"}) EXPECT_FALSE(ParseItemId(bad)) << bad;
}

TEST(ProducerRolls, FollowTheWeightsAndLeaveOutDrawsThatNameNoItem) {
    RollRun run;
    constexpr int kTaps = 4000;
    std::map<std::string, int> seen;
    int total = 0;
    int longest = 0;
    for (int i = 0; i < kTaps; ++i) {
        const auto products = run.user().GetProducerProductIDs(ItemFamily::WheatAutoProducerSpawner, 1);
        longest = std::max(longest, static_cast<int>(products.size()));
        for (const std::string& id : products) ++seen[id];
        total += static_cast<int>(products.size());
    }
    // Two draws in five give two items, of which one in five names none and is left out.
    EXPECT_EQ(longest, 2);
    EXPECT_EQ(seen.size(), 2u) << "only the two named items, never an empty id";
    // One item in three fifths of the taps and two in the rest make 0.6 + 0.8 = 1.4 draws a tap,
    // of which 0.8 name an item, so about 1.12 items a tap.
    EXPECT_NEAR(total / double(kTaps), 1.4 * 0.8, 0.05);
    // Nameless draws are not in the total, so the 0.3 share of 27-1 grows to 0.3 / 0.8 = 0.375 of
    // the items seen.
    EXPECT_NEAR(seen["27-1"] / double(total), 0.3 / 0.8, 0.03);

    EXPECT_TRUE(run.user().GetProducerProductIDs(ItemFamily::WheatAutoProducerSpawner, 2).empty());  // no such level
}

TEST(ProducerRolls, TheRunSeedDecidesEveryDraw) {
    // Every call builds a whole new run, so two equal lists can only come from the equal seed.
    // Fifty taps make it unlikely that two seeds agree by chance.
    auto taps = [](std::uint64_t seed) {
        RollRun run(seed);
        std::vector<std::string> all;
        for (int i = 0; i < 50; ++i) {
            for (auto& id : run.user().GetProducerProductIDs(ItemFamily::WheatAutoProducerSpawner, 1))
                all.push_back(id);
        }
        return all;
    };
    EXPECT_EQ(taps(3), taps(3));
    EXPECT_NE(taps(3), taps(4));
}

TEST(ChestRolls, AnEnergyChestHoldsFixedEnergyWhileTheFirstOrderIsEarly) {
    RollRun run;
    const std::vector<std::string> fixed = {"3-2", "3-2", "3-3", "3-3", "3-4"};
    auto ids = [&] {
        std::vector<std::string> out;
        for (const ChestReward& reward : run.user().GetChestRewards("13-1", ItemFamily::EnergyChest, 1)) {
            EXPECT_FALSE(reward.locked);
            out.push_back(reward.itemID);
        }
        return out;
    };
    // Only the first active order counts. Batch 5 is still early although batch 7 follows it,
    // while below batch 6 is too late although batch 1 stands behind it.
    run.data().activeTasks = {{5, 1}, {7, 1}};
    EXPECT_EQ(ids(), fixed);
    run.data().activeTasks = {{6, 1}, {1, 1}};
    EXPECT_EQ(ids(), std::vector<std::string>{"3-1"});  // its configured contents
    run.data().activeTasks.clear();
    EXPECT_EQ(ids(), std::vector<std::string>{"3-1"});  // no order: no early batch
}

TEST(ChestRolls, ContentsOfNoFamilyAndLevelsNotFoundGiveNothing) {
    RollRun run;
    // An early order is active here as well, yet a normal chest gets no fixed energy: that rule
    // belongs to the energy chest.
    run.data().activeTasks = {{1, 1}};
    std::map<std::string, int> seen;
    int shortChests = 0;
    for (int i = 0; i < 500; ++i) {
        const auto rewards = run.user().GetChestRewards("14-1", ItemFamily::NormalChest, 1);
        EXPECT_LE(rewards.size(), 2u);
        // A content that yields no item is left out and not replaced, so some chests hold fewer
        // than two rewards.
        if (rewards.size() < 2) ++shortChests;
        for (const ChestReward& reward : rewards) ++seen[reward.itemID];
    }
    EXPECT_EQ(seen.size(), 2u);  // "27-1" and "27-3"; never "27-0", never an item of the family-less content
    EXPECT_TRUE(seen.contains("27-1") && seen.contains("27-3"));
    EXPECT_GT(shortChests, 0);
    EXPECT_TRUE(run.user().GetChestRewards("14-2", ItemFamily::NormalChest, 2).empty());  // a level with no chest part
}

}  // namespace

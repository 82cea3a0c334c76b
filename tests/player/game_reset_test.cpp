/*
 * Checks what ResetUserOnGameReset wipes, keeps and grants. Each test fills the user data with the
 * marks of a long game, sets the stored game_reset choice, resets to a level and compares the
 * record. Without that choice the call changes nothing. A reset to level 1 gives a new player's
 * state, and a later level adds coins, gems and the rewards of the levels on the way.
 */
#include <gtest/gtest.h>

#include "config/config_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/waitlist/waitlist_monitor.h"
#include "player_run.h"

namespace {

// A player well into the game: a board, orders, deals, captions seen, a customer waiting, the truck running.
void PlayAWhile(UserData& user) {
    // Each value differs from what a new player has, so anything the reset misses shows up. The
    // 250 XP lie in level 7, between 210 and 280.
    user.coins = 9000;
    user.gems = 300;
    user.xp = 250;
    user.energy = 12;
    // An empty cell is enough: the test only asks whether the board's map has entries left.
    user.tileData[Cell{1, 1, 0}] = nullptr;
    user.activeTasks = {{7, 2}};
    user.completedTasks = {{1, 1}};
    user.unlockedItems = {"27-4"};
    user.unlockedAreas = {0, 1, 2, 3};
    user.areasReadyToUnlock = {4};
    user.resetCounts[ItemFamily::NormalChest] = 3;
    user.dailyDeals.resize(2);
    user.rewardQueueItemIDs = {"14-1"};
    user.captionsShown = {"MergeTwo"};
    user.truckUnlocked = true;
    user.deliveringTask = {7, 1};
    user.npcByWalkInPosition[1] = WalkInTaskPos{"Baker", {-1, 0, true}};
    user.nextDailyDealsTime = DateTime(Ticks(12345));
    user.dailydealsRefreshCount = 2;
}

TEST(GameReset, DoesNothingUnlessTheResetWasChosen) {
    PlayerRun run;
    PlayAWhile(run.data());
    run.user().ResetUserOnGameReset(1);
    EXPECT_EQ(run.data().coins, 9000);
    // The choice is absent for the first call and stored as false for this one; neither may reset
    // anything.
    ZRPlayerPrefs::SetBool("game_reset", false);
    run.user().ResetUserOnGameReset(1);
    EXPECT_EQ(run.data().coins, 9000);
}

TEST(GameReset, ToLevelOneStartsANewPlayerInTheSameRecord) {
    PlayerRun run;
    PlayAWhile(run.data());
    // Captions seen are also stored in the preferences, under the scene's name. The name is taken
    // from the configuration, because the reset can only be expected to clear keys that are listed
    // there.
    const std::string caption = ConfigMonitor::Instance()->GetCaptionsConfig()->scenes.begin()->first;
    ZRPlayerPrefs::SetBool(caption, true);
    ZRPlayerPrefs::SetBool("game_reset", true);
    // The reset must rewrite the record in place: a reference or pointer to the user data taken
    // earlier has to stay valid.
    UserData* record = &run.data();

    run.user().ResetUserOnGameReset(1);

    UserData& user = run.data();
    EXPECT_EQ(&user, record);
    EXPECT_EQ(user.coins, 25);
    EXPECT_EQ(user.gems, 25);
    EXPECT_EQ(user.xp, 0);
    EXPECT_EQ(user.energy, PlayerRun::kMaxEnergy);
    EXPECT_EQ(user.refillTimer, 0.0f) << "a full bar runs no refill, though one ran before the reset";
    // 285 frames of a third of a second make 95 seconds, 5 more than one refill takes, so a refill
    // left running would have added its point by now.
    run.Frames(3 * (PlayerRun::kRefill + 5), 1.0 / 3.0);  // a frame counts at most a third of a second
    EXPECT_EQ(user.energy, PlayerRun::kMaxEnergy) << "the refill never fills past the ceiling";
    // The run's only batch has three tasks, and all three become active.
    EXPECT_EQ(user.activeTasks, (std::vector<TaskID>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_TRUE(user.tileData.empty() && user.completedTasks.empty() && user.unlockedItems.empty());
    EXPECT_TRUE(user.areasReadyToUnlock.empty() && user.resetCounts.empty() && user.dailyDeals.empty());
    EXPECT_TRUE(user.rewardQueueItemIDs.empty() && user.captionsShown.empty());
    EXPECT_EQ(user.unlockedAreas, (std::set<std::int32_t>{0, 1}));
    EXPECT_FALSE(user.truckUnlocked);
    EXPECT_EQ(user.deliveringTask, (TaskID{0, 0}));
    // The walk-in positions themselves stay in the map, each without a customer, so looking one up
    // still works after a reset.
    ASSERT_EQ(user.npcByWalkInPosition.size(), 3u);
    for (const auto& [position, customer] : user.npcByWalkInPosition) EXPECT_FALSE(customer) << position;
    EXPECT_FALSE(ZRPlayerPrefs::HasKey(caption));
    // The daily deals' clock is the shop's, and survives.
    EXPECT_EQ(user.nextDailyDealsTime, DateTime(Ticks(12345)));
    EXPECT_EQ(user.dailydealsRefreshCount, 2);
}

TEST(GameReset, ToALaterLevelGrantsTheLevelsBelowAndTheirBonus) {
    struct Case {
        std::int32_t level;
        // Counts the levels reached, the target included: level 3 takes the coin of level 2, and
        // level 4 takes those of levels 2 and 4. Level 6 credits none directly.
        std::int32_t levelCoins;  // coin rewards of the levels passed that are credited at once
        bool truck;
        bool customer;
    };
    // From the auto-reward level on, the rewards of every level passed go to the reward queue instead.
    for (const Case c : {Case{3, 1, false, true}, Case{4, 2, false, true}, Case{6, 0, true, false}}) {
        PlayerRun run;
        PlayAWhile(run.data());
        run.data().energy = 500;  // above the ceiling: no refill timer afterwards
        ZRPlayerPrefs::SetBool("game_reset", true);
        // Taken before the reset, so the check below counts only the entries the reset adds.
        const std::size_t queued = WaitlistMonitor::Instance()->Count();
        // Read from the configuration, so the expected sum follows the value of the coin item
        // "1-1" that the levels grant.
        const auto coin = ConfigMonitor::Instance()->GetBaseConfig(ItemFamily::Coin)->items.at(0).consumable->value;

        run.user().ResetUserOnGameReset(c.level);

        UserData& user = run.data();
        EXPECT_EQ(run.user().GetCurrentLevel(), c.level) << c.level;
        // The player stands at the very start of the level: level 3 begins at 30 XP, where level 2
        // ends, and level 6 at 150.
        EXPECT_EQ(user.xp, run.user().GetMaxXpForLevel(c.level - 1)) << c.level;
        // For level 4 this is 25 to start with, 500 for each of four levels, and two coin items:
        // 2025 plus twice the coin's value. The 9000 from before are gone.
        EXPECT_EQ(user.coins, 25 + 500 * c.level + c.levelCoins * coin) << c.level;
        EXPECT_EQ(user.gems, 25 + 20 * c.level) << c.level;
        // One entry for each level gained: a reset to level 4 adds three, for levels 2, 3 and 4.
        EXPECT_EQ(WaitlistMonitor::Instance()->Count(), queued + static_cast<std::size_t>(c.level - 1)) << c.level;
        EXPECT_EQ(user.refillTimer, 0.0f);
        EXPECT_EQ(user.truckUnlocked, c.truck) << c.level;
        EXPECT_EQ(user.activeTasks.front(), (TaskID{c.level, 1}));
        // The position must exist in every case, as at() throws otherwise; whether a customer
        // stands there depends on the level.
        const auto& first = user.npcByWalkInPosition.at(0);
        EXPECT_EQ(first.has_value(), c.customer) << c.level;
        if (first) {
            EXPECT_EQ(first->characterName, "Old_Lady");
            EXPECT_EQ(first->taskID, (TaskID{c.level, 1}));
        }
    }
}

}  // namespace

/*
 * Exercises the player record and the monitor that changes it, covering the wallet, XP levels,
 * energy refill and catching up after time away. The tests work through a PlayerRun, which hands
 * out the monitor, the record and a clock that is advanced by hand, so minutes of play need no
 * real waiting. RaiseCounter objects are set up before the action under test, and their counts
 * show which events it raised. Expected numbers come from the configuration the run plays with: a
 * refill period of 90 s, an energy ceiling of 150 and seven XP levels. Changing that configuration
 * means reworking the figures here.
 */
#include <gtest/gtest.h>

#include "core/events/events.h"
#include "core/waitlist/waitlist_monitor.h"
#include "player/player_configs.h"
#include "player/user_monitor.h"
#include "player_run.h"

namespace {

using namespace std::chrono_literals;

// Levels count from 1 while the chain's items count from 0, hence the subtraction. A level outside
// the chain, 0 included, makes at() throw instead of reading a wrong item.
std::int32_t CoinValue(std::int32_t level) {
    const auto chain = PlayerConfigs().GetBaseConfig(ItemFamily::Coin);
    return chain->items.at(static_cast<std::size_t>(level - 1)).consumable->value;
}

TEST(UserData, NewPlayerTakesItsLimitsFromTheCommonInformation) {
    PlayerRun run;
    auto tasks = std::make_shared<TasksConfig>();
    tasks->tasksByBatch.resize(2);
    tasks->tasksByBatch[0].tasks.resize(4);
    auto common = std::make_shared<CommonInfoConfig>();
    common->maxEnergy = 100;
    common->refillRate = 60;
    // Built straight from the two hand-made configs, so the expected values below follow from them
    // and not from the run's own configuration.
    UserData user(tasks, common);

    // The energy limit is read from the class-wide state, but the refill time from the record
    // itself.
    EXPECT_EQ(UserData::Shared().defaultMaxEnergy, 100);
    EXPECT_EQ(user.defaultRefillTime, 60);
    EXPECT_EQ(user.energy, 0);
    EXPECT_EQ(user.refillTimer, 60.0f);
    EXPECT_EQ(user.unlockedAreas, (std::set<std::int32_t>{0, 1}));
    ASSERT_EQ(user.npcByWalkInPosition.size(), 3u);
    for (const auto& [position, customer] : user.npcByWalkInPosition) EXPECT_FALSE(customer) << position;
    // Task IDs count from 1 though the batches are stored from 0: the four tasks of
    // tasksByBatch[0] become {1, 1} to {1, 4}. The second batch adds nothing.
    EXPECT_EQ(user.activeTasks, (std::vector<TaskID>{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(user.deliveringTask, (TaskID{0, 0}));
}

TEST(UserData, ClassWideStateLastsForTheRunOnly) {
    PlayerRun run;
    UserData::Shared().sessionCount = 4;
    run.user().userData = std::make_unique<UserData>(nullptr, nullptr);  // a replaced record keeps it
    EXPECT_EQ(UserData::Shared().sessionCount, 4);
    EXPECT_TRUE(run.data().activeTasks.empty());
    run.Restart();
    EXPECT_EQ(UserData::Shared().sessionCount, 0);
}

TEST(UserMonitor, WalletTellsTheHudOnlyWhenAsked) {
    PlayerRun run;
    RaiseCounter coins(events::CoinsHudUpdate), gems(events::GemsHudUpdate), energy(events::EnergyHudUpdate);
    UserMonitor& user = run.user();

    // The flag decides only whether the HUD event is raised; the balance changes either way. Coins
    // end at 50 - 20 = 30 with a single event.
    user.AddCoins(50, true);
    user.AddCoins(-20, false);
    user.AddGems(7, false);
    user.AddEnergy(3, true);
    EXPECT_EQ(run.data().coins, 30);
    EXPECT_EQ(run.data().gems, 7);
    EXPECT_EQ(run.data().energy, 3);
    EXPECT_EQ(coins.count, 1);
    EXPECT_EQ(gems.count, 0);
    EXPECT_EQ(energy.count, 1);

    // The setters take no flag, and each one raises its event once more.
    user.SetCoins(1);
    user.SetGems(2);
    user.SetEnergy(4);
    EXPECT_EQ(coins.count, 2);
    EXPECT_EQ(gems.count, 1);
    EXPECT_EQ(energy.count, 2);
}

TEST(UserMonitor, XpAcrossTwoLevelsRunsTheLevelRulesOnce) {
    PlayerRun run;
    RaiseCounter levelled(events::LevelledUp), updateUi(events::UpdateUi), hud(events::XpHudUpdate),
        shop(events::UnlockShop), coinsHud(events::CoinsHudUpdate);
    // Modals are counted relative to this baseline, so entries already waiting do not disturb the
    // result.
    const std::size_t queued = WaitlistMonitor::Instance()->Count();

    // 35 XP passes 10 and 30, the ends of levels 1 and 2, in one call. Modals and areas come once
    // per level gained, but LevelledUp and UpdateUi once per call. Unlike in the wallet calls,
    // false does not silence the XP HUD event.
    run.user().AddXp(35, false);  // level 1 to 3

    EXPECT_EQ(run.user().GetCurrentLevel(), 3);
    EXPECT_EQ(levelled.count, 1);
    EXPECT_EQ(updateUi.count, 1);
    EXPECT_EQ(hud.count, 1);
    EXPECT_EQ(WaitlistMonitor::Instance()->Count(), queued + 2);  // one level-up modal per level
    EXPECT_EQ(run.data().areasReadyToUnlock, (std::set<std::int32_t>{2, 3}));
    EXPECT_EQ(run.data().coins, CoinValue(1));  // level 2's coin, credited quietly
    EXPECT_EQ(coinsHud.count, 0);
    EXPECT_EQ(shop.count, 1);

    run.user().AddXp(1, false);  // still level 3: the shop is announced again, no level rules
    EXPECT_EQ(shop.count, 2);
    EXPECT_EQ(levelled.count, 1);
    EXPECT_EQ(hud.count, 2);
}

TEST(UserMonitor, FromTheAutoRewardLevelOnEveryRewardIsQueued) {
    PlayerRun run;
    // Written directly to the record, so no level rules run for levels 2 to 4 and the queue holds
    // only what the next call adds: 60 + 150 = 210 XP.
    run.data().xp = 60;            // level 4
    run.user().AddXp(150, false);  // level 7: levels 5, 6 and 7
    // The comparison covers order as well as content. Coins stay at 0 because nothing is credited
    // directly at these levels, unlike the coin at level 2.
    EXPECT_EQ(run.data().rewardQueueItemIDs, (std::deque<std::string>{"14-1", "1-2"}));
    EXPECT_EQ(run.data().coins, 0);
}

TEST(UserMonitor, LevelsFromXp) {
    PlayerRun run;
    struct Case {
        std::int64_t xp;
        std::int32_t level;
    };
    // A level's maximum is exclusive: 9 is still level 1 and 10 is already level 2. The last level
    // is the exception and keeps 280 and everything above it.
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{279, 7}, Case{280, 7}, Case{5000, 7}}) {
        EXPECT_EQ(run.user().GetLevelForXp(c.xp).first, c.level) << c.xp;
    }
    EXPECT_EQ(run.user().GetLevelForXp(5000).second.maxXp, 280);
    EXPECT_EQ(run.user().GetMaxXpForLevel(2), 30);
    // A level past the end of the table yields 0, not the last maximum.
    EXPECT_EQ(run.user().GetMaxXpForLevel(8), 0);

    // With a default-constructed level table, any lookup must still give a usable level, which is
    // 1.
    run.user().levelConfig = std::make_shared<XPLevelConfig>();
    EXPECT_EQ(run.user().GetLevelForXp(50).first, 1);
}

TEST(UserMonitor, XpPastTheLastLevelStaysThereAndSaturates) {
    PlayerRun run;
    RaiseCounter levelled(events::LevelledUp);
    run.data().xp = 280;
    EXPECT_EQ(run.user().GetCurrentLevel(), 7);
    run.user().AddXp(100, false);
    EXPECT_EQ(levelled.count, 0);

    // 380 + 70000 would be 70380, so the total is held at 65535, the largest 16-bit unsigned
    // value, and does not wrap round.
    run.user().AddXp(70000, false);
    EXPECT_EQ(run.data().xp, 65535);
    run.user().AddXp(1, false);
    EXPECT_EQ(run.data().xp, 65535);
}

TEST(UserMonitor, RefillStopsAtTheCeilingAndRestartsBelowIt) {
    PlayerRun run;
    run.data().energy = 149;
    run.data().refillTimer = 90.0f;
    // 880 frames make 88 s, just short of the 90 s period; the next 30 bring it to 91 s. The
    // margin on both sides keeps rounding in the summed frame times from deciding the result.
    run.Frames(880, 0.1);
    EXPECT_EQ(run.data().energy, 149);
    run.Frames(30, 0.1);
    EXPECT_EQ(run.data().energy, 150);
    EXPECT_EQ(run.data().refillTimer, 0.0f);

    run.user().AddEnergy(100, true);  // a purchase goes past the ceiling
    EXPECT_EQ(run.data().energy, 250);
    EXPECT_EQ(run.data().refillTimer, 0.0f);
    run.Frames(1000, 0.1);
    EXPECT_EQ(run.data().energy, 250);

    // 250 - 150 = 100 drops below the ceiling of 150, which starts the stopped timer with a full
    // period. The 901 frames, 90.1 s, then earn one point.
    run.user().AddEnergy(-150, false);
    EXPECT_EQ(run.data().refillTimer, 90.0f);
    run.Frames(901, 0.1);
    EXPECT_EQ(run.data().energy, 101);
}

TEST(UserMonitor, CatchUpAfterTimeAway) {
    struct Case {
        float left;
        double away;
        std::int32_t energy, wantEnergy;
        float wantTimer;
        int hudEvents;
    };
    // Time away splits into whole periods and a rest: 200 s is 2 x 90 + 20. With 30 s left, the
    // rest leaves 10 s on the timer; with 10 s left, it earns a third point and leaves 90 - (20 -
    // 10) = 80 s.
    const Case cases[] = {
        {30, 200, 10, 12, 10, 1},    // 20 s into a point: not past the 30 s left
        {10, 200, 10, 13, 80, 1},    // past them: one more point
        {30, 20, 10, 10, 10, 0},     // back before the timer ran out
        {30, 20000, 10, 150, 0, 1},  // up to the ceiling, and stopped there
        {30, -100, 10, 10, 30, 0},   // the clock went back: no time passed
    };
    for (const Case& c : cases) {
        // A fresh run per case keeps energy, timer and event counts from carrying over.
        PlayerRun run;
        RaiseCounter hud(events::EnergyHudUpdate);
        run.data().energy = c.energy;
        const DateTime since =
            ZRTime::GetServerTime() - std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(c.away));
        run.user().CatchUpRefill(since, c.left);
        EXPECT_EQ(run.data().energy, c.wantEnergy) << c.left << " " << c.away;
        EXPECT_NEAR(run.data().refillTimer, c.wantTimer, 1e-3) << c.left << " " << c.away;
        EXPECT_EQ(hud.count, c.hudEvents) << c.left << " " << c.away;
    }
}

TEST(UserMonitor, TripToTheBackgroundCatchesUp) {
    PlayerRun run;
    run.data().energy = 10;
    run.data().refillTimer = 30.0f;
    run.world().SetPaused(true);
    // Only the clock moves here and no frames are run, so the gain must come from the catch-up on
    // resuming, not from the ordinary refill.
    run.clock.Advance(200.0);
    run.world().SetPaused(false);
    EXPECT_EQ(run.data().energy, 12);
    EXPECT_NEAR(run.data().refillTimer, 10.0f, 1e-3);
}

TEST(UserMonitor, NothingHappensOnReturnBeforeThePlayerExists) {
    PlayerRun run;
    // Pausing, resuming and running frames must all cope with a null record, and the pause must
    // leave no time stamp behind.
    run.user().userData.reset();
    run.world().SetPaused(true);
    run.clock.Advance(200.0);
    run.world().SetPaused(false);
    run.Frames(3);
    EXPECT_EQ(run.user().lastMinimized, kMinDateTime);
}

TEST(UserMonitor, CatchUpAcrossARestartFromTheSavedStamp) {
    PlayerRun run;
    run.data().energy = 10;
    run.data().refillTimer = 10.0f;
    // The stamp and the remaining time are copied out before the restart, which replaces the
    // record they belong to.
    const DateTime saved = ZRTime::GetServerTime();
    const float left = run.data().refillTimer;

    run.clock.Advance(200.0);
    run.Restart();  // the new run's game clock starts from the server's time, now 200 s on
    // Confirms that the restart gave an empty record; otherwise the 13 below could include energy
    // carried over from the earlier run.
    ASSERT_EQ(run.data().energy, 0);
    run.data().energy = 10;
    run.user().CatchUpRefill(saved, left);
    EXPECT_EQ(run.data().energy, 13);
    EXPECT_NEAR(run.data().refillTimer, 80.0f, 1e-3);

    run.Restart();  // a server clock now behind the saved stamp takes no energy and gives none
    run.data().energy = 10;
    // The stamp lies about an hour ahead of the clock, so the negative time away counts as zero
    // and the timer resumes with the 10 s passed in.
    run.user().CatchUpRefill(saved + 1h, left);
    EXPECT_EQ(run.data().energy, 10);
    EXPECT_NEAR(run.data().refillTimer, 10.0f, 1e-3);
}

}  // namespace

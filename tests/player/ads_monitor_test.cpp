/*
 * Drives the AdsMonitor against the test ad service and checks both the flags it keeps and the
 * events it raises. Calls go in through ShowRewardedAd or Initialize, the service answers as its
 * Options say, and the answers come back as names in the run's log, so a test reads one sequence
 * for a whole load, show and close. Options must be set before the call they are to affect. The
 * close of an ad needs frames to pass before it is heard.
 */
#include <gtest/gtest.h>

#include "core/events/events.h"
#include "platform/desktop/test_rewarded_ads.h"
#include "player/ads/ads_monitor.h"
#include "player_run.h"

namespace {

// A player with the test ad service, watching every ad to the end unless told otherwise, and a log of the ad
// events in the order they came.
class AdRun : public PlayerRun {
public:
    AdRun() {
        ads.Options().forcedAnswer = platform::TestAdAnswer::Watched;
        settings.adUnit = "test-unit";
        // The host is taken as it stands and put back with one service added, so the analytics
        // that PlayerRun put there stays in place.
        engine::Host host = world().GetHost();
        host.rewardedAds = &ads;
        world().SetHost(host);
        EventMonitor& bus = *EventMonitor::Instance();
        for (const auto* event :
             {&events::RewardedAdLoaded, &events::RewardedAdLoadFailed, &events::RewardedAdOpening,
              &events::RewardedAdShowFailed, &events::RewardedAdRewardEarned, &events::RewardedAdClosed}) {
            const std::string name(event->name);
            connections.push_back(bus.Listen(*event, [this, name] { heard.push_back(name); }));
        }
    }

    AdsMonitor& monitor() { return *AdsMonitor::Instance(); }

    platform::TestRewardedAds ads;
    std::vector<std::string> heard;
    // Declared after the log, so it is destroyed first: the connections go before the vector their
    // listeners write to.
    std::vector<engine::Connection> connections;
};

TEST(Ads, TheFirstShowStartsTheServiceAndALoadThatTheShopHearsOf) {
    AdRun run;
    // With loads held, the state between asking and answer can be seen; otherwise the load would
    // be over before ShowRewardedAd returned.
    run.ads.Options().holdLoads = true;

    run.monitor().ShowRewardedAd();
    EXPECT_TRUE(run.ads.Started());
    EXPECT_EQ(run.ads.AdsMade(), 1);
    EXPECT_EQ(run.monitor().rewardAdUnitId, "test-unit");
    EXPECT_TRUE(run.monitor().loadingRewardedAd);
    EXPECT_TRUE(run.heard.empty());

    run.monitor().RequestRewardBasedVideo();  // "Already loading ad"
    run.monitor().ShowRewardedAd();
    EXPECT_EQ(run.ads.AdsMade(), 1);

    run.ads.ReleaseLoads();
    EXPECT_EQ(run.heard, std::vector<std::string>{"rewarded-ad-loaded"});
    EXPECT_TRUE(run.monitor().rewardedAdAvailable);
    EXPECT_FALSE(run.monitor().loadingRewardedAd);
}

TEST(Ads, AWatchedAdEarnsItsRewardThenClosesAndTheNextOneLoads) {
    AdRun run;
    run.monitor().Initialize();
    ASSERT_TRUE(run.monitor().rewardedAdAvailable);
    // Initialize has already logged its load, so the log is cleared to begin with the show.
    run.heard.clear();

    run.monitor().ShowRewardedAd();
    EXPECT_EQ(run.heard, (std::vector<std::string>{"rewarded-ad-opening", "rewarded-ad-reward-earned"}));
    run.Frames(2);  // the close is heard one step later, with the next ad asked for
    EXPECT_EQ(run.heard, (std::vector<std::string>{"rewarded-ad-opening", "rewarded-ad-reward-earned",
                                                   "rewarded-ad-loaded", "rewarded-ad-closed"}));
    // One ad came from Initialize and one from the close; only the first was shown.
    EXPECT_EQ(run.ads.AdsMade(), 2);
    EXPECT_EQ(run.ads.AdsShown(), 1);
}

TEST(Ads, AnAdClosedEarlyEarnsNothingAndWithoutInternetNoNextOneLoads) {
    AdRun run;
    run.ads.Options().forcedAnswer = platform::TestAdAnswer::ClosedEarly;
    run.monitor().Initialize();
    run.heard.clear();
    // Cut off only after the first ad has loaded: that ad can still be shown, but its close asks
    // for no other, so the count of ads made stays at 1.
    run.device.reachable = false;

    run.monitor().ShowRewardedAd();
    run.Frames(2);
    EXPECT_EQ(run.heard, (std::vector<std::string>{"rewarded-ad-opening", "rewarded-ad-closed"}));
    EXPECT_EQ(run.ads.AdsMade(), 1);
    EXPECT_FALSE(run.monitor().rewardedAdAvailable);
}

TEST(Ads, FailedLoadsAndShowsAreHeardAndTheNextShowLoadsAgain) {
    AdRun run;
    run.ads.Options().loadFailure = "no fill";
    run.monitor().Initialize();
    EXPECT_EQ(run.heard, std::vector<std::string>{"rewarded-ad-load-failed"});
    EXPECT_FALSE(run.monitor().loadingRewardedAd);
    EXPECT_FALSE(run.monitor().rewardedAdAvailable);

    run.ads.Options().loadFailure.reset();
    run.ads.Options().showFailure = "the ad cannot be shown";
    // The failed load left no ad and no load running, so this call makes ad number two instead of
    // showing anything.
    run.monitor().ShowRewardedAd();  // nothing loaded: loads
    EXPECT_EQ(run.ads.AdsMade(), 2);
    // Now an ad is there and the show itself fails. That uses the ad up: it is no longer
    // available, and it does not count as shown.
    run.monitor().ShowRewardedAd();
    EXPECT_EQ(run.heard,
              (std::vector<std::string>{"rewarded-ad-load-failed", "rewarded-ad-loaded", "rewarded-ad-show-failed"}));
    EXPECT_FALSE(run.monitor().rewardedAdAvailable);
    EXPECT_EQ(run.ads.AdsShown(), 0);
}

}  // namespace

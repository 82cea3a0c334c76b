/*
 * Tests which callbacks of the desktop ad service still run once an ad or its handlers have been
 * let go. Options fix the course beforehand, either by holding loads back until ReleaseLoads or by
 * forcing the answer to the ad.
 */
#include <gtest/gtest.h>

#include "platform/desktop/test_rewarded_ads.h"

namespace platform {
namespace {

TEST(TestRewardedAds, AHeldLoadReachesOnlyAnAdThatStillLives) {
    TestRewardedAds ads;
    ads.Options().holdLoads = true;
    int loaded = 0;
    auto kept = ads.CreateAd("unit");
    auto dropped = ads.CreateAd("unit");
    for (auto* ad : {kept.get(), dropped.get()}) {
        RewardedAdHandlers handlers;
        handlers.onLoaded = [&] { ++loaded; };
        ad->SetHandlers(std::move(handlers));
        ad->Load();
    }
    // Destroyed while its load is still held back, so ReleaseLoads must pass it over.
    dropped.reset();
    EXPECT_FALSE(kept->IsLoaded());
    ads.ReleaseLoads();
    // Both ads add to the same counter, so 1 instead of 2 shows that the dropped ad was not
    // called.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(kept->IsLoaded());
}

TEST(TestRewardedAds, AHandlerMayLetItsAdGoWhileTheShowRuns) {
    TestRewardedAds ads;
    ads.Options().forcedAnswer = TestAdAnswer::Watched;
    std::unique_ptr<RewardedAd> ad = ads.CreateAd("unit");
    std::vector<std::string> heard;
    RewardedAdHandlers handlers;
    handlers.onOpening = [&] { heard.push_back("opening"); };
    handlers.onRewardEarned = [&](double amount, const std::string& type) {
        heard.push_back(type + " " + std::to_string(static_cast<int>(amount)));
        // This swaps the handlers while one of them is running. Show must not go on with the old
        // set, so "closed" is never heard.
        ad->SetHandlers({});  // unbinds the rest at once
    };
    handlers.onClosed = [&] { heard.push_back("closed"); };
    ad->SetHandlers(std::move(handlers));
    ad->Load();
    ad->Show();
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "test_reward 1"}));
    // Showing uses the loaded ad up, and it counts as shown although its close went unheard.
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(ads.AdsShown(), 1);
}

}  // namespace
}  // namespace platform

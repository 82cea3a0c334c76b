#pragma once
// The rewarded video ads: starts the ad service on first need, loads one ad at a time, shows it on request and
// turns every result into an event on the bus ("rewarded-ad-loaded", "-load-failed", "-opening", "-show-failed",
// "-reward-earned", "-closed"). What a watched ad is worth is for the shop to decide.
#include <memory>
#include <string>

#include "core/services/singleton.h"
#include "engine/core/routine.h"
#include "platform/rewarded_ads.h"

class AdsMonitor : public Singleton<AdsMonitor> {
public:
    bool loadingRewardedAd = false;
    bool rewardedAdAvailable = false;
    std::unique_ptr<platform::RewardedAd> rewardBasedVideo;
    bool initialized = false;
    std::string rewardAdUnitId;

    // Starts the service once and asks for an ad.
    void Initialize();
    // Loads an ad unless one is loaded or loading.
    void RequestRewardBasedVideo();
    // Shows the loaded ad, or asks for one.
    void ShowRewardedAd();

private:
    void BindHandlers();
    void UnbindHandlers();

    void HandleLoaded();
    void HandleFailedToLoad(const std::string& message);
    void HandleOpening();
    void HandleFailedToShow(const std::string& message);
    void HandleEarnedReward(double amount, const std::string& type);
    void HandleClosed();
    engine::Routine AfterClose();
};

#pragma once
// The rewarded video ad service: one ad at a time is loaded for an ad unit, then shown.
//
// The service is started once; each ad is an object that loads, reports through its handlers and is shown.
// Handlers run on the main thread. Setting new handlers (or empty ones) unbinds the earlier ones at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct RewardedAdHandlers {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& message)> onFailedToShow;
    std::function<void(double amount, const std::string& type)> onRewardEarned;
    std::function<void()> onClosed;
    // What the ad earned: value in millionths of the currency unit.
    std::function<void(std::int64_t valueMicros, const std::string& currencyCode)> onPaid;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void SetHandlers(RewardedAdHandlers handlers) = 0;

    // Asks for an ad (a plain request, no targeting); onLoaded or onFailedToLoad follows.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;

    // Shows the loaded ad: onOpening, maybe onRewardEarned, then onClosed; or onFailedToShow.
    virtual void Show() = 0;
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    // Starts the ad service; `onStarted` follows when it is up (callers need not wait for it).
    virtual void Start(std::function<void()> onStarted) = 0;

    // A new ad for the ad unit, not loaded yet.
    virtual std::unique_ptr<RewardedAd> CreateAd(const std::string& adUnitId) = 0;
};

}  // namespace platform

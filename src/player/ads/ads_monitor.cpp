/*
 * Holds one rewarded ad and takes it through load, show and close, with two flags as the state:
 * loadingRewardedAd covers the time from the request to its result, rewardedAdAvailable the time
 * from the loaded report until the ad opens or fails to show. The ad's reports come in through
 * bound handlers, which settle the flags before raising an event, so listeners see the new state.
 * After a close, a routine asks for the next ad one frame later.
 */
#include "player/ads/ads_monitor.h"

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/run_host.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace {

// Without a bus the event is dropped, so a report that comes outside the bus's lifetime goes
// unheard.
void Raise(const auto& event) {
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(event);
}

bool InternetReachable() {
    return run_host::Device().IsReachable(run_host::Settings().routerHost);
}

}  // namespace

void AdsMonitor::Initialize() {
    loadingRewardedAd = false;
    if (initialized) return;
    // Set before the request below: RequestRewardBasedVideo calls Initialize while this is false,
    // so the two would otherwise call each other without end.
    initialized = true;
    if (platform::RewardedAds* service = run_host::RewardedAds()) {
        service->Start([] { spdlog::info("ads: the ad service is up"); });
    }
    RequestRewardBasedVideo();
}

void AdsMonitor::RequestRewardBasedVideo() {
    if (!initialized) {
        Initialize();
        return;
    }
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) return;
    if (loadingRewardedAd || rewardedAdAvailable) {
        spdlog::info("Already loading ad");
        return;
    }
    platform::RewardedAds* service = run_host::RewardedAds();
    if (!service) {
        spdlog::info("ads: no ad service on this run");
        return;
    }
    // Raised before Load, with the handlers bound before it too, so that a report made during Load
    // is heard and its clearing of the flag is not overwritten.
    loadingRewardedAd = true;
    rewardAdUnitId = run_host::Settings().adUnit;
    // Assigning destroys the ad held before, so this must not run from within that ad's own
    // report.
    rewardBasedVideo = service->CreateAd(rewardAdUnitId);
    BindHandlers();
    rewardBasedVideo->Load();
}

void AdsMonitor::ShowRewardedAd() {
    if ((rewardBasedVideo && rewardBasedVideo->IsLoaded()) || rewardedAdAvailable) {
        if (rewardBasedVideo) rewardBasedVideo->Show();
        return;
    }
    // Nothing is shown on this call: once the ad has loaded, the caller has to ask again.
    if (!loadingRewardedAd) RequestRewardBasedVideo();
}

void AdsMonitor::BindHandlers() {
    // The ad may report after this service is gone; its reports then change nothing.
    engine::Handle<AdsMonitor> self(this);
    platform::RewardedAdHandlers handlers;
    handlers.onLoaded = [self] {
        if (auto* ads = self.Get()) ads->HandleLoaded();
    };
    handlers.onFailedToLoad = [self](const std::string& message) {
        if (auto* ads = self.Get()) ads->HandleFailedToLoad(message);
    };
    handlers.onOpening = [self] {
        if (auto* ads = self.Get()) ads->HandleOpening();
    };
    handlers.onFailedToShow = [self](const std::string& message) {
        if (auto* ads = self.Get()) ads->HandleFailedToShow(message);
    };
    handlers.onRewardEarned = [self](double amount, const std::string& type) {
        if (auto* ads = self.Get()) ads->HandleEarnedReward(amount, type);
    };
    handlers.onClosed = [self] {
        if (auto* ads = self.Get()) ads->HandleClosed();
    };
    handlers.onPaid = [](std::int64_t valueMicros, const std::string& currencyCode) {
        spdlog::info("ads: the ad paid {} micro-units of {}", valueMicros, currencyCode);
    };
    rewardBasedVideo->SetHandlers(std::move(handlers));
}

// Leaves only the failed-to-show report bound, as a failed show may still follow.
void AdsMonitor::UnbindHandlers() {
    if (!rewardBasedVideo) return;
    engine::Handle<AdsMonitor> self(this);
    platform::RewardedAdHandlers handlers;
    handlers.onFailedToShow = [self](const std::string& message) {
        if (auto* ads = self.Get()) ads->HandleFailedToShow(message);
    };
    rewardBasedVideo->SetHandlers(std::move(handlers));
}

void AdsMonitor::HandleLoaded() {
    spdlog::info("HandleRewardedAdLoaded event received");
    loadingRewardedAd = false;
    rewardedAdAvailable = true;
    Raise(events::RewardedAdLoaded);
}

void AdsMonitor::HandleFailedToLoad(const std::string& message) {
    spdlog::info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    // With this cleared, a later request can create a new ad; no retry starts here.
    loadingRewardedAd = false;
    UnbindHandlers();
    Raise(events::RewardedAdLoadFailed);
}

void AdsMonitor::HandleOpening() {
    spdlog::info("HandleRewardedAdOpening event received");
    loadingRewardedAd = false;
    // Cleared on opening rather than on close, so the ad on screen no longer counts as one in
    // stock.
    rewardedAdAvailable = false;
    Raise(events::RewardedAdOpening);
}

void AdsMonitor::HandleFailedToShow(const std::string& message) {
    spdlog::info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    loadingRewardedAd = false;
    rewardedAdAvailable = false;
    UnbindHandlers();
    Raise(events::RewardedAdShowFailed);
}

void AdsMonitor::HandleEarnedReward(double amount, const std::string& type) {
    spdlog::info("HandleRewardedAdEarnedReward event received for {} {}", amount, type);
    // Flags and handlers stay as they are, since the close has its own report and that does the
    // tidying up.
    Raise(events::RewardedAdRewardEarned);
}

void AdsMonitor::HandleClosed() {
    spdlog::info("HandleRewardedAdClosed event received");
    UnbindHandlers();
    StartRoutine(AfterClose());
}

// One step after the close, once the closed ad's own report has returned: the next ad is asked for (the closed
// one is let go then) and the shop hears of the close.
engine::Routine AdsMonitor::AfterClose() {
    co_await engine::NextFrame();
    // Offline, only the request is skipped; the close is raised either way. The request goes
    // first, so a listener can already find the next load under way.
    if (InternetReachable()) RequestRewardBasedVideo();
    Raise(events::RewardedAdClosed);
}

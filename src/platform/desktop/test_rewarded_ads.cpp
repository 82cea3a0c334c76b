/*
 * Plays rewarded ads through a dialog or forced answers, reporting each step to the handlers set
 * on the ad. The service and its ads share one block of options, counters and held loads, while
 * each ad's own state sits in a separate block. Load settles at once or, when loads are held,
 * waits for ReleaseLoads; Show uses up a finished load, asks for the answer and reports the
 * outcome. Handlers run inside these calls, so they may change or destroy the ad on the way.
 */
#include "platform/desktop/test_rewarded_ads.h"

#include <spdlog/spdlog.h>

#include "platform/desktop/test_dialog.h"

namespace platform {

namespace {
constexpr const char* kPaidCurrency = "USD";
constexpr std::int64_t kPaidMicros = 0;  // a test ad earns nothing
}  // namespace

// One ad's state, in a block of its own that a held load reaches only while the ad lives.
struct AdState {
    RewardedAdHandlers handlers;
    std::string adUnitId;
    bool loaded = false;
};

// Owned jointly by the service and its ads, so an ad that outlives the service still finds its
// options and counters.
struct TestRewardedAds::Shared {
    Behaviour behaviour;
    std::vector<std::weak_ptr<AdState>> heldLoads;
    std::int32_t made = 0;
    std::int32_t shown = 0;
};

namespace {

// A handler may replace the handlers, or end the ad, while it runs: it is called from a copy.
template <class Fn, class... Args>
void Call(const Fn& fn, Args... args) {
    // An empty handler is skipped, and the arguments are copies too, so a message stays valid if
    // the handler changes the options.
    if (Fn copy = fn) copy(args...);
}

void FinishLoad(AdState& ad, const TestRewardedAds::Behaviour& behaviour) {
    if (behaviour.loadFailure) {
        Call(ad.handlers.onFailedToLoad, *behaviour.loadFailure);
        return;
    }
    ad.loaded = true;
    Call(ad.handlers.onLoaded);
}

}  // namespace

class TestRewardedAds::Ad : public RewardedAd {
public:
    Ad(std::shared_ptr<Shared> shared, std::string adUnitId)
        : shared_(std::move(shared)), state_(std::make_shared<AdState>()) {
        state_->adUnitId = std::move(adUnitId);
    }

    void SetHandlers(RewardedAdHandlers handlers) override { state_->handlers = std::move(handlers); }

    void Load() override {
        if (shared_->behaviour.holdLoads) {
            // Whether the load fails is decided at release, from the options set by then.
            shared_->heldLoads.push_back(state_);
            return;
        }
        FinishLoad(*state_, shared_->behaviour);
    }

    bool IsLoaded() const override { return state_->loaded; }

    void Show() override {
        // Held by this call, so that a handler that lets the ad go does not end it under our feet.
        const std::shared_ptr<AdState> ad = state_;
        // The ad's own pointer to this block goes when a handler destroys the ad, yet the options
        // are still read below.
        const std::shared_ptr<Shared> shared = shared_;
        if (!ad->loaded) {
            Call(ad->handlers.onFailedToShow, std::string("no test ad is loaded"));
            return;
        }
        if (shared->behaviour.showFailure) {
            Call(ad->handlers.onFailedToShow, *shared->behaviour.showFailure);
            return;
        }
        // One load allows one show. Cleared before the handlers run, so a load they start for the
        // next show is not wiped out.
        ad->loaded = false;
        ++shared->shown;
        Call(ad->handlers.onOpening);
        if (Ask(*ad, shared->behaviour) == TestAdAnswer::Watched) {
            Call(ad->handlers.onRewardEarned, kRewardAmount, std::string(kRewardType));
            Call(ad->handlers.onPaid, kPaidMicros, std::string(kPaidCurrency));
        }
        Call(ad->handlers.onClosed);
    }

private:
    static TestAdAnswer Ask(const AdState& ad, const Behaviour& behaviour) {
        if (behaviour.forcedAnswer) return *behaviour.forcedAnswer;
        const auto pressed = AskInTestDialog(
            "Test ad", "Test ad: this is not a real advertisement, and nothing is paid.\n\nAd unit: " + ad.adUnitId,
            {"Watched to the end (test)", "Close early"});
        return pressed && *pressed == 0 ? TestAdAnswer::Watched : TestAdAnswer::ClosedEarly;
    }

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<AdState> state_;
};

TestRewardedAds::TestRewardedAds() : shared_(std::make_shared<Shared>()) {}
TestRewardedAds::~TestRewardedAds() = default;

void TestRewardedAds::Start(std::function<void()> onStarted) {
    started_ = true;
    spdlog::info("test ads: started; every ad is a test ad");
    if (onStarted) onStarted();
}

std::unique_ptr<RewardedAd> TestRewardedAds::CreateAd(const std::string& adUnitId) {
    ++shared_->made;
    return std::make_unique<Ad>(shared_, adUnitId);
}

TestRewardedAds::Behaviour& TestRewardedAds::Options() {
    return shared_->behaviour;
}

std::int32_t TestRewardedAds::AdsMade() const {
    return shared_->made;
}

std::int32_t TestRewardedAds::AdsShown() const {
    return shared_->shown;
}

void TestRewardedAds::ReleaseLoads() {
    // The list is taken first, so a load that a handler asks for during the release is queued for
    // the next one.
    auto held = std::move(shared_->heldLoads);
    shared_->heldLoads.clear();
    for (const auto& weak : held) {
        if (const auto ad = weak.lock()) FinishLoad(*ad, shared_->behaviour);  // an ad let go hears nothing
    }
}

}  // namespace platform

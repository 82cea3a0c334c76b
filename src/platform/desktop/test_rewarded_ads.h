#pragma once
// The rewarded video ads of this computer: each ad is a test ad, shown as a dialog clearly marked as one, that
// earns its reward when the person at the computer says it was watched to the end. Nothing is paid and nothing
// leaves the machine. Tests force the answers instead of asking, make loads or shows fail, and can hold loads
// back until they release them, as a slow ad network would.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rewarded_ads.h"

namespace platform {

enum class TestAdAnswer {
    Watched,     // watched to the end: reward earned, then closed
    ClosedEarly  // closed before the end: no reward
};

class TestRewardedAds : public RewardedAds {
public:
    static constexpr const char* kRewardType = "test_reward";
    static constexpr double kRewardAmount = 1.0;

    // What every ad of this service does.
    struct Behaviour {
        std::optional<TestAdAnswer> forcedAnswer;  // none: ask in a dialog
        std::optional<std::string> loadFailure;    // set: every load fails with this message
        std::optional<std::string> showFailure;    // set: every show fails with this message
        bool holdLoads = false;                    // loads finish only at ReleaseLoads
    };

    TestRewardedAds();
    ~TestRewardedAds() override;

    void Start(std::function<void()> onStarted) override;
    std::unique_ptr<RewardedAd> CreateAd(const std::string& adUnitId) override;

    Behaviour& Options();
    // Finishes the loads held back so far, in the order they were asked for.
    void ReleaseLoads();
    bool Started() const { return started_; }
    std::int32_t AdsMade() const;
    std::int32_t AdsShown() const;

private:
    struct Shared;
    class Ad;

    std::shared_ptr<Shared> shared_;
    bool started_ = false;
};

}  // namespace platform

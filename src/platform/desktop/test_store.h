#pragma once
// The store of this computer: every product is sold as a test purchase that takes no money. Each purchase asks
// in a dialog clearly marked as a test ("Test purchase: no money is taken") unless an answer is forced, as tests
// and the playtest do. A bought product stays pending, kept in test_store.json in the data folder, until the game
// confirms it, and a pending purchase is reported again at the next start. Nothing leaves the machine.
//
// Prices come from the product id's last "_"-separated part (whole units and a currency code, "5usd"): one cent
// below the whole amount, in that currency.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace platform {

enum class TestPurchaseAnswer {
    Buy,     // the purchase goes through
    Cancel,  // the player backs out: UserCancelled
    Fail,    // the store fails it: PaymentDeclined
};

class TestStore : public Store {
public:
    static constexpr const char* kFileName = "test_store.json";

    explicit TestStore(const std::filesystem::path& dataFolder);

    void Start(const std::vector<std::string>& productIds, StoreHandlers handlers) override;
    void ClearHandlers() override;
    bool IsReady() const override { return ready_; }
    std::vector<StoreProduct> Products() const override { return products_; }
    const StoreProduct* FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    // Answers every purchase without a dialog; none asks again.
    void ForceAnswer(std::optional<TestPurchaseAnswer> answer) { forcedAnswer_ = answer; }
    // Makes the next starts fail for this reason; none lets them succeed.
    void ForceStartFailure(std::optional<StoreStartFailure> reason) { startFailure_ = reason; }
    // Products bought and not yet confirmed, with their transaction ids.
    const std::map<std::string, std::string>& Pending() const { return pending_; }
    // How many purchases were confirmed in this run.
    std::int32_t ConfirmedCount() const { return confirmed_; }

private:
    StoreProduct* Find(const std::string& productId);
    TestPurchaseAnswer Ask(const StoreProduct& product) const;
    void Load();
    void Save() const;

    std::filesystem::path file_;
    StoreHandlers handlers_;
    std::vector<StoreProduct> products_;
    std::map<std::string, std::string> pending_;
    std::int64_t lastTransaction_ = 0;
    std::int32_t confirmed_ = 0;
    bool ready_ = false;
    std::optional<TestPurchaseAnswer> forcedAnswer_;
    std::optional<StoreStartFailure> startFailure_;
};

}  // namespace platform

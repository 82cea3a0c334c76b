/*
 * Drives the purchase manager against a test store with forced answers and checks what a purchase
 * does to the gems, the saved game, the cached prices and the analytics log. ShopRun lays down the
 * gem shop, then puts a store and an attribution service into the world's host. The purchase tests
 * call Initialize() before they buy, since a manager that has not started ignores purchases.
 * WatchingStore samples the gems at the moment of confirmation, which lets a test check the order
 * of credit, save and confirmation and not just the end state.
 */
#include <gtest/gtest.h>

#include "config/config_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "downloaded_config.h"
#include "platform/desktop/local_attribution.h"
#include "platform/desktop/test_store.h"
#include "platform/files.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/store/currency_helper.h"
#include "player/store/purchase_manager.h"
#include "player_run.h"
#include "schema/game_play_data_generated.h"

namespace {

constexpr const char* kPack = "test_gems_50_3usd";           // 50 gems
constexpr const char* kPricelessPack = "test_gems_70_free";  // 70 gems, no price in its id
constexpr const char* kCoinPack = "test_coins_5_1usd";       // not a gem pack

// The gems of the saved game on disk; -1 when there is none.
std::int64_t SavedGems() {
    const auto bytes = platform::ReadFile(Paths::FilePaths::LOCAL_PLAYER_DATA());
    if (!bytes) return -1;
    flatbuffers::Verifier verifier(bytes->data(), bytes->size());
    // The generated accessors follow offsets without checking them, so a cut or damaged file has
    // to be turned away here, before the root is read.
    if (!packets::VerifyGamePlayDataFBSBuffer(verifier)) return -1;
    const auto* saved = packets::GetGamePlayDataFBS(bytes->data());
    // Gems that equal the field's default are not stored and read back as that default, so only a
    // missing user table gives -1 here.
    return saved->User() ? saved->User()->Gems() : -1;
}

// The test store, noting the player's gems, in play and in the saved game, when it is told a purchase is done.
class WatchingStore : public platform::TestStore {
public:
    using TestStore::TestStore;
    // Both samples are taken before the base class is called, so they show the state at the time
    // the store is told. The base call must stay, or the purchase would never be confirmed in the
    // test store.
    void ConfirmPendingPurchase(const std::string& productId) override {
        gemsAtConfirm.push_back(UserMonitor::Instance()->userData->gems);
        savedGemsAtConfirm.push_back(SavedGems());
        TestStore::ConfirmPendingPurchase(productId);
    }
    std::vector<std::int64_t> gemsAtConfirm;
    std::vector<std::int64_t> savedGemsAtConfirm;
};

// A player with the fixture gem shop, a store that buys without asking, attribution into analytics.jsonl, and
// analytics ready.
class ShopRun : public PlayerRun {
public:
    ShopRun() {
        LayDownloadedConfig(DataFolder(), "shop_config", "gems_shop", "gems_shop_config.bin");
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        // The flag is up just for the one GetShopConfig() call, so the copy laid down above is
        // what gets read, and later calls go their usual way.
        configs.forceReadAgain = true;
        configs.GetShopConfig(ShopSection::Gems);
        configs.forceReadAgain = false;
        OpenStore();
        attribution = std::make_unique<platform::LocalAttribution>(DataFolder());
        // The host is a copy: a change to it reaches the world only through SetHost(). It is taken
        // after OpenStore(), so it already carries the store pointer and does not overwrite it
        // with an older value.
        engine::Host host = world().GetHost();
        host.attribution = attribution.get();
        world().SetHost(host);
        AnalyticsEventManager::Instance()->Initialize();
        // This id comes back in the callback parameters of the revenue event.
        world().GetHost().preferences->SetString("user_id", "player-42");
    }

    // A new store on the same data folder, as at the next start.
    void OpenStore() {
        // On a second call the assignment destroys the store that the host still points to, so
        // SetHost() must follow before anything uses the store. The forced answer belongs to the
        // store object and has to be given to each new one.
        store = std::make_unique<WatchingStore>(DataFolder());
        store->ForceAnswer(platform::TestPurchaseAnswer::Buy);
        engine::Host host = world().GetHost();
        host.store = store.get();
        world().SetHost(host);
    }

    PurchaseManager& purchases() { return *PurchaseManager::Instance(); }
    // The fallback text tells a key that was never written from one that holds an empty value.
    std::string Pref(const std::string& key) { return world().GetHost().preferences->GetString(key, "<none>"); }
    // The log is read again on every call, so the result holds what was written up to that moment,
    // in file order.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        for (auto& line : JsonLines(analytics->Path())) {
            if (line["event"] == name) found.push_back(line);
        }
        return found;
    }

    // The host holds plain pointers to these two, so they have to live as long as anything in the
    // run may call them.
    std::unique_ptr<WatchingStore> store;
    std::unique_ptr<platform::LocalAttribution> attribution;
};

TEST(Purchases, TheStoreStartsWithEveryGemPackAndCachesItsPrices) {
    ShopRun run;
    RaiseCounter fetched(events::LocalPrizeFetched);
    run.purchases().Initialize();

    ASSERT_TRUE(run.purchases().IsInitialized());
    EXPECT_EQ(run.store->Products().size(), 3u);
    // Prices are cached per product id, once with the currency code and once as the bare number,
    // while the currency and its symbol have a single key for the whole shop.
    EXPECT_EQ(run.Pref(std::string("price::") + kPack), "2.99 USD");
    EXPECT_EQ(run.Pref(std::string("decimalPrice::") + kPack), "2.99") << "as a person reads a price";
    EXPECT_EQ(run.Pref("currency::"), "USD");
    EXPECT_EQ(run.Pref("symbol::"), "$");
    EXPECT_EQ(fetched.count, 1);
}

// A store that gives its currency codes in lower case.
class LowerCaseStore : public platform::TestStore {
public:
    using TestStore::TestStore;
    std::vector<platform::StoreProduct> Products() const override {
        auto products = TestStore::Products();
        for (auto& product : products) product.isoCurrencyCode = code;
        return products;
    }
    std::string code = "usd";
};

TEST(Purchases, TheCurrencyIsCachedAsTheStoreGivesItAndItsSymbolFoundInUpperCase) {
    // Each code gets a run of its own, so the symbol cached for "usd" cannot be read back in the
    // "zzz" round. "usd" is looked up as "USD" and gives "$"; "ZZZ" has no symbol, and then no
    // symbol is cached.
    for (const char* code : {"usd", "zzz"}) {
        ShopRun run;
        LowerCaseStore store(run.DataFolder());
        store.code = code;
        engine::Host host = run.world().GetHost();
        host.store = &store;
        run.world().SetHost(host);
        run.purchases().Initialize();
        EXPECT_EQ(run.Pref("currency::"), code);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(run.Pref("symbol::"), code == std::string("usd") ? "$" : "<none>");
    }
}

TEST(Purchases, GemsAreCreditedAndSavedBeforeTheStoreHearsThePurchaseIsDone) {
    ShopRun run;
    run.purchases().Initialize();
    std::vector<std::string> completed;
    auto connection =
        run.purchases().PurchaseCompleted.Connect([&](const std::string& id) { completed.push_back(id); });
    // Starting at 10 shows that the pack is added to the balance: 10 + 50 = 60. From 0, a purchase
    // that overwrote the gems would pass too.
    run.data().gems = 10;

    run.purchases().BuyProductID(kPack);

    EXPECT_EQ(run.data().gems, 60);
    // The single entry also shows that the store was told exactly once. If it were told before the
    // save, a stop between the two would lose gems already paid for.
    EXPECT_EQ(run.store->gemsAtConfirm, std::vector<std::int64_t>{60});
    EXPECT_EQ(run.store->savedGemsAtConfirm, std::vector<std::int64_t>{60});
    EXPECT_TRUE(run.store->Pending().empty());
    EXPECT_EQ(completed, std::vector<std::string>{kPack});

    const auto revenue = run.Events("attribution_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["token"], run.settings.attributionToken);
    // The revenue is read from the pack's id, where "3usd" gives 3.0, and not from the store's
    // price of 2.99.
    EXPECT_EQ(revenue[0]["revenue"], 3.0);
    EXPECT_EQ(revenue[0]["currency"], "USD");
    EXPECT_EQ(revenue[0]["transaction_id"], "test-1");
    EXPECT_EQ(revenue[0]["callback_parameters"], nlohmann::json({{"txn_id", "test-1"}, {"user_id", "player-42"}}));
    const auto purchase = run.Events("purchase");
    ASSERT_EQ(purchase.size(), 1u);
    // The event carries the 50 gems of the pack, not the new balance of 60.
    EXPECT_EQ(purchase[0]["gems_amount"], 50);
    EXPECT_EQ(purchase[0]["dollar_val"], 3.0);
    EXPECT_EQ(purchase[0]["pack_id"], kPack);
}

TEST(Purchases, APackWhosePriceDoesNotReadStillCreditsAndANonGemPackCreditsNothing) {
    ShopRun run;
    run.purchases().Initialize();

    run.purchases().BuyProductID(kPricelessPack);
    EXPECT_EQ(run.data().gems, 70);
    EXPECT_TRUE(run.Events("attribution_revenue").empty());  // no revenue to tell
    EXPECT_EQ(run.Events("purchase").size(), 1u);

    run.purchases().BuyProductID(kCoinPack);
    EXPECT_EQ(run.data().gems, 70);
    EXPECT_EQ(run.store->ConfirmedCount(), 2);  // confirmed and reported all the same
    // This one comes from the coin pack, whose id does hold a price. The one purchase event below
    // is still that of the 70 gem pack, since only gem packs log it.
    EXPECT_EQ(run.Events("attribution_revenue").size(), 1u);
    EXPECT_EQ(run.Events("purchase").size(), 1u);
}

TEST(Purchases, AFailedPurchaseCreditsNothingAndTellsTheCards) {
    ShopRun run;
    run.purchases().Initialize();
    std::vector<std::string> failed;
    auto connection = run.purchases().PurchaseFailed.Connect([&](const std::string& id) { failed.push_back(id); });

    for (auto answer : {platform::TestPurchaseAnswer::Cancel, platform::TestPurchaseAnswer::Fail}) {
        // Replaces the Buy answer that OpenStore() forced.
        run.store->ForceAnswer(answer);
        run.purchases().BuyProductID(kPack);
    }
    EXPECT_EQ(failed, (std::vector<std::string>{kPack, kPack}));
    EXPECT_EQ(run.data().gems, 0);
    EXPECT_TRUE(run.store->Pending().empty());
    EXPECT_TRUE(run.Events("purchase").empty());

    // The store is still set to Fail here, so a request that reached it would add a third entry to
    // the failed list.
    run.purchases().BuyProductID("not_a_product_1usd");  // ignored without notice
    EXPECT_EQ(failed.size(), 2u);
}

TEST(Purchases, AStoreThatFailsToStartIgnoresPurchasesUntilItStarts) {
    ShopRun run;
    run.store->ForceStartFailure(platform::StoreStartFailure::PurchasingUnavailable);
    run.purchases().Initialize();
    EXPECT_FALSE(run.purchases().IsInitialized());
    run.purchases().BuyProductID(kPack);
    EXPECT_EQ(run.data().gems, 0);

    run.store->ForceStartFailure(std::nullopt);
    run.purchases().Initialize();
    ASSERT_TRUE(run.purchases().IsInitialized());
    run.purchases().BuyProductID(kPack);
    // 50 and not 100: the purchase made before the store started was dropped, not queued.
    EXPECT_EQ(run.data().gems, 50);
}

TEST(Purchases, APurchaseWithNoPlayerToCreditWaitsForTheNextStart) {
    ShopRun run;
    run.purchases().Initialize();
    // Moving the record out leaves a null pointer behind, so run.data() must not be used until it
    // is put back.
    auto player = std::move(run.user().userData);

    run.purchases().BuyProductID(kPack);
    // Without a record to credit, the purchase is not confirmed, and that is what lets the store
    // report it again.
    EXPECT_EQ(run.store->Pending().size(), 1u);

    run.user().userData = std::move(player);
    run.OpenStore();  // the next start: the store reports what is still pending
    run.purchases().Reload();
    run.purchases().Initialize();
    EXPECT_EQ(run.data().gems, 50);
    EXPECT_TRUE(run.store->Pending().empty());
}

TEST(CurrencyHelper, SymbolsOfUpperCaseCodes) {
    struct Case {
        const char* code;
        const char* symbol;
    };
    // The lookup is case sensitive, and an empty result means an unknown code. Some symbols are
    // words, carry a space or equal the code itself, as with "XOF", so a caller cannot take a
    // symbol equal to the code for a failure.
    for (const Case c : {Case{"USD", "$"}, Case{"CAD", "$"}, Case{"EUR", "€"}, Case{"GBP", "£"}, Case{"JPY", "¥"},
                         Case{"INR", "₹"}, Case{"CHF", "fr."}, Case{"SEK", "kr"}, Case{"DKK", "kr."},
                         Case{"XOF", "XOF"}, Case{"AFN", "؋ "}, Case{"usd", ""}, Case{"XYZ", ""}}) {
        EXPECT_EQ(CurrencyHelper::GetCurrencySymbol(c.code), c.symbol) << c.code;
    }
}

}  // namespace

/*
 * Tests the desktop store's prices, its purchase reports and the file that carries unconfirmed
 * purchases from one run to the next. Heard turns each callback into a line of text, so one
 * comparison checks both what was reported and in which order. A second TestStore on the same
 * folder plays the next start of the program.
 */
#include <gtest/gtest.h>

#include "platform/desktop/test_store.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace platform {
namespace {

// The store's reports, in order.
struct Heard {
    std::vector<std::string> lines;
    // The handlers capture this, so a Heard has to stay in place for as long as the store may call
    // them. They are given by position, which ties their order to the fields of StoreHandlers.
    StoreHandlers Handlers() {
        return {[this] { lines.push_back("ready"); }, [this](StoreStartFailure) { lines.push_back("start failed"); },
                [this](const StoreProduct& p) { lines.push_back("bought " + p.id + " " + p.transactionId); },
                [this](const StoreProduct& p, PurchaseFailure reason) {
                    // The reason is written as its enum number, so the expected lines depend on
                    // the order of PurchaseFailure.
                    lines.push_back("failed " + p.id + " " + std::to_string(static_cast<int>(reason)));
                }};
    }
};

const std::vector<std::string> kProducts = {"pack_gems_80_2usd", "pack_gems_450_10eur", "pack_gems_oddly"};

TEST(TestStore, PricesEachProductFromItsId) {
    testing::TempFolder folder;
    TestStore store(folder.Path());
    Heard heard;
    store.Start(kProducts, heard.Handlers());
    ASSERT_TRUE(store.IsReady());
    EXPECT_EQ(heard.lines, std::vector<std::string>{"ready"});
    struct Case {
        const char* id;
        double price;
        const char* text;
        const char* code;
    };
    // The number before the currency, less one hundredth, is the price: 2usd gives 1.99 USD and
    // 10eur gives 9.99 EUR. The amount of gems plays no part. An id without such an ending gets
    // 0.99 USD.
    for (const Case c :
         {Case{"pack_gems_80_2usd", 1.99, "1.99 USD", "USD"}, Case{"pack_gems_450_10eur", 9.99, "9.99 EUR", "EUR"},
          Case{"pack_gems_oddly", 0.99, "0.99 USD", "USD"}}) {
        const StoreProduct* product = store.FindProduct(c.id);
        ASSERT_TRUE(product) << c.id;
        EXPECT_DOUBLE_EQ(product->localizedPrice, c.price);
        EXPECT_EQ(product->localizedPriceText, c.text);
        EXPECT_EQ(product->isoCurrencyCode, c.code);
        EXPECT_TRUE(product->availableToPurchase);
    }
    // This id has the usual form but was not given to Start, so the store must not know it.
    EXPECT_FALSE(store.FindProduct("pack_gems_1_1usd"));
}

TEST(TestStore, AnUnconfirmedPurchaseIsReportedAgainAtTheNextStart) {
    testing::TempFolder folder;
    Heard first;
    {
        TestStore store(folder.Path());
        store.ForceAnswer(TestPurchaseAnswer::Buy);
        store.Start(kProducts, first.Handlers());
        store.Purchase("pack_gems_80_2usd");
        store.Purchase("pack_gems_80_2usd");  // still pending
        store.Purchase("pack_gems_450_10eur");
        // Confirming just this purchase leaves the other one pending when the store is destroyed.
        store.ConfirmPendingPurchase("pack_gems_450_10eur");
    }
    // The repeated purchase fails with reason 1 and uses up no transaction number, so the next
    // product gets test-2.
    EXPECT_EQ(first.lines,
              (std::vector<std::string>{"ready", "bought pack_gems_80_2usd test-1", "failed pack_gems_80_2usd 1",
                                        "bought pack_gems_450_10eur test-2"}));

    TestStore again(folder.Path());
    Heard second;
    again.Start(kProducts, second.Handlers());
    // The old purchase comes back after "ready" and under its first transaction id, test-1. The
    // confirmed one is not reported again.
    EXPECT_EQ(second.lines, (std::vector<std::string>{"ready", "bought pack_gems_80_2usd test-1"}));
    again.ConfirmPendingPurchase("pack_gems_80_2usd");
    EXPECT_TRUE(again.Pending().empty());

    // An unreadable file counts as having no pending purchases. Pending is asked without a Start,
    // so loading has to cope with the damage by itself.
    ASSERT_TRUE(ReplaceFile(folder / TestStore::kFileName, std::string_view("{ damaged")));
    TestStore damaged(folder.Path());
    EXPECT_TRUE(damaged.Pending().empty());
}

TEST(TestStore, ForcedFailures) {
    testing::TempFolder folder;
    TestStore store(folder.Path());
    Heard heard;
    store.ForceStartFailure(StoreStartFailure::NoProductsAvailable);
    store.Start(kProducts, heard.Handlers());
    EXPECT_FALSE(store.IsReady());
    // An empty value lifts the forced failure, and the same store can then be started again.
    store.ForceStartFailure(std::nullopt);
    store.Start(kProducts, heard.Handlers());
    for (auto answer : {TestPurchaseAnswer::Cancel, TestPurchaseAnswer::Fail}) {
        store.ForceAnswer(answer);
        store.Purchase("pack_gems_80_2usd");
    }
    store.Purchase("no_such_product");
    // A cancelled purchase is reported as 4, a failed one as 5 and an unknown product as 2. None
    // of them may leave anything pending or count as confirmed.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"start failed", "ready", "failed pack_gems_80_2usd 4",
                                                     "failed pack_gems_80_2usd 5", "failed no_such_product 2"}));
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_EQ(store.ConfirmedCount(), 0);
}

}  // namespace
}  // namespace platform

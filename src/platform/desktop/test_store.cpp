/*
 * Sells products as test purchases and remembers the unconfirmed ones across runs. Start builds
 * the product list, reports ready and then reports again what is still pending. Purchase asks for
 * an answer, writes a bought product to the file and only then tells the handler;
 * ConfirmPendingPurchase takes it out and writes again. The file holds the pending map and the
 * last transaction number, and is read once, by the constructor. Handlers are copied before they
 * are called, as they may clear or replace the handlers in turn.
 */
#include "platform/desktop/test_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/test_dialog.h"
#include "platform/files.h"

namespace platform {

namespace {

constexpr std::size_t kCodeLength = 3;
constexpr double kCent = 0.01;
constexpr std::int64_t kFallbackAmount = 1;
constexpr const char* kFallbackCode = "USD";

// The product as the store lists it, priced from its id.
StoreProduct MakeProduct(const std::string& id) {
    StoreProduct product;
    product.id = id;
    product.storeSpecificId = id;
    product.availableToPurchase = true;
    // For "coins_5usd" the part is "5usd": the last three characters give USD, the digits before
    // them 5, and the price is 4.99. An id without "_" is read whole.
    const std::size_t cut = id.rfind('_');
    const std::string_view price = std::string_view(id).substr(cut == std::string::npos ? 0 : cut + 1);
    std::int64_t amount = kFallbackAmount;
    std::string code = kFallbackCode;
    if (price.size() > kCodeLength) {
        const char* digitsEnd = price.data() + price.size() - kCodeLength;
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(price.data(), digitsEnd, parsed);
        // The digits must fill the whole space before the code and be above zero. "5.5usd" stops
        // at the point, so the product falls back to 1 USD, listed at 0.99.
        if (error == std::errc{} && end == digitsEnd && parsed > 0) {
            amount = parsed;
            code = std::string(digitsEnd, kCodeLength);
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    product.localizedPrice = static_cast<double>(amount) - kCent;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %s", product.localizedPrice, code.c_str());
    product.localizedPriceText = text;
    product.isoCurrencyCode = code;
    return product;
}

}  // namespace

TestStore::TestStore(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {
    Load();
}

void TestStore::Start(const std::vector<std::string>& productIds, StoreHandlers handlers) {
    handlers_ = std::move(handlers);
    if (startFailure_) {
        ready_ = false;
        spdlog::info("test store: start failed, as forced");
        if (auto failed = handlers_.onStartFailed) failed(*startFailure_);
        return;
    }
    products_.clear();
    for (const std::string& id : productIds) {
        // An id given twice is listed once.
        if (!Find(id)) products_.push_back(MakeProduct(id));
    }
    ready_ = true;
    spdlog::info("test store: ready with {} products; purchases take no money", products_.size());
    if (auto ready = handlers_.onReady) ready();
    // What was bought and not confirmed before comes again.
    for (const auto& [id, transaction] : std::map<std::string, std::string>(pending_)) {
        StoreProduct* product = Find(id);
        // A product left out of this start stays pending and comes back at a start that lists it.
        if (!product) continue;
        product->transactionId = transaction;
        spdlog::info("test store: '{}' is still pending; reported again", id);
        // The handler gets its own copy, since starting again from inside it would rebuild
        // products_.
        if (auto bought = handlers_.onPurchase) bought(StoreProduct(*product));
    }
}

void TestStore::ClearHandlers() {
    handlers_ = {};
}

const StoreProduct* TestStore::FindProduct(const std::string& productId) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const StoreProduct& product) { return product.id == productId; });
    return found == products_.end() ? nullptr : &*found;
}

StoreProduct* TestStore::Find(const std::string& productId) {
    // The cast is allowed because products_ itself is not const here. The pointer lasts only until
    // Start rebuilds the list.
    return const_cast<StoreProduct*>(std::as_const(*this).FindProduct(productId));
}

TestPurchaseAnswer TestStore::Ask(const StoreProduct& product) const {
    if (forcedAnswer_) return *forcedAnswer_;
    const std::string message = "Test purchase: no money is taken.\n\nThe game asks to buy \"" + product.id +
                                "\" for " + product.localizedPriceText + ".";
    const auto pressed = AskInTestDialog("Test purchase", message, {"Buy (test)", "Decline payment (test)", "Cancel"});
    if (!pressed) return TestPurchaseAnswer::Cancel;
    switch (*pressed) {
        case 0: return TestPurchaseAnswer::Buy;
        case 1: return TestPurchaseAnswer::Fail;
        default: return TestPurchaseAnswer::Cancel;
    }
}

void TestStore::Purchase(const std::string& productId) {
    StoreProduct* product = Find(productId);
    if (!ready_ || !product) {
        StoreProduct unknown;
        unknown.id = productId;
        if (auto failed = handlers_.onPurchaseFailed) failed(unknown, PurchaseFailure::ProductUnavailable);
        return;
    }
    // One purchase per product may wait at a time, as pending_ holds one transaction for each id.
    if (pending_.contains(productId)) {
        if (auto failed = handlers_.onPurchaseFailed) failed(*product, PurchaseFailure::ExistingPurchasePending);
        return;
    }
    const TestPurchaseAnswer answer = Ask(*product);
    if (answer != TestPurchaseAnswer::Buy) {
        const auto reason =
            answer == TestPurchaseAnswer::Cancel ? PurchaseFailure::UserCancelled : PurchaseFailure::PaymentDeclined;
        spdlog::info("test store: purchase of '{}' not made", productId);
        if (auto failed = handlers_.onPurchaseFailed) failed(StoreProduct(*product), reason);
        return;
    }
    // The number is saved with the purchase and goes on counting in later runs: after 7 comes
    // "test-8".
    product->transactionId = "test-" + std::to_string(++lastTransaction_);
    pending_[productId] = product->transactionId;
    // Written before the handler hears of it, so that if the program ends inside the handler the
    // purchase is reported again at the next start.
    Save();
    spdlog::info("test store: '{}' bought as test purchase {}", productId, product->transactionId);
    if (auto bought = handlers_.onPurchase) bought(StoreProduct(*product));
}

void TestStore::ConfirmPendingPurchase(const std::string& productId) {
    // Confirming twice, or something never bought, changes nothing and is not counted.
    if (pending_.erase(productId) == 0) return;
    ++confirmed_;
    Save();
    spdlog::info("test store: '{}' confirmed", productId);
}

void TestStore::Load() {
    const auto text = ReadTextFile(file_);
    if (!text) return;
    // With exceptions off, broken text gives a value that is not an object, so the check below
    // covers it.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        spdlog::warn("test store: {} is not a JSON object; starting with nothing pending", file_.string());
        return;
    }
    if (root.contains("last_transaction") && root["last_transaction"].is_number_integer()) {
        lastTransaction_ = root["last_transaction"].get<std::int64_t>();
    }
    if (root.contains("pending") && root["pending"].is_array()) {
        for (const auto& entry : root["pending"]) {
            // An entry of another shape is skipped and the rest still load.
            if (entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_string()) {
                pending_[entry[0].get<std::string>()] = entry[1].get<std::string>();
            }
        }
    }
}

void TestStore::Save() const {
    nlohmann::json pending = nlohmann::json::array();
    // Each purchase becomes a pair such as ["coins_5usd", "test-8"], the shape Load accepts.
    for (const auto& [id, transaction] : pending_) pending.push_back({id, transaction});
    const nlohmann::json root = {{"last_transaction", lastTransaction_}, {"pending", pending}};
    if (!ReplaceFile(file_, root.dump(1))) spdlog::warn("test store: cannot write {}", file_.string());
}

}  // namespace platform

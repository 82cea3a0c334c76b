/*
 * Turns a purchase in the app store into gems in the player's wallet. Initialize hands the store
 * the pack ids and a set of callbacks; the ready answer sets ready_, which opens buying and
 * confirming, and fills the price cache. BuyProductID only starts a purchase, and its outcome
 * arrives later through OnPurchase or OnPurchaseFailed. OnPurchase credits and saves, then goes
 * through CompletePurchase to ReportRevenue. The product id steers this path: its second part
 * selects the crediting and its last part gives the revenue.
 */
#include "player/store/purchase_manager.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "config/shop_section.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/save/local_data_manager.h"
#include "engine/core/handle.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/player_configs.h"
#include "player/seams/purchase_calls.h"
#include "player/store/currency_helper.h"
#include "player/user_monitor.h"

namespace {

constexpr std::string_view kGemPackKind = "gems";
constexpr std::size_t kCurrencyCodeLength = 3;

// The result holds at least one part, so back() on it is valid: an id without "_" comes back
// whole, and "a__b" gives "a", "" and "b". The parts are views into the id's characters, which
// must outlive them.
std::vector<std::string_view> SplitParts(std::string_view id) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = id.find('_', start);
        parts.push_back(id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsGemPack(std::string_view productId) {
    const auto parts = SplitParts(productId);
    // The size test comes first because an id without "_" has no second part.
    // "vellamoor_gems_80_5usd" passes; "gems_80" does not, since its second part is "80".
    return parts.size() > 1 && parts[1] == kGemPackKind;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // std::toupper is defined only for unsigned char values and EOF, so a negative char has to be
    // converted first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The result points into the configuration's own list, so the caller must keep the configuration
// alive while using it. An option with no product id never matches.
const ShopOption* FindGemOption(const ShopConfig* gems, const std::string& productId) {
    if (!gems) return nullptr;
    for (const ShopOption& option : gems->shopOptions) {
        if (option.productID == productId) return &option;
    }
    return nullptr;
}

const char* FailureName(platform::StoreStartFailure reason) {
    switch (reason) {
        case platform::StoreStartFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case platform::StoreStartFailure::NoProductsAvailable: return "NoProductsAvailable";
        case platform::StoreStartFailure::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

}  // namespace

void PurchaseManager::Initialize() {
    platform::Store* store = run_host::Store();
    if (ready_) return;
    if (!store) {
        spdlog::info("purchases: no store on this run");
        return;
    }
    std::vector<std::string> products;
    if (const auto gems = PlayerConfigs().GetShopConfig(ShopSection::Gems)) {
        for (const ShopOption& option : gems->shopOptions) {
            if (option.productID) products.push_back(*option.productID);
        }
    }
    // The store may answer after this service is gone; the answer then changes nothing.
    engine::Handle<PurchaseManager> self(this);
    platform::StoreHandlers handlers;
    handlers.onReady = [self] {
        if (auto* manager = self.Get()) manager->OnReady();
    };
    handlers.onStartFailed = [self](platform::StoreStartFailure reason) {
        if (auto* manager = self.Get()) manager->OnStartFailed(reason);
    };
    handlers.onPurchase = [self](const platform::StoreProduct& product) {
        if (auto* manager = self.Get()) manager->OnPurchase(product);
    };
    handlers.onPurchaseFailed = [self](const platform::StoreProduct& product, platform::PurchaseFailure reason) {
        if (auto* manager = self.Get()) manager->OnPurchaseFailed(product, reason);
    };
    store->Start(products, std::move(handlers));
}

void PurchaseManager::OnReady() {
    spdlog::info("* * * OnInitialized: PASS");
    // Set before the pricing event goes out, so a listener that asks IsInitialized or buys at once
    // finds the store ready.
    ready_ = true;
    CheckLocalPricing(false);
}

void PurchaseManager::OnStartFailed(platform::StoreStartFailure reason) {
    spdlog::warn("* * * OnInitializeFailed InitializationFailureReason:{}", FailureName(reason));
}

bool PurchaseManager::BuyProductID(const std::string& productId) {
    platform::Store* store = run_host::Store();
    if (!ready_ || !store) return false;
    const platform::StoreProduct* product = store->FindProduct(productId);
    if (!product || !product->availableToPurchase) return false;
    // The gems are not credited here: true means only that the request went out, and the credit
    // waits for OnPurchase.
    store->Purchase(productId);
    return true;
}

void PurchaseManager::CheckLocalPricing(bool /*forceFetch*/) {
    platform::Store* store = run_host::Store();
    if (!store) return;
    platform::Preferences& prefs = run_host::Preferences();
    using namespace Prefs::NetworkPrefs;
    for (const platform::StoreProduct& product : store->Products()) {
        prefs.SetString(std::string(StoreDecimalPrice) + product.storeSpecificId,
                        fmt::format("{:.2f}", product.localizedPrice));  // "1.99"
        prefs.SetString(std::string(StorePrice) + product.storeSpecificId, product.localizedPriceText);
    }
    // The first pack's currency stands for the whole shop. If the store does not list that pack,
    // or the first option has no product id, the code stays empty and the symbol and currency
    // already in the preferences are kept.
    std::string code;
    const auto gems = PlayerConfigs().GetShopConfig(ShopSection::Gems);
    if (gems && !gems->shopOptions.empty() && gems->shopOptions.front().productID) {
        const std::string& first = *gems->shopOptions.front().productID;
        for (const platform::StoreProduct& product : store->Products()) {
            if (product.storeSpecificId == first) code = product.isoCurrencyCode;
        }
    }
    // The lookup knows upper-case codes only, so "usd" is raised to "USD" first; the code stored
    // below keeps the store's own spelling.
    const std::string symbol = CurrencyHelper::GetCurrencySymbol(Upper(code));
    if (!symbol.empty()) prefs.SetString(std::string(StoreSymbol), symbol);
    if (!code.empty()) prefs.SetString(std::string(StoreCurrency), code);
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::LocalPrizeFetched);
}

void PurchaseManager::OnPurchase(const platform::StoreProduct& product) {
    const std::string productId = product.id;
    UserMonitor* user = UserMonitor::Instance();
    if (!user || !user->userData) {
        // Left pending: the store reports it again at the next start, when there is a player to credit.
        spdlog::warn("purchase of '{}' before the player state exists; left to the next start", productId);
        return;
    }
    const auto gems = PlayerConfigs().GetShopConfig(ShopSection::Gems);
    // gems has to stay in scope to the end of the method because option points into it.
    const ShopOption* option = IsGemPack(productId) ? FindGemOption(gems.get(), productId) : nullptr;
    if (IsGemPack(productId) && !option) spdlog::warn("purchase of '{}': no gem pack of that id to credit", productId);

    // The gems are in the saved game before the store is told the purchase is done, so a stop in between does not
    // lose them.
    if (option) {
        user->AddGems(option->value, true);
        LocalDataManager* saves = LocalDataManager::Instance();
        if (!saves || !saves->WriteGamePlayData()) {
            spdlog::warn("purchase of '{}': the gems are credited but could not be saved", productId);
        }
    }
    CompletePurchase(productId);
    if (!option) return;
    if (const auto card = PlayerConfigs().GetShopCardIDForPkgID(ShopSection::Gems, productId)) {
        later_parts::OpenPurchaseSuccessModal(*card, GameCurrency::Gems);
    }
    if (auto* analytics = AnalyticsEventManager::Instance()) {
        analytics->LogPurchaseEvent(option->value, option->cost, productId);
    }
}

void PurchaseManager::CompletePurchase(const std::string& pkgId) {
    platform::Store* store = run_host::Store();
    if (!ready_ || !store) return;
    const platform::StoreProduct* product = store->FindProduct(pkgId);
    if (!product) return;
    // Copied before the confirmation, so the revenue report does not depend on what the store does
    // with its product record afterwards.
    const std::string transactionId = product->transactionId;
    store->ConfirmPendingPurchase(pkgId);
    ReportRevenue(pkgId, transactionId);
    PurchaseCompleted.Emit(pkgId);
}

void PurchaseManager::ReportRevenue(const std::string& pkgId, const std::string& transactionId) {
    platform::Attribution* attribution = run_host::Attribution();
    if (!attribution) return;
    // The list of parts is a temporary, but the view points into pkgId and stays valid after the
    // list is gone.
    const std::string_view price = SplitParts(pkgId).back();
    std::int64_t amount = 0;
    // The size test keeps the subtraction from wrapping below zero, and the end-pointer test
    // demands digits right up to the currency code. "5usd" gives 5 and "USD"; "4.99usd" stops at
    // the point and "usd" has no digits, so neither is reported.
    const bool parsed = price.size() > kCurrencyCodeLength &&
                        std::from_chars(price.data(), price.data() + price.size() - kCurrencyCodeLength, amount).ptr ==
                            price.data() + price.size() - kCurrencyCodeLength;
    if (!parsed) {
        spdlog::warn("purchase of '{}': no price in the product id; its revenue is not reported", pkgId);
        return;
    }
    platform::RevenueEvent event;
    event.eventToken = run_host::Settings().attributionToken;
    event.revenue = static_cast<double>(amount);
    event.currencyCode = Upper(price.substr(price.size() - kCurrencyCodeLength));
    event.transactionId = transactionId;
    const std::string userId = run_host::Preferences().GetString(std::string(Prefs::NetworkPrefs::UserId), "");
    event.callbackParameters = {{"txn_id", transactionId}, {"user_id", userId}};
    attribution->TrackRevenue(event);
}

void PurchaseManager::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure /*reason*/) {
    spdlog::warn("* * * OnPurchaseFailed: {}", product.id);
    PurchaseFailed.Emit(product.id);
}

// With ready_ cleared, buying and confirming are refused until Initialize has started the store
// again and it has answered. Assigning fresh signals drops the connections, so the cards must
// connect again.
void PurchaseManager::Reload() {
    ready_ = false;
    PurchaseFailed = {};
    PurchaseCompleted = {};
}

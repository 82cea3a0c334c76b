#pragma once
// Sells the gem packs of the shop through the platform's app store. It registers every pack as a consumable
// product, caches the store's local prices and currency symbol in the platform preferences for the shop's price
// labels, starts purchases and completes each one the store reports: the pack's gems are credited and the game
// saved first, then the purchase is confirmed with the store, its revenue reported to the attribution service, the
// success modal shown and the purchase logged.
//
// A pack's product id is parts joined by "_": the second is "gems", the last the price in whole units followed by
// the three-letter currency code ("vellamoor_gems_80_5usd").
#include <string>

#include "core/services/singleton.h"
#include "engine/core/signal.h"
#include "platform/store.h"

class PurchaseManager : public Singleton<PurchaseManager> {
public:
    // The shop cards connect while they are enabled; each is called with the product id.
    engine::Signal<const std::string&> PurchaseFailed;
    engine::Signal<const std::string&> PurchaseCompleted;

    // Starts the store with every gem pack, unless it is ready already. After a failed start the next call tries
    // again.
    void Initialize();
    bool IsInitialized() const { return ready_; }
    // Starts buying a pack; nothing while the store is not ready, or when it does not have or offer the product.
    // True when the store took the purchase.
    bool BuyProductID(const std::string& productId);
    // Writes the price cache and raises "local-prize-fetched". The flag changes nothing.
    void CheckLocalPricing(bool forceFetch);
    // Confirms a bought product with the store, reports its revenue and tells the cards. Nothing while the store
    // is not ready or does not have the product.
    void CompletePurchase(const std::string& pkgId);
    // Forgets the store and both callbacks.
    void Reload();

private:
    void OnReady();
    void OnStartFailed(platform::StoreStartFailure reason);
    void OnPurchase(const platform::StoreProduct& product);
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailure reason);
    void ReportRevenue(const std::string& pkgId, const std::string& transactionId);

    bool ready_ = false;
};

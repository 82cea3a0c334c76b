#pragma once
// The app store's in-app purchases of consumable products (the gem packs).
//
// Start hands the store the products to sell; it answers through onReady or onStartFailed. A purchase ends in
// onPurchase (the product was bought) or onPurchaseFailed. A bought product stays pending until the game has
// credited it and calls ConfirmPendingPurchase; a pending purchase is reported again at the next start.
// Handlers run on the main thread.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
    std::string id;                  // the game's product id
    std::string storeSpecificId;     // the store's own id for it
    double localizedPrice = 0.0;     // in the player's currency, e.g. 4.99
    std::string localizedPriceText;  // ready to show, e.g. "4,99 €"
    std::string isoCurrencyCode;     // e.g. "EUR"; the case is as the store gives it
    std::string transactionId;       // of the latest purchase of it; empty when none
    bool availableToPurchase = false;
};

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

struct StoreHandlers {
    std::function<void()> onReady;
    std::function<void(StoreStartFailure reason)> onStartFailed;
    std::function<void(const StoreProduct& product)> onPurchase;
    std::function<void(const StoreProduct& product, PurchaseFailure reason)> onPurchaseFailed;
};

class Store {
public:
    virtual ~Store() = default;

    // Registers the consumable products by id and starts the store; replaces any earlier handlers.
    virtual void Start(const std::vector<std::string>& productIds, StoreHandlers handlers) = 0;

    // Forgets the handlers; nothing more is reported until the next Start.
    virtual void ClearHandlers() = 0;

    virtual bool IsReady() const = 0;

    // Every product the store knows, with its localised price.
    virtual std::vector<StoreProduct> Products() const = 0;

    // The product with this id, or null when the store does not have it. Valid until the next call into the store.
    virtual const StoreProduct* FindProduct(const std::string& productId) const = 0;

    // Starts buying a product; the store shows its own dialog.
    virtual void Purchase(const std::string& productId) = 0;

    // Tells the store that a bought product has been credited, so it is not reported again.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

}  // namespace platform

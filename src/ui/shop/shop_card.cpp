/*
 * Draws one shop card and carries out its purchase, for four sections that share the same parts.
 * Initialize hides the optional parts, shows those that its section needs and stores the option,
 * and OnClickBuy later picks the purchase by the stored section. Gem packs go to the store and
 * wait for its answer, while coin packs, chests and deals are paid at once from the user's
 * balance. Chests and deals deliver by queueing a reward on the event bus, and a deal then fills
 * its own card again with the reduced stock.
 */
#include "ui/shop/shop_card.h"

#include <string>

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "config/item_family.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/seams/forward_calls.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "orders/task_item_info.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/store/purchase_manager.h"
#include "player/user_monitor.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::TAP_CLIP, ShopCard::kTapVolume);
}

void Toast(const char* message) {
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenFloatMessage(message, ModalMonitor::kToastSeconds);
}

// Takes handles to whole objects; the template below takes handles to components and switches the
// object they sit on. A handle that is unset or whose target has gone is passed over, so a card
// may lack parts.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* live = o.Get()) live->SetActive(shown);
}
template <class C>
void Show(const engine::Handle<C>& c, bool shown) {
    if (C* live = c.Get()) live->object().SetActive(shown);
}

}  // namespace

// The connected functions hold this card's pointer, so OnDisable has to cut them before the card
// can go away.
void ShopCard::OnEnable() {
    Listen(events::LocalPrizeFetched, &ShopCard::SetPrice);
    if (PurchaseManager* purchases = PurchaseManager::Instance()) {
        failed_ = purchases->PurchaseFailed.Connect([this](const std::string& id) { OnPurchaseStatus(id); });
        completed_ = purchases->PurchaseCompleted.Connect([this](const std::string& id) { OnPurchaseStatus(id); });
    }
}

void ShopCard::OnDisable() {
    failed_.Disconnect();
    completed_.Disconnect();
}

// Can be called again on a card in use, as BuyDeal does, so it begins by hiding whatever an
// earlier section or stock state had shown.
void ShopCard::Initialize(const ShopOption& option, const std::string& picture, std::int32_t id, ShopSection section) {
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
    for (const auto* part : {&gameCurrencyObj, &info, &outOfStock}) Show(*part, false);
    Show(currency, false);
    Show(gameCurrencyImage, false);
    Show(gameCurrencyText, false);
    Show(quantityText, false);
    Show(itemsCountText, false);
    Show(buyButton, false);

    cardId = id;
    cardType = section;
    shopOption = option;
    hasOption = true;
    cost = option.cost;
    if (engine::UiImage* picture_ = icon.Get()) picture_->sprite = engine::SpriteRef(picture);
    ShowPicture(false);

    // The in-game price, which chests and deals show.
    gameCurrency = option.gameCurrency;
    mergeItemType = option.itemId.value_or("");
    // From here to the switch the card is dressed as a chest: price in game currency, info and buy
    // button. The sections below then add to that or take parts away.
    Show(buyButton, true);
    Show(info, true);
    if (engine::UiImage* image = gameCurrencyImage.Get()) {
        if (gameCurrency == GameCurrency::Coins) image->sprite = engine::SpriteRef(coinSprite);
        if (gameCurrency == GameCurrency::Gems) image->sprite = engine::SpriteRef(gemSprite);
    }
    if (engine::Label* price = gameCurrencyText.Get()) price->text = std::to_string(cost);
    Show(gameCurrencyObj, true);
    Show(gameCurrencyImage, true);
    if (engine::UiImage* buy = buyButton.Get()) buy->grey = false;

    switch (section) {
        case ShopSection::DailyDeals:
            itemsCount = option.itemCount;
            if (engine::Label* count = itemsCountText.Get()) count->text = "x" + std::to_string(itemsCount);
            Show(itemsCountText, true);
            Show(gameCurrencyText, true);
            // A deal with no stock keeps its place in the shop but is faded and marked, and loses
            // its button, count and info.
            if (itemsCount == 0) {
                ShowPicture(true);
                Show(outOfStock, true);
                Show(buyButton, false);
                Show(itemsCountText, false);
                Show(info, false);
            }
            break;
        case ShopSection::Chests: Show(gameCurrencyText, true); break;
        case ShopSection::Coins:
            Show(info, false);
            // Coin packs are paid in gems whatever currency the option names, which matches
            // BuyCoinPack.
            if (engine::UiImage* image = gameCurrencyImage.Get()) image->sprite = engine::SpriteRef(gemSprite);
            Show(gameCurrencyText, true);
            value = option.value;
            if (engine::Label* amount = quantityText.Get()) {
                amount->text = std::to_string(value);
                amount->style.color = gold;
            }
            Show(quantityText, true);
            break;
        // Gem packs cost real money, so the in-game price gives way to the currency label that
        // SetPrice fills.
        case ShopSection::Gems:
            Show(info, false);
            Show(gameCurrencyObj, false);
            Show(currency, true);
            value = option.value;
            if (engine::Label* amount = quantityText.Get()) {
                amount->text = std::to_string(value);
                amount->style.color = gem;
            }
            Show(quantityText, true);
            SetPrice();
            break;
    }
}

void ShopCard::ShowPicture(bool soldOut) {
    if (engine::UiImage* picture = icon.Get()) picture->color.a = soldOut ? grayedAlpha : 1.0f;
}

// Runs from Initialize for gem packs and again when LocalPrizeFetched arrives, which can be before
// the card has an option.
void ShopCard::SetPrice() {
    if (!hasOption) return;
    platform::Preferences& prefs = run_host::Preferences();
    using namespace Prefs::NetworkPrefs;
    std::string price = prefs.GetString(std::string(StoreDecimalPrice) + shopOption.productID.value_or(""), "");
    std::string code = prefs.GetString(std::string(StoreCurrency), "");
    // The store's price and currency are used as a pair or not at all. A stored 4.99 and EUR read
    // "4.99 EUR"; if either is lacking, the option's own currency goes first and its cost second,
    // as in "$ 5".
    if (price.empty() || code.empty()) {
        price = shopOption.currency.value_or("");
        code = std::to_string(shopOption.cost);
    }
    if (engine::Label* label = currency.Get()) label->text = price + " " + code;
    if (engine::UiImage* buy = buyButton.Get()) buy->grey = false;
}

// Success and failure end the same way, and the product id is ignored: the button is no longer
// grey, so BuyGemPack accepts a tap again.
void ShopCard::OnPurchaseStatus(const std::string& /*productId*/) {
    if (engine::UiImage* buy = buyButton.Get()) buy->grey = false;
}

void ShopCard::OnClickBuy() {
    PlayTap();
    // The purchase methods below read user without a check of their own and rely on this line.
    if (!hasOption || !user) return;
    switch (cardType) {
        case ShopSection::Gems: BuyGemPack(); break;
        case ShopSection::Coins: BuyCoinPack(); break;
        case ShopSection::Chests: BuyChest(); break;
        case ShopSection::DailyDeals: BuyDeal(); break;
    }
}

// Credits no gems itself. It starts the store's purchase, and the grey button then blocks further
// taps until OnPurchaseStatus hears how it ended.
void ShopCard::BuyGemPack() {
    ModalMonitor* modals = ModalMonitor::Instance();
    if (!modals || modals->CanShowNetworkError(true)) return;
    engine::UiImage* buy = buyButton.Get();
    if (buy && buy->grey) return;  // a purchase of this card is under way
    forward_calls::LogBasicEvent(kPurchaseClick);
    // Grey before the store is asked, since the store may answer at once; a purchase that it cannot start
    // leaves the button as it was, ready for another try.
    if (buy) buy->grey = true;
    PurchaseManager* purchases = PurchaseManager::Instance();
    if ((!purchases || !purchases->BuyProductID(shopOption.productID.value_or(""))) && buy) buy->grey = false;
}

void ShopCard::BuyCoinPack() {
    UserMonitor* monitor = UserMonitor::Instance();
    // A balance equal to the cost is enough: 50 gems buy a pack of 50 and leave 0.
    if (user->gems < cost) {
        Toast(kNotEnoughGems);
        return;
    }
    monitor->AddGems(-cost, true);
    monitor->AddCoins(value, true);
    // Carries the card's id, so that listeners can tell which card was bought.
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::CoinsShopAnim, cardId);
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::PurchaseInShop, GameCurrency::Gems, cost,
                                          static_cast<float>(value), "coins_" + std::to_string(value));
}

// Takes the price and returns true, or takes nothing and returns false, so callers hand out the
// goods after a true result. Too small a balance brings a message; a currency other than coins or
// gems is refused without one.
bool ShopCard::Pay(GameCurrency in, std::int32_t price) {
    UserMonitor* monitor = UserMonitor::Instance();
    if (in == GameCurrency::Coins) {
        if (user->coins < price) {
            Toast(kNotEnoughCoins);
            return false;
        }
        monitor->AddCoins(-price, true);
        return true;
    }
    if (in == GameCurrency::Gems) {
        if (user->gems < price) {
            Toast(kNotEnoughGems);
            return false;
        }
        monitor->AddGems(-price, true);
        return true;
    }
    return false;
}

// Payment comes first, and the chest is then sent to the reward queue, not placed on the board
// from here.
void ShopCard::BuyChest() {
    if (!Pay(gameCurrency, cost)) return;
    EventDataItemID reward;
    reward.itemID = mergeItemType;
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::QueueReward, reward);
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogShopEvent(ShopEvent::Chest, gameCurrency == GameCurrency::Coins,
                                ItemFamilyName(ItemManager::GetFamily(mergeItemType)), 0);
}

void ShopCard::BuyDeal() {
    // For a deal the card's id is its index in the user's list. A negative id turns into a huge
    // index and fails the check. Stock is read from that list and not from the card's copy, and
    // before paying, so an empty deal costs nothing.
    const auto slot = static_cast<std::size_t>(cardId);
    if (slot >= user->dailyDeals.size() || user->dailyDeals[slot].itemCount <= 0) return;
    if (!Pay(gameCurrency, cost)) return;
    ShopOption& deal = user->dailyDeals[slot];
    // Lowers the user's own entry, since shopOption is a copy. With one left the count falls to 0
    // and the Initialize below draws the card as out of stock.
    --deal.itemCount;
    EventDataItemID reward;
    reward.itemID = mergeItemType;
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::QueueReward, reward);
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogShopEvent(ShopEvent::DailyDeals, gameCurrency == GameCurrency::Coins, mergeItemType, 1);
    // Initialize wants the picture's path, which the card does not store, so it is read back from
    // the icon.
    const std::string picture = icon ? icon->sprite.Path() : std::string();
    Initialize(deal, picture, cardId, cardType);
}

// Chests open their own modal straight away, while deals need the item's chain from the config.
// Coin and gem cards hide the info button and would get no further than the section checks.
void ShopCard::OnClickInfo() {
    PlayTap();
    ModalMonitor* modals = ModalMonitor::Instance();
    if (!modals || mergeItemType.empty()) return;
    const ItemFamily family = ItemManager::GetFamily(mergeItemType);
    const std::int32_t level = ItemManager::GetOrderInChain(mergeItemType);
    if (cardType == ShopSection::Chests) {
        modals->OpenChestInfoModal(mergeItemType, family, level);
        return;
    }
    if (cardType != ShopSection::DailyDeals) return;
    ConfigMonitor* configs = ConfigMonitor::Instance();
    const auto chain = configs ? configs->GetBaseConfig(family) : nullptr;
    // Positions in a chain count from 1, so level 3 reads items[2]. Without a chain, or with a
    // level beyond its ends, no modal opens.
    if (!chain || level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return;
    Nodes::TaskItemInfo item;
    item.itemID = mergeItemType;
    item.family = family;
    item.orderInChain = level;
    item.itemName = chain->items[static_cast<std::size_t>(level - 1)].itemName.value_or("");
    item.itemType = chain->itemType;
    modals->OpenChainInfoModal(item, false);
}

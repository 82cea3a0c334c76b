#pragma once
// One offer of the shop: a chest, a coin pack, a gem pack or a daily deal, with its picture, price and buy and
// info buttons. The section decides what buying does: a chest is paid in coins or gems and waits in the reward
// queue, a coin pack is paid in gems and credited at once, a gem pack is bought from the app store, and a daily
// deal is paid in its currency, queues one of its item and lowers its stock by one.
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "config/economy_config.h"
#include "config/game_currency.h"
#include "config/shop_section.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/user_data.h"

class ShopCard : public GameComponent {
public:
    static constexpr const char* kNotEnoughCoins = "Not enough Coins. Purchase coins in Shop!";
    static constexpr const char* kNotEnoughGems = "Not enough Gems. Purchase gems in Shop!";
    static constexpr const char* kPurchaseClick = "purchase_btn_click";
    static constexpr float kTapVolume = 0.27f;

    // Set on the template.
    std::string gemSprite, coinSprite;  // currency icons
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::Label> currency;  // a gem pack's store price
    engine::Handle<engine::Object> gameCurrencyObj;
    engine::Handle<engine::UiImage> gameCurrencyImage;
    engine::Handle<engine::Label> gameCurrencyText;
    engine::Handle<engine::Object> info;
    engine::Handle<engine::Label> quantityText;
    engine::Handle<engine::Label> itemsCountText;
    engine::Handle<engine::Object> outOfStock;
    engine::Handle<engine::UiImage> buyButton;  // grey while a store purchase of this card runs
    glm::vec4 gold{1.0f}, gem{1.0f};            // colours of quantityText
    float grayedAlpha = 0.45f;                  // the picture of a deal that is sold out

    // Set by Initialize.
    GameCurrency gameCurrency = GameCurrency::None;
    std::string mergeItemType;  // the chest's or the deal's item id
    std::int32_t itemsCount = 0;
    std::int32_t cost = 0;
    std::int32_t value = 0;
    std::int32_t cardId = 0;
    ShopSection cardType = ShopSection::DailyDeals;
    ShopOption shopOption;
    bool hasOption = false;
    UserData* user = nullptr;

    // Fills the card with an offer of `section`; `picture` is a sprite path.
    void Initialize(const ShopOption& option, const std::string& picture, std::int32_t id, ShopSection section);
    // The store price of a gem pack: the cached store price and currency code, else the offer's own label.
    void SetPrice();
    void OnClickBuy();
    void OnClickInfo();
    // A store purchase ended, failed or done: the buy button looks normal again, whatever the product.
    void OnPurchaseStatus(const std::string& productId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuyGemPack();
    void BuyCoinPack();
    void BuyChest();
    void BuyDeal();
    // Takes the price from the wallet, or toasts why it cannot; true when paid (or free).
    bool Pay(GameCurrency in, std::int32_t price);
    void ShowPicture(bool soldOut);

    engine::Connection failed_, completed_;
};

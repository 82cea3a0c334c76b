/*
 * Assembles a shop card in code and returns its ShopCard, which still has no offer. The children
 * are built first, their parts are then handed to the component as handles, and the two buttons
 * are connected last. The coin price row and the store price label both sit on the buy button, and
 * the texts given here are placeholders until ShopCard::Initialize fills the card.
 */
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/shop/shop_card.h"
#include "ui/shop/shop_templates.h"
#include "ui/ui_parts.h"

namespace {

constexpr glm::vec2 kCardSize{150.0f, 236.0f};
constexpr glm::vec2 kPictureSize{112.0f, 104.0f};
constexpr glm::vec2 kBuySize{132.0f, 58.0f};
constexpr float kCurrencyIcon = 30.0f;
const ui_parts::IconTextFace kPriceFace{{glm::vec2(kCurrencyIcon), {-34, 0}}, {{72, 38}, {16, 0}}, 0.8f};
constexpr float kInfoSize = 44.0f;

}  // namespace

ShopCard& BuildShopCard(engine::Object& parent, std::string name) {
    engine::Object& card = theme::Place(parent, std::move(name), {kCardSize});
    engine::UiImage& back = card.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/panel_inset");
    back.type = engine::ImageType::Sliced;

    // The offset adds half the picture's height to the 16 pixel gap because it places the centre:
    // 16 + 104 / 2 puts it 68 pixels below the card's top edge. The info button's offset is worked
    // out the same way.
    engine::Object& picture = theme::Place(card, "Icon", {kPictureSize, {0, -16 - kPictureSize.y * 0.5f}, {0.5f, 1}});
    engine::UiImage& icon = ui_parts::Picture(picture, "");

    engine::Label& quantity = theme::Text(card, "Quantity", theme::TextRole::Number, {{130, 34}, {0, 98}, {0.5f, 0}});
    quantity.style.size = theme::type::kNumberSize * 1.3f;
    quantity.style.outlineWidth = theme::type::kNumberOutline;
    engine::Label& stock = theme::Text(card, "Stock", theme::TextRole::Number, {{60, 30}, {-34, -22}, {1, 1}}, "x0");
    stock.style.outlineWidth = theme::type::kNumberOutline;
    engine::Label& soldOut =
        theme::Text(card, "OutOfStock", theme::TextRole::Sentence, {{136, 40}, {0, 42}, {0.5f, 0}}, "Sold out");
    soldOut.style.wrap = false;
    soldOut.style.size = theme::type::kSentenceSize * 0.75f;

    engine::Object& info =
        theme::Place(card, "Info", {glm::vec2(kInfoSize), {kInfoSize * 0.5f + 4, -kInfoSize * 0.5f - 4}, {0, 1}});
    info.Add<engine::UiImage>().sprite = engine::SpriteRef("ui/icons/info");
    info.Get<engine::UiImage>()->preserveAspect = true;
    ButtonScale& infoPress = info.Add<ButtonScale>();

    theme::ThemedButton buy = theme::Button(card, "Buy", theme::ButtonColor::Green, {kBuySize, {0, 40}, {0.5f, 0}});
    // The themed button's own label stays empty because the price row and the store price below
    // take its place.
    buy.label.text = "";
    engine::Object& price = theme::Place(buy.object, "Price", {kBuySize - glm::vec2(16, 12), {0, 3}});
    const auto [coinImage, cost] = ui_parts::PutIconText(price, kPriceFace, "ui/icons/coin", "0");
    engine::Label& storePrice =
        theme::Text(buy.object, "StorePrice", theme::TextRole::Button, {kBuySize - glm::vec2(18, 14), {0, 3}});
    storePrice.style.size = theme::type::kButtonSize * 0.7f;

    ShopCard& shopCard = card.Add<ShopCard>();
    shopCard.gemSprite = "ui/icons/gem";
    shopCard.coinSprite = "ui/icons/coin";
    shopCard.icon = &icon;
    shopCard.currency = &storePrice;
    shopCard.gameCurrencyObj = &price;
    shopCard.gameCurrencyImage = &coinImage;
    shopCard.gameCurrencyText = &cost;
    shopCard.info = &info;
    shopCard.quantityText = &quantity;
    shopCard.itemsCountText = &stock;
    shopCard.outOfStock = &soldOut.object();
    shopCard.buyButton = &buy.image;
    shopCard.gold = theme::palette::kGoldLight;
    // The hex channels are divided by 255 to reach the 0 to 1 range: 0x9f becomes about 0.62 and
    // 0xe0 about 0.88.
    shopCard.gem = glm::vec4(1.0f, 0x9f / 255.0f, 0xe0 / 255.0f, 1.0f);
    shopCard.grayedAlpha = 0.45f;
    // The callbacks copy a handle instead of keeping a reference, so a click that comes after the
    // card is gone finds nothing and does nothing.
    const engine::Handle<ShopCard> handle = &shopCard;
    buy.press.onClick.push_back([handle] {
        if (ShopCard* c = handle.Get()) c->OnClickBuy();
    });
    infoPress.onClick.push_back([handle] {
        if (ShopCard* c = handle.Get()) c->OnClickInfo();
    });
    return shopCard;
}

/*
 * Builds the shop button from a themed gold button, lays out its label and icon, and ties the
 * press to ShopHUD, whose icon handle points at the button's own image rather than the shop
 * picture.
 */
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/shop/shop_hud.h"

namespace {
constexpr float kButtonSize = 96.0f;
}  // namespace

ShopHUD& BuildShopButton(engine::Object& parent, glm::vec2 position, glm::vec2 anchor) {
    theme::ThemedButton button =
        theme::Button(parent, "Shop", theme::ButtonColor::Gold, {glm::vec2(kButtonSize), position, anchor});
    button.label.text = "Shop";
    button.label.transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    button.label.transform().SetSizeDelta({kButtonSize - 8.0f, 28.0f});
    button.label.transform().SetAnchoredPosition({0, 20});
    button.label.style.size = theme::type::kButtonSize * 0.62f;
    engine::Object& picture = theme::Place(button.object, "Icon", {{60, 56}, {0, 12}});
    engine::UiImage& image = picture.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef("ui/icons/shop");
    image.preserveAspect = true;
    // The picture lies over the button, so it must not catch the pointer itself.
    image.raycastTarget = false;
    ShopHUD& shop = button.object.Add<ShopHUD>();
    shop.icon = &button.image;
    // Through the handle, a click after the ShopHUD is gone has no effect.
    const engine::Handle<ShopHUD> handle = &shop;
    button.press.onClick.push_back([handle] {
        if (ShopHUD* s = handle.Get()) s->OnClickShop();
    });
    return shop;
}

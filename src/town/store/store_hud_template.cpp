/*
 * Builds the HUD's store button on a themed gold button, whose own label is destroyed in favour of
 * an icon and a caption. The count badge carries the pulse component, and StoreHUD goes on last
 * because it needs that pulse.
 */
#include "core/theme/theme.h"
#include "core/ui/notif_anim.h"
#include "town/store/store_hud.h"
#include "town/town_templates.h"

namespace {

constexpr glm::vec2 kButtonSize{96.0f, 96.0f};
constexpr float kIconSize = 70.0f;
constexpr float kLabelHeight = 24.0f;
constexpr float kLabelSize = 20.0f;

}  // namespace

engine::Object& StoreHudTemplate(engine::Object& parent, glm::vec2 position, glm::vec2 anchor) {
    theme::ThemedButton button =
        theme::Button(parent, "StoreHUD", theme::ButtonColor::Gold, {kButtonSize, position, anchor});
    button.label.object().Destroy();
    engine::Object& icon = theme::Place(button.object, "Icon", {glm::vec2(kIconSize), {0.0f, 10.0f}});
    engine::UiImage& picture = icon.Add<engine::UiImage>();
    picture.sprite = engine::SpriteRef("ui/icons/store");
    picture.preserveAspect = true;
    // The picture lies over the button, so it must not catch the pointer itself.
    picture.raycastTarget = false;
    engine::Label& name = theme::Text(button.object, "Name", theme::TextRole::Button,
                                      {{kButtonSize.x - 8.0f, kLabelHeight}, {0.0f, 14.0f}, {0.5f, 0.0f}});
    name.style.size = kLabelSize;
    name.text = "Build";

    theme::Badge badge = theme::CountBadge(button.object, {-8.0f, -8.0f}, {1.0f, 1.0f});
    auto& pulse = badge.image.object().Add<NotifAnim>();
    pulse.taskCount = badge.count;

    auto& hud = button.object.Add<StoreHUD>();
    hud.notifAnim = pulse;
    // The click callback keeps a handle, not a reference: once the component is gone, Get gives
    // null and the click does nothing.
    const engine::Handle<StoreHUD> self = hud;
    button.press.onClick.push_back([self] {
        if (StoreHUD* h = self.Get()) h->OnClickStore();
    });
    return button.object;
}

/*
 * Builds the truck button from themed parts and wires it to the drawer. The badge's animation and
 * the button component share one count label, and a press calls the component's toggle. The drawer
 * is built first because the button's template needs it.
 */
#include "core/theme/theme.h"
#include "core/ui/notif_anim.h"
#include "orders/orders_templates.h"
#include "orders/task_drawer_button.h"
#include "orders/task_list_drawer.h"

namespace {

constexpr glm::vec2 kButtonSize{96.0f, 96.0f};
constexpr float kIconSize = 70.0f;
constexpr float kLabelHeight = 24.0f;
constexpr float kLabelSize = 20.0f;
constexpr const char* kTruckIcon = "ui/icons/truck";
constexpr float kOpenAbove = 160.0f;  // design pixels from the bottom edge to the open button's middle

}  // namespace

TaskDrawerButton& TaskDrawerButtonTemplate(engine::Object& canvas, TaskListDrawer& drawer) {
    theme::ThemedButton truck = theme::Button(canvas, "TaskDrawerButton", theme::ButtonColor::Gold,
                                              {kButtonSize, {60.0f, 60.0f}, {0.0f, 0.0f}});
    // The theme's own label makes way for the truck picture and the smaller text below it.
    truck.label.object().Destroy();
    engine::Object& icon = theme::Place(truck.object, "Truck", {glm::vec2(kIconSize), {0.0f, 10.0f}});
    engine::UiImage& picture = icon.Add<engine::UiImage>();
    picture.sprite = engine::SpriteRef(kTruckIcon);
    picture.preserveAspect = true;
    // Keeps the picture from catching taps meant for the button under it.
    picture.raycastTarget = false;
    // The text is 96 - 8 = 88 wide, which leaves 4 free on either side.
    engine::Label& name = theme::Text(truck.object, "Name", theme::TextRole::Button,
                                      {{kButtonSize.x - 8.0f, kLabelHeight}, {0.0f, 14.0f}, {0.5f, 0.0f}});
    name.style.size = kLabelSize;
    name.text = "Orders";

    theme::Badge badge = theme::CountBadge(truck.object, {-8.0f, -8.0f}, {1.0f, 1.0f});
    auto& pulse = badge.image.object().Add<NotifAnim>();
    pulse.taskCount = badge.count;

    auto& button = truck.object.Add<TaskDrawerButton>();
    // Open, the button stands beside the drawer above the info bar, which takes the bottom row of a narrow screen.
    button.openPos.y = kOpenAbove;
    button.taskCount = badge.count;
    button.taskListDrawer = drawer;
    button.buttonImage = truck.image;
    // The callback holds a reference to the component, so it must not be called after the
    // component is gone.
    truck.press.onClick.push_back([&button] { button.OnClickBulletinButton(true); });
    return button;
}

OrdersDrawer BuildOrdersDrawer(engine::World& /*world*/, engine::Object& canvas) {
    TaskListDrawer& drawer = TaskListDrawerTemplate(canvas);
    TaskDrawerButton& button = TaskDrawerButtonTemplate(canvas, drawer);
    return {drawer, button};
}

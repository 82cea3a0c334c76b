#include "core/theme/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "orders/orders_templates.h"
#include "orders/task_list_drawer.h"
#include "orders/task_notif_icon.h"

namespace {

constexpr float kDrawerWidth = 392.0f;
constexpr float kTuck = 45.0f;  // the part of the open drawer left under the screen's left edge
constexpr float kHeaderHeight = 58.0f;
constexpr float kListInset = 8.0f;
constexpr float kTitleWidth = 220.0f;
constexpr float kTitleSize = 34.0f;

}  // namespace

TaskListDrawer& TaskListDrawerTemplate(engine::Object& canvas) {
    engine::Object& drawer = canvas.world().CreateObject("TaskListDrawer", &canvas);
    engine::Transform& t = drawer.transform();
    // Along the left edge, its right side at the anchored x: 0 hides it, its width less the tuck shows it.
    t.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    t.SetPivot({1.0f, 0.5f});
    t.SetSizeDelta({kDrawerWidth, 0.0f});
    t.SetAnchoredPosition({0.0f, 0.0f});
    theme::Panel(drawer);
    auto& list = drawer.Add<TaskListDrawer>();

    // What shows of the drawer: all of it but the tucked strip.
    engine::Object& shown = theme::Fill(drawer, "Shown");
    shown.transform().SetSizeDelta({-kTuck, 0.0f});
    shown.transform().SetAnchoredPosition({kTuck * 0.5f, 0.0f});

    engine::Label& title =
        theme::Text(shown, "Header", theme::TextRole::Title,
                    {{kTitleWidth, kHeaderHeight - 10.0f}, {0.0f, -kHeaderHeight * 0.5f}, {0.5f, 1.0f}});
    title.style.size = kTitleSize;
    list.header = title;

    ButtonScale& close =
        theme::CloseButton(shown, {-theme::kCloseSize * 0.5f - 2.0f, -kHeaderHeight * 0.5f}, {1.0f, 1.0f});
    close.transform().SetLocalScale(glm::vec3(0.75f));
    close.initialScale = glm::vec3(0.75f);
    auto& icon = close.object().Add<TaskNotifIcon>();
    close.onClick.push_back([&icon] { icon.OnClick(); });

    engine::Object& viewport = theme::Fill(shown, "List");
    viewport.transform().SetSizeDelta({-2.0f * kListInset, -(kHeaderHeight + kListInset)});
    viewport.transform().SetAnchoredPosition({0.0f, -(kHeaderHeight - kListInset) * 0.5f});
    viewport.Add<engine::RectMask2D>();
    engine::UiImage& touch = viewport.Add<engine::UiImage>();  // takes the drags that scroll the list
    touch.color = glm::vec4(0.0f);

    engine::Object& content = canvas.world().CreateObject("Content", &viewport);
    engine::Transform& c = content.transform();
    c.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    c.SetPivot({0.5f, 1.0f});
    c.SetSizeDelta({0.0f, 0.0f});
    c.SetAnchoredPosition({0.0f, 0.0f});
    auto& scroll = viewport.Add<engine::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
    scroll.movement = engine::ScrollRect::Movement::Clamped;

    list.scrollContent = content;
    list.cardTemplate = &TaskDrawerOptionTemplate;
    drawer.SetActive(false);  // closed until the truck button opens it
    return list;
}

#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "ui/info_bar/info_bar_templates.h"
#include "ui/info_bar/info_tab.h"

namespace {

constexpr glm::vec2 kTabSize{132.0f, 196.0f};
constexpr float kFromRight = 16.0f;
constexpr float kPictureSize = 92.0f;
constexpr glm::vec2 kActionSize{112.0f, 52.0f};
constexpr float kLockSize = 44.0f;

engine::UiImage& Picture(engine::Object& at, const char* sprite) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

theme::ThemedButton Action(engine::Object& parent, const char* name, theme::ButtonColor color, const char* icon,
                           const char* text) {
    theme::ThemedButton b = theme::Button(parent, name, color, {kActionSize, {0, 40}, {0.5f, 0}});
    b.label.text = "";
    Picture(theme::Place(b.object, "Icon", {{28, 28}, {-30, 3}}), icon);
    engine::Label& label = theme::Text(b.object, "Text", theme::TextRole::Button, {{64, 34}, {14, 3}}, text);
    label.style.size = theme::type::kButtonSize * 0.66f;
    return b;
}

}  // namespace

InfoTab& BuildInfoTab(engine::World& world, engine::Object& parent) {
    engine::Object& holder =
        theme::Place(parent, "InfoTab", {kTabSize, {-kFromRight - kTabSize.x * 0.5f, 40.0f}, {1, 0.5f}});
    engine::Object& tab = theme::Fill(holder, "Tab");
    engine::CanvasGroup& group = tab.Add<engine::CanvasGroup>();
    engine::UiImage& back = tab.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/panel_inset");
    back.type = engine::ImageType::Sliced;

    engine::Object& pictureAt =
        theme::Place(tab, "Picture", {glm::vec2(kPictureSize), {0, -14 - kPictureSize * 0.5f}, {0.5f, 1}});
    engine::UiImage& picture = Picture(pictureAt, "ui/icons/question");
    engine::Object& info = theme::Place(tab, "Info", {glm::vec2(theme::kMinTouch), {-24, -24}, {1, 1}});
    Picture(theme::Place(info, "Icon", {{30, 30}}), "ui/icons/info");
    info.Add<engine::UiImage>().color = glm::vec4(0.0f);
    ButtonScale& infoPress = info.Add<ButtonScale>();

    theme::ThemedButton sell = Action(tab, "Sell", theme::ButtonColor::Green, "ui/icons/coin", "0");
    theme::ThemedButton undo = Action(tab, "Undo", theme::ButtonColor::Gold, "ui/icons/undo", "Undo");
    theme::ThemedButton collect = Action(tab, "Collect", theme::ButtonColor::Green, "ui/icons/check", "Take");
    engine::Object& locked = theme::Place(tab, "Locked", {glm::vec2(kLockSize), {0, 40}, {0.5f, 0}});
    Picture(locked, "ui/icons/lock");

    InfoTab& view = holder.Add<InfoTab>();
    view.infoTabCanvasGroup = &group;
    view.tab = &tab;
    view.itemImage = &picture;
    view.sellButton = &sell.object;
    view.txtSellAmount = sell.object.Find("Text")->Get<engine::Label>();
    view.undoButton = &undo.object;
    view.collectButton = &collect.object;
    view.lockedInfo = &locked;
    undo.object.SetActive(false);
    collect.object.SetActive(false);

    const engine::Handle<InfoTab> handle = &view;
    infoPress.onClick.push_back([handle] {
        if (InfoTab* v = handle.Get()) v->ShowItemModal();
    });
    sell.press.onClick.push_back([handle] {
        if (InfoTab* v = handle.Get()) v->OnSellClick();
    });
    undo.press.onClick.push_back([handle] {
        if (InfoTab* v = handle.Get()) v->OnClickUndoSell();
    });
    collect.press.onClick.push_back([handle] {
        if (InfoTab* v = handle.Get()) v->OnClickCollect();
    });
    (void)world;
    return view;
}

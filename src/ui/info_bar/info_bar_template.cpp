#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/info_bar/info_bar.h"
#include "ui/info_bar/info_bar_templates.h"

namespace {

constexpr float kBarWidth = 600.0f;
constexpr float kBarHeight = 80.0f;
constexpr float kClosedWidth = 72.0f;
constexpr float kBottomMargin = 12.0f;
constexpr glm::vec2 kArrowBox{45.0f, 45.0f};
constexpr float kArrowFromLeft = 36.0f;
constexpr float kArrowTravel = 6.0f;
constexpr float kPictureSize = 62.0f;
constexpr float kPictureFromLeft = 100.0f;
constexpr float kTextFromLeft = 140.0f;
constexpr float kTextTwoLines = 290.0f;  // beside a sell or collect button
constexpr float kTextOneLine = 420.0f;
constexpr glm::vec2 kActionSize{120.0f, 54.0f};
constexpr float kInfoSize = 30.0f;

engine::UiImage& Picture(engine::Object& at, const char* sprite) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A green or gold action with an icon and a label on its face.
theme::ThemedButton Action(engine::Object& parent, const char* name, theme::ButtonColor color, const char* icon,
                           const char* text) {
    theme::ThemedButton b =
        theme::Button(parent, name, color, {kActionSize, {-kActionSize.x * 0.5f - 14.0f, 2.0f}, {1, 0.5f}});
    b.label.text = "";
    Picture(theme::Place(b.object, "Icon", {{30, 30}, {-32, 3}}), icon);
    engine::Label& label = theme::Text(b.object, "Text", theme::TextRole::Button, {{72, 36}, {16, 3}}, text);
    label.style.size = theme::type::kButtonSize * 0.7f;
    return b;
}

}  // namespace

InfoBar& BuildInfoBar(engine::World& world, engine::Object& parent) {
    engine::Object& bar =
        theme::Place(parent, "InfoBar", {{kBarWidth, kBarHeight}, {0, kBottomMargin + kBarHeight * 0.5f}, {0.5f, 0}});
    bar.SetTag("NoTouch");
    engine::UiImage& back = bar.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/info_bar");
    back.type = engine::ImageType::Sliced;
    back.borderScale = 0.8f;

    engine::Object& arrowBox = theme::Place(bar, "Arrow", {kArrowBox, {kArrowFromLeft, 2}, {0, 0.5f}});
    engine::Object& arrowFace = theme::Place(arrowBox, "Face", {kArrowBox});
    engine::UiImage& arrow = Picture(arrowFace, "ui/icons/arrow");
    engine::Object& arrowTouch = theme::Place(bar, "ArrowTouch", {{64, kBarHeight}, {32, 0}, {0, 0.5f}});
    arrowTouch.Add<engine::UiImage>().color = glm::vec4(0.0f);
    ButtonScale& arrowPress = arrowTouch.Add<ButtonScale>();

    engine::Label& none =
        theme::Text(bar, "NoneSelected", theme::TextRole::Sentence, {{kBarWidth - 120.0f, 40}, {24, 2}},
                    "Tap an item on the board to learn about it");
    none.style.size = theme::type::kSentenceSize * 0.7f;
    none.style.wrap = false;

    engine::Object& items = theme::Fill(bar, "InfoItems");
    engine::Object& pictureAt =
        theme::Place(items, "Picture", {glm::vec2(kPictureSize), {kPictureFromLeft, 2}, {0, 0.5f}});
    engine::UiImage& picture = Picture(pictureAt, "");
    engine::Object& info = theme::Place(pictureAt, "Info", {glm::vec2(theme::kMinTouch), {-4, -4}, {1, 1}});
    Picture(theme::Place(info, "Icon", {glm::vec2(kInfoSize)}), "ui/icons/info");
    info.Add<engine::UiImage>().color = glm::vec4(0.0f);
    ButtonScale& infoPress = info.Add<ButtonScale>();
    engine::Label& name =
        theme::Text(items, "Name", theme::TextRole::Title, {{kTextOneLine, 30}, {kTextFromLeft, 15}, {0, 0.5f}});
    name.transform().SetPivot({0.0f, 0.5f});
    name.style.size = theme::type::kTitleSize * 0.55f;
    name.style.color = theme::palette::kOutline;
    name.style.outlineWidth = 0.0f;
    name.style.horizontal = engine::HorizontalAlign::Left;
    engine::Label& hint =
        theme::Text(items, "Hint", theme::TextRole::Sentence, {{kTextOneLine, 36}, {kTextFromLeft, -15}, {0, 0.5f}});
    hint.transform().SetPivot({0.0f, 0.5f});
    hint.style.size = theme::type::kSentenceSize * 0.55f;
    hint.style.horizontal = engine::HorizontalAlign::Left;

    engine::Object& actions = theme::Fill(bar, "Buttons");
    theme::ThemedButton sell = Action(actions, "Sell", theme::ButtonColor::Green, "ui/icons/coin", "0");
    theme::ThemedButton undo = Action(actions, "Undo", theme::ButtonColor::Gold, "ui/icons/undo", "Undo");
    theme::ThemedButton collect = Action(actions, "Collect", theme::ButtonColor::Green, "ui/icons/check", "Collect");

    InfoBar& view = bar.Add<InfoBar>();
    view.infoBar = &bar.transform();
    view.arrowOpen = &arrowBox.transform();
    view.arrowImage = &arrow;
    view.noneSelected = &none.object();
    view.infoItems = &items;
    view.buttons = &actions;
    view.txtItemName = &name;
    view.itemImage = &picture;
    view.txtMessage = &hint;
    view.sellButton = &sell.object;
    view.txtSellAmount = sell.object.Find("Text")->Get<engine::Label>();
    view.undoButton = &undo.object;
    view.collectButton = &collect.object;
    view.subjectTextWidth = kTextTwoLines;
    view.subjectTextWidthSingleLine = kTextOneLine;
    view.minWidth = kClosedWidth;
    view.normalWidth = kBarWidth;
    view.normalHeight = kBarHeight;
    view.arrowPosX = 0.0f;
    view.arrowMovePosX = kArrowTravel;
    // It starts closed; becoming active opens it when the player left it open.
    bar.transform().SetSizeDelta({kClosedWidth, kBarHeight});
    items.SetActive(false);
    actions.SetActive(false);

    const engine::Handle<InfoBar> handle = &view;
    arrowPress.onClick.push_back([handle] {
        if (InfoBar* v = handle.Get()) v->OpenInfoBar(true);
    });
    infoPress.onClick.push_back([handle] {
        if (InfoBar* v = handle.Get()) v->ShowItemModal();
    });
    sell.press.onClick.push_back([handle] {
        if (InfoBar* v = handle.Get()) v->OnSellClick();
    });
    undo.press.onClick.push_back([handle] {
        if (InfoBar* v = handle.Get()) v->OnClickUndoSell();
    });
    collect.press.onClick.push_back([handle] {
        if (InfoBar* v = handle.Get()) v->OnClickCollect();
    });
    (void)world;
    return view;
}

/*
 * Builds the bar as a tree of objects and returns the view that runs it. The bar object carries
 * the fit component, the background and the view; under it stand the arrow with its own touch
 * area, the prompt for no selection, the parts that describe an item, and the action buttons. The
 * parts come first, because the view is then handed pointers to them and BuildItemActions needs
 * both the view and the info button. Last, the bar is set to its closed size and the arrow's press
 * is bound to the view.
 */
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/info_bar/info_bar.h"
#include "ui/info_bar/info_bar_fit.h"
#include "ui/info_bar/info_bar_templates.h"
#include "ui/ui_parts.h"

namespace {

constexpr float kBarWidth = 600.0f;
constexpr float kBarHeight = 80.0f;
constexpr float kClosedWidth = 72.0f;
constexpr float kBottomMargin = 12.0f;
constexpr glm::vec2 kArrowBox{45.0f, 45.0f};
// Half of kClosedWidth (72 / 2 = 36), so the arrow stands in the middle of the closed bar. Change
// the two together.
constexpr float kArrowFromLeft = 36.0f;
constexpr float kArrowTravel = 6.0f;
constexpr float kPictureSize = 62.0f;
// The picture spans 69 to 131 from the bar's left end (100 less and plus 31), which leaves 9
// before the text at 140.
constexpr float kPictureFromLeft = 100.0f;
constexpr float kTextFromLeft = 140.0f;
// From 140 this ends at 430. The action button, 120 wide with its middle 74 from the right end,
// begins at 466, so the text stays clear of it. The 420 below ends at 560 and would run under the
// button, so it suits an item without one.
constexpr float kTextTwoLines = 290.0f;  // beside a sell or collect button
constexpr float kTextOneLine = 420.0f;
constexpr glm::vec2 kActionSize{120.0f, 54.0f};
constexpr float kInfoSize = 30.0f;

// The actions stand at the bar's right end, one at a time.
const ItemActionLayout kActions{{kActionSize, {-kActionSize.x * 0.5f - 14.0f, 2.0f}, {1, 0.5f}},
                                {{{30, 30}, {-32, 3}}, {{72, 36}, {16, 3}}, 0.7f}};

}  // namespace

InfoBar& BuildInfoBar(engine::World& world, engine::Object& parent) {
    // The box is placed by its middle: 12 + 40 = 52 above the edge puts the bar's lower side 12
    // above it.
    engine::Object& bar =
        theme::Place(parent, "InfoBar", {{kBarWidth, kBarHeight}, {0, kBottomMargin + kBarHeight * 0.5f}, {0.5f, 0}});
    bar.SetTag("NoTouch");
    bar.Add<InfoBarFit>().openWidth = kBarWidth;
    engine::UiImage& back = bar.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/info_bar");
    back.type = engine::ImageType::Sliced;
    back.borderScale = 0.8f;

    engine::Object& arrowBox = theme::Place(bar, "Arrow", {kArrowBox, {kArrowFromLeft, 2}, {0, 0.5f}});
    // The picture sits on a child of the box, since the view gets the box as arrowOpen and the
    // picture as arrowImage.
    engine::Object& arrowFace = theme::Place(arrowBox, "Face", {kArrowBox});
    engine::UiImage& arrow = ui_parts::Picture(arrowFace, "ui/icons/arrow");
    engine::Object& arrowTouch = theme::Place(bar, "ArrowTouch", {{64, kBarHeight}, {32, 0}, {0, 0.5f}});
    // Fully transparent: the image is there to catch taps over the bar's left 64, a larger target
    // than the arrow itself.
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
    engine::UiImage& picture = ui_parts::Picture(pictureAt, "");
    ButtonScale& infoPress = InfoButton(pictureAt, {glm::vec2(theme::kMinTouch), {-4, -4}, {1, 1}}, kInfoSize);
    engine::Label& name =
        theme::Text(items, "Name", theme::TextRole::Title, {{kTextOneLine, 30}, {kTextFromLeft, 15}, {0, 0.5f}});
    // With the pivot at the left middle, kTextFromLeft is where the text begins, and another width
    // moves its right end alone. The hint below does the same.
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
    InfoBar& view = bar.Add<InfoBar>();
    BuildItemActions(view, actions, kActions, "Collect", infoPress);
    view.infoBar = &bar.transform();
    view.arrowOpen = &arrowBox.transform();
    view.arrowImage = &arrow;
    view.noneSelected = &none.object();
    view.infoItems = &items;
    view.buttons = &actions;
    view.txtItemName = &name;
    view.itemImage = &picture;
    view.txtMessage = &hint;
    view.subjectTextWidth = kTextTwoLines;
    view.subjectTextWidthSingleLine = kTextOneLine;
    view.minWidth = kClosedWidth;
    view.normalWidth = kBarWidth;
    view.normalHeight = kBarHeight;
    view.arrowPosX = 0.0f;
    view.arrowMovePosX = kArrowTravel;
    // It starts closed; becoming active opens it when the player left it open.
    bar.transform().SetSizeDelta({kClosedWidth, kBarHeight});
    // No item is selected yet, so its parts and buttons start hidden while the prompt stays on.
    items.SetActive(false);
    actions.SetActive(false);

    // The press callback outlives this function, so it holds a handle and does nothing once the
    // view is gone.
    const engine::Handle<InfoBar> handle = &view;
    arrowPress.onClick.push_back([handle] {
        if (InfoBar* v = handle.Get()) v->OpenInfoBar(true);
    });
    (void)world;
    return view;
}

/*
 * Builds the shop's object tree under one root and hands its parts to the ShopModal component
 * there, which the buttons call. Order matters: the dimmer and panel come first because the
 * modal's fields point at them, and the modal exists before the click handlers because they hold a
 * handle to it. Tab, Section and Cards make the repeated pieces; the tabs and their handlers are
 * paired by index. The ad, the spinner and the gem burst leave here inactive.
 */
#include <array>
#include <string>

#include "core/modals/dialog_frame_template.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/scale_adjuster.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "ui/hud/hud_template.h"
#include "ui/shop/shop_modal.h"
#include "ui/shop/shop_templates.h"
#include "ui/ui_parts.h"
#include "ui/ui_templates.h"

namespace {

constexpr glm::vec2 kPanelSize{1060.0f, 492.0f};
constexpr float kPanelDown = 44.0f;  // below the screen's middle, clear of the shop's counters
constexpr float kRibbonWidth = 420.0f;
constexpr glm::vec2 kTabSize{200.0f, 54.0f};
constexpr float kTabsApart = 214.0f;
constexpr float kTabsFromTop = 62.0f;
// A tab is 54 tall and centred 62 below the panel's top, so it covers 35 to 89; a view starting at
// 96 leaves 7 clear. Change it together with kTabsFromTop and the tab height.
constexpr float kViewTop = 96.0f;  // from the panel's top edge down to the scroll view
constexpr float kViewInset = 22.0f;
constexpr float kHeaderHeight = 48.0f;
constexpr int kDealSlots = 6;
constexpr int kChestSlots = 6;
// Shared by the coins, the gems and the pack pictures, so a fourth slot also asks for sprites
// named coins_4 and gems_4.
constexpr int kPackSlots = 3;
constexpr glm::vec2 kRefreshSize{125.0f, 52.0f};
constexpr float kGemBurstSize = 44.0f;
const ui_parts::IconTextFace kRedrawFace{{{30, 30}, {-30, 3}}, {{56, 36}, {18, 3}}, 0.8f};

// Builds one tab in its unselected look: marker off, name dark and without an outline. The colours
// and outline widths of both looks go into the ShopNavButton. The caller fetches the ButtonScale
// added here from the tab's object and uses it unchecked, so it has to stay on that same object.
ShopNavButton& Tab(engine::Object& parent, const std::string& name, const char* title, float x) {
    engine::Object& tab = theme::Place(parent, name, {kTabSize, {x, -kTabsFromTop}, {0.5f, 1}});
    engine::UiImage& back = tab.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/tab_off");
    back.type = engine::ImageType::Sliced;
    // Made before the name so that the marker lies under the text. It takes no raycasts, which
    // leaves presses to the tab's own image.
    engine::Object& on = theme::Fill(tab, "Selected");
    engine::UiImage& marker = on.Add<engine::UiImage>();
    marker.sprite = engine::SpriteRef("ui/tab_on");
    marker.type = engine::ImageType::Sliced;
    marker.raycastTarget = false;
    engine::Label& label = theme::Text(tab, "Name", theme::TextRole::Button, {kTabSize - glm::vec2(24, 12)}, title);
    label.style.size = theme::type::kButtonSize * 0.72f;
    ShopNavButton& nav = tab.Add<ShopNavButton>();
    nav.selected = &marker;
    nav.tabName = &label;
    nav.dark = theme::palette::kOutline;
    nav.bright = theme::palette::kCreamLight;
    nav.outlinedText = theme::type::kButtonOutline;
    nav.normalText = 0.0f;
    label.style.color = nav.dark;
    label.style.outlineWidth = 0.0f;
    on.SetActive(false);
    tab.Add<ButtonScale>();
    return nav;
}

// A section of the scroll content: its heading and the row its cards stand in.
engine::Object& Section(engine::Object& content, const std::string& name, const char* heading) {
    engine::Object& section = theme::Place(content, name, {{200, 0}, {0, 0}, {0, 0.5f}});
    // Stretched between the content's bottom and top, so a height delta of 0 means as tall as the
    // content, while the width of 200 is a real size because both anchors share the same x.
    section.transform().SetAnchors({0, 0}, {0, 1});
    section.transform().SetSizeDelta({200, 0});
    engine::Label& title = theme::Text(section, "Heading", theme::TextRole::Sentence,
                                       {{300, kHeaderHeight - 8}, {0, -kHeaderHeight * 0.5f}, {0.5f, 1}}, heading);
    // The heading's box is 300 wide against the section's 200; without wrapping the heading stays
    // on one line in the 48 high header.
    title.style.wrap = false;
    title.style.size = theme::type::kSentenceSize * 0.9f;
    return section;
}

// Names count from 1 and the list from 0, so the first entry of the deals is "Deal 1". The list
// holds handles only; the cards themselves are built under the section.
std::vector<engine::Handle<ShopCard>> Cards(engine::Object& section, int slots, const std::string& prefix) {
    std::vector<engine::Handle<ShopCard>> cards;
    for (int i = 0; i < slots; ++i) cards.emplace_back(&BuildShopCard(section, prefix + " " + std::to_string(i + 1)));
    return cards;
}

}  // namespace

engine::Object& ShopModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "ShopModal");
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    engine::UiImage& dim = theme::Dimmer(root);

    // Half of 492 is 246, so with the shift of 44 the panel reaches 202 above the screen's middle
    // and 290 below it.
    engine::Object& panel = theme::Place(root, "Panel", {kPanelSize, {0, -kPanelDown}});
    theme::Panel(panel);
    panel.Add<ScaleAdjuster>();
    const theme::Ribbon ribbon = theme::TitleRibbon(panel, kRibbonWidth);
    ribbon.title.text = "Shop";

    ShopModal& modal = root.Add<ShopModal>();
    modal.modalType = ModalType::Blocking;
    // The container is the panel alone; the dimmer is a sibling under the root and stays outside
    // it.
    modal.container = &panel.transform();
    modal.darkBackground = &dim;
    modal.canvasGroup = &group;

    // The tabs, left to right in the order of the sections.
    const std::array<const char*, 4> titles{"Daily Deals", "Chests", "Coins", "Gems"};
    // The x positions come out as -321, -107, 107 and 321: centred on the panel, with 14 between
    // tabs that are 200 wide.
    std::array<ShopNavButton*, 4> tabs{};
    for (int i = 0; i < 4; ++i)
        tabs[static_cast<std::size_t>(i)] =
            &Tab(panel, std::string("Tab ") + titles[static_cast<std::size_t>(i)], titles[static_cast<std::size_t>(i)],
                 (static_cast<float>(i) - 1.5f) * kTabsApart);
    // Paired by index: the titles above, these fields and the handlers below have to be reordered
    // together, or a tab opens another section than its name says.
    modal.dailyDealsButton = tabs[0];
    modal.chestsButton = tabs[1];
    modal.coinsButton = tabs[2];
    modal.gemsButton = tabs[3];
    // The click handlers copy this handle instead of a pointer to the modal and resolve it at each
    // click, so a click that finds no modal does nothing.
    const engine::Handle<ShopModal> shop = &modal;
    tabs[0]->object().Get<ButtonScale>()->onClick.push_back([shop] {
        if (ShopModal* m = shop.Get()) m->OnClickDailyDeals(true);
    });
    tabs[1]->object().Get<ButtonScale>()->onClick.push_back([shop] {
        if (ShopModal* m = shop.Get()) m->OnClickChests(true);
    });
    tabs[2]->object().Get<ButtonScale>()->onClick.push_back([shop] {
        if (ShopModal* m = shop.Get()) m->OnClickCoins(true);
    });
    tabs[3]->object().Get<ButtonScale>()->onClick.push_back([shop] {
        if (ShopModal* m = shop.Get()) m->OnClickGems(true);
    });

    // The scroll view of the four sections.
    engine::Object& view = theme::Fill(panel, "Viewport");
    view.transform().SetAnchors({0, 0}, {1, 1});
    // On the 1060 by 492 panel this gives a view of 1016 by 374. Leaving 96 free at the top but
    // only 22 at the bottom puts its middle 37 below the panel's, which is the -48 + 11 of the
    // position.
    view.transform().SetSizeDelta({-2.0f * kViewInset, -kViewTop - kViewInset});
    view.transform().SetAnchoredPosition({0, -kViewTop * 0.5f + kViewInset * 0.5f});
    view.Add<engine::RectMask2D>();
    view.Add<engine::UiImage>().color = glm::vec4(0.0f);  // takes the drags of the gaps between the cards
    engine::Object& content = world.CreateObject("Content", &view);
    engine::Transform& ct = content.transform();
    ct.MakeRect();
    ct.SetAnchors({0, 0}, {0, 1});
    // With pivot and anchors on the left edge, a change of the content's width grows it to the
    // right, and position 0 shows its start.
    ct.SetPivot({0, 0.5f});
    ct.SetSizeDelta({1000, 0});
    ct.SetAnchoredPosition({0, 0});
    auto& scroll = view.Add<engine::ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &view;
    // The content is stretched to the view's height, so there is only sideways distance to scroll.
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.movement = engine::ScrollRect::Movement::Elastic;

    engine::Object& deals = Section(content, "DailyDeals", "Daily Deals");
    engine::Object& chests = Section(content, "Chests", "Chests");
    engine::Object& coins = Section(content, "Coins", "Coins");
    engine::Object& gems = Section(content, "Gems", "Gems");
    modal.dailyDeals = Cards(deals, kDealSlots, "Deal");
    modal.chests = Cards(chests, kChestSlots, "Chest");
    modal.coins = Cards(coins, kPackSlots, "Coins");
    modal.gems = Cards(gems, kPackSlots, "Gems");
    // Entry 0 is coins_1 or gems_1, so the picture lists line up with the card lists, three
    // entries each.
    for (int i = 1; i <= kPackSlots; ++i) {
        modal.coinsSprites.push_back("ui/packs/coins_" + std::to_string(i));
        modal.gemsSprites.push_back("ui/packs/gems_" + std::to_string(i));
    }

    // Beside the deals' heading: the countdown to the next draw and the redraw for gems.
    engine::Object& clock = theme::Place(deals, "Clock", {{34, 34}, {-150, -kHeaderHeight * 0.5f}, {1, 1}});
    ui_parts::Picture(clock, "ui/icons/clock");
    engine::Label& countdown =
        theme::Text(deals, "Timer", theme::TextRole::Sentence, {{110, 34}, {-78, -kHeaderHeight * 0.5f}, {1, 1}}, "");
    countdown.style.wrap = false;
    countdown.style.size = theme::type::kSentenceSize * 0.75f;
    // Half the width plus 10 puts the box's left edge 10 inside the section. The redraw button,
    // the ad and the spinner share this one place, and only the button starts active.
    engine::Object& refreshBox =
        theme::Place(deals, "RefreshBox", {kRefreshSize, {kRefreshSize.x * 0.5f + 10, -kHeaderHeight * 0.5f}, {0, 1}});
    theme::ThemedButton redraw = ui_parts::IconTextButton(refreshBox, "Refresh", theme::ButtonColor::Green,
                                                          {kRefreshSize}, kRedrawFace, "ui/icons/gem", "10");
    // The price label is looked up by the child name "Text" and dereferenced unchecked, so the
    // button has to keep a child of that name with a Label on it.
    engine::Label& redrawPrice = *redraw.object.Find("Text")->Get<engine::Label>();
    redraw.press.onClick.push_back([shop] {
        if (ShopModal* m = shop.Get()) m->OnClickRefreshUsingGems();
    });
    engine::Object& ad = theme::Place(refreshBox, "Ad", {kRefreshSize});
    ad.SetActive(false);
    engine::Object& spinner = theme::Place(refreshBox, "Spinner", {{40, 40}});
    spinner.SetActive(false);

    modal.dailyDealsSection = &deals;
    modal.chestsSection = &chests;
    modal.coinsSection = &coins;
    modal.gemsSection = &gems;
    modal.scrollRect = &scroll;
    modal.viewPort = &view;
    modal.scrollContent = &content;
    modal.adButton = &ad;
    modal.spinner = &spinner;
    modal.refresGemsButton = &redraw.object;
    modal.refreshGemsText = &redrawPrice;
    modal.timer = &countdown;
    modal.refreshBox = &refreshBox;
    modal.coinIconSprite = "ui/icons/coin";
    // The same height the headings were placed with; keep the two equal.
    modal.headerHeight = kHeaderHeight;

    // The shop's own counters over the top of the screen; the meter, the sound switch and the store button stay on
    // the board's HUD.
    engine::Object& hud = BuildHud(world, root);
    // A part that is not found is skipped. The counters below are stored as found, so a name that
    // no longer matches leaves its field empty.
    for (const char* part : {"XpHUD", "Sound", "StoreHUD"})
        if (engine::Object* o = hud.Find(part)) o->SetActive(false);
    modal.coinsHUD = hud.Find("CoinsHUD");
    modal.gemsHud = hud.Find("GemsHUD");
    modal.energyHud = hud.Find("EnergyHUD");

    // The effect's object has no size and only marks a point on the root. It is inactive with its
    // settings filled in, so it has to be activated before it can be seen.
    engine::Object& burstAt = theme::Place(root, "GemEffect", {{0, 0}, {0, 0}});
    UiBurst& burst = burstAt.Add<UiBurst>();
    burst.sprites = {"ui/icons/gem"};
    burst.tints = {glm::vec4(1.0f), theme::palette::kCreamLight};
    burst.count = 24;
    burst.pieceSize = kGemBurstSize;
    burst.reach = {160.0f, 340.0f};
    burst.seed = 0x6e6d5ULL;
    burstAt.SetActive(false);
    modal.gemEffect = &burst;

    // Anchored to the panel's top right corner and drawn 10 inwards on both axes.
    theme::CloseButton(panel, {-10, -10}, {1, 1}).onClick.push_back([shop] {
        if (ShopModal* m = shop.Get()) m->CloseModal(true);
    });
    return root;
}

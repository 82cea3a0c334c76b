/*
 * Builds the object tree of the building store and wires its parts into the components that run
 * it. Only the frame is made at once: the dimmer, the sheet with its panel, the empty row of tabs,
 * the empty page area and the close button. The tab, page and card functions are handed to the
 * modal, which calls them at its first opening. Press handlers hold a handle to their component
 * and look it up at each press, so a press after the component is gone does nothing.
 */
#include <string>

#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/notif_anim.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "town/store/building_card.h"
#include "town/store/building_store_tab.h"
#include "town/store/buildings_store_modal.h"
#include "town/town_templates.h"

namespace {

constexpr float kSheetHeight = 440.0f;
constexpr float kSheetInset = 24.0f;   // from the screen's sides
constexpr float kSheetBottom = 16.0f;  // from the screen's bottom edge, so the panel's lower border shows whole
constexpr float kTabsHeight = 64.0f;
constexpr glm::vec2 kTabSize{196.0f, 60.0f};
constexpr glm::vec2 kCardSize{196.0f, 300.0f};
constexpr float kCardSpacing = 14.0f;
constexpr float kPageInset = 18.0f;
constexpr glm::vec2 kIconSize{170.0f, 120.0f};
// Also handed to the card as iconPosYMax, so the place the icon is built at and the upper position
// the card knows stay the same.
constexpr float kIconY = -2.0f;  // from the card's middle, when unlocked
constexpr glm::vec2 kConstructSize{168.0f, 56.0f};
constexpr float kDisabledAlpha = 0.55f;
constexpr float kNameSize = 21.0f;
constexpr float kPopSize = 16.0f;

// Touch is off unless asked for, so a picture lying on a button doesn't take the press meant for
// the button.
engine::UiImage& Picture(engine::Object& at, const char* sprite, bool touch = false) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.preserveAspect = true;
    image.raycastTarget = touch;
    return image;
}

// Takes no touches by itself; a caller that needs the image to be pressed turns raycastTarget on
// afterwards, as the tab does.
engine::UiImage& Sliced(engine::Object& at, const char* sprite, glm::vec4 tint = glm::vec4(1.0f)) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.type = engine::ImageType::Sliced;
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

engine::Object& TabTemplate(engine::World& /*world*/, engine::Object& parent) {
    engine::Object& tab = theme::Place(parent, "Tab", {kTabSize});
    engine::Object& on = theme::Fill(tab, "On");
    engine::UiImage& onImage = Sliced(on, "ui/tab_on");
    // Both faces take touches because Refresh leaves only one of them active, and the tab must be
    // pressable with either.
    onImage.raycastTarget = true;
    engine::Object& off = theme::Fill(tab, "Off");
    engine::UiImage& offImage = Sliced(off, "ui/tab_off");
    offImage.raycastTarget = true;
    // The lit name sits 2 above the middle and the unlit one 2 below it, so the text moves with
    // the face. Each is 160 wide, which leaves 18 free on both sides of the 196 wide tab.
    engine::Label& onName = theme::Text(tab, "NameOn", theme::TextRole::Button, {{kTabSize.x - 36.0f, 36.0f}, {0, 2}});
    engine::Label& offName =
        theme::Text(tab, "NameOff", theme::TextRole::Button, {{kTabSize.x - 36.0f, 34.0f}, {0, -2}});
    offName.style.color = glm::vec4(0.95f, 0.9f, 0.8f, 1.0f);
    theme::Badge badge = theme::CountBadge(tab, {-6.0f, -6.0f}, {1.0f, 1.0f});
    auto& pulse = badge.image.object().Add<NotifAnim>();
    pulse.taskCount = badge.count;
    auto& press = tab.Add<ButtonScale>();
    auto& component = tab.Add<BuildingStoreTab>();
    component.bgEnabled = onImage;
    component.bgDisabled = offImage;
    component.tabNameEnabled = onName;
    component.tabNameDisabled = offName;
    component.notif = pulse;
    // The handler outlives this function, so it keeps a handle rather than the local reference.
    const engine::Handle<BuildingStoreTab> self = component;
    press.onClick.push_back([self] {
        if (BuildingStoreTab* t = self.Get()) t->OnClickTab();
    });
    return tab;
}

// A page is a row of cards that scrolls sideways: page, scroll, viewport, content.
engine::Object& PageTemplate(engine::World& world, engine::Object& parent) {
    engine::Object& page = theme::Fill(parent, "Page");
    engine::Object& scroll = theme::Fill(page, "Scroll");
    engine::Object& viewport = theme::Fill(scroll, "Viewport");
    // Cuts off the cards that reach past the page's sides while the row is scrolled.
    viewport.Add<engine::RectMask2D>();
    engine::UiImage& touch = viewport.Add<engine::UiImage>();  // takes the drags that scroll the row
    touch.color = glm::vec4(0.0f);
    // Each level from the page down to this object has to stay the first child of the one above,
    // because CreateCards finds the content by taking the first child three times.
    engine::Object& content = world.CreateObject("Content", &viewport);
    engine::Transform& c = content.transform();
    // Held to the viewport's left edge and stretched over its full height. With the pivot on the
    // left, the row grows to the right as cards are added.
    c.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    c.SetPivot({0.0f, 0.5f});
    c.SetSizeDelta({0.0f, 0.0f});
    c.SetAnchoredPosition({0.0f, 0.0f});
    auto& row = content.Add<engine::LayoutGroup>();
    row.axis = engine::LayoutGroup::Axis::Horizontal;
    row.spacing = kCardSpacing;
    row.padding.left = kPageInset;
    row.padding.right = kPageInset;
    row.childAlignment = {0.0f, 0.5f};
    // The width follows the cards: seven of them take 7 * 196, six gaps of 14 and two insets of
    // 18, which makes 1492.
    content.Add<engine::ContentSizeFitter>().fitWidth = true;
    auto& scrolling = viewport.Add<engine::ScrollRect>();
    scrolling.content = content;
    // The row moves sideways only and stops at its ends.
    scrolling.vertical = false;
    scrolling.movement = engine::ScrollRect::Movement::Clamped;
    return page;
}

engine::Object& CardTemplate(engine::World& /*world*/, engine::Object& parent) {
    engine::Object& card = theme::Place(parent, "Card", {kCardSize});
    // The blocker goes first, behind the card's own controls: during a tutorial step only the construct button
    // of the card it points at can be pressed.
    engine::Object& blockerObject = theme::Place(card, "TouchBlocker", {{4000.0f, 4000.0f}});
    // Far larger than the card, so that it covers the screen around it wherever the card stands in
    // the row. It is clear and starts inactive, so it blocks nothing until it is switched on.
    engine::UiImage& blocker = blockerObject.Add<engine::UiImage>();
    blocker.color = glm::vec4(0.0f);
    blockerObject.SetActive(false);

    engine::Object& on = theme::Fill(card, "Unlocked");
    engine::UiImage& onImage = Sliced(on, "ui/panel_inset");
    engine::Object& off = theme::Fill(card, "Locked");
    // The same panel as the unlocked one, tinted darker. Both are made here and handed over as a
    // pair, bgEnabled and bgDisabled.
    engine::UiImage& offImage = Sliced(off, "ui/panel_inset", {0.78f, 0.74f, 0.7f, 1.0f});

    engine::Label& name =
        theme::Text(card, "Name", theme::TextRole::Sentence, {{kCardSize.x - 24.0f, 30.0f}, {0, -62}, {0.5f, 1}});
    name.style.size = kNameSize;
    engine::Label& counts = theme::Text(card, "Counts", theme::TextRole::Number, {{60, 24}, {0, -50}, {0.5f, 1}});
    // Built hidden, yet still handed to the card as buildingCounts.
    counts.object().SetActive(false);
    engine::Object& iconObject = theme::Place(card, "Icon", {kIconSize, {0, kIconY}});
    engine::UiImage& icon = Picture(iconObject, "");

    // The population line: an icon, what it says on a little bar, and a number. The icon rides on the bar, so a
    // card whose line has no figure ("Ready To Build") shows no icon either.
    engine::Object& popArea = theme::Place(card, "Population", {{kCardSize.x - 16.0f, 30.0f}, {0, 92}, {0.5f, 0}});
    engine::Object& bar = theme::Place(popArea, "Bar", {{110.0f, 28.0f}, {-10, 0}});
    Sliced(bar, "ui/tooltip");
    engine::Object& people = theme::Place(bar, "People", {{30, 30}, {-64, 0}});
    Picture(people, "ui/icons/people");
    // The text, the count and the arrow hang on the area rather than on the bar, so they can stay
    // visible when the bar and its icons are hidden.
    engine::Label& popText = theme::Text(popArea, "Text", theme::TextRole::Sentence, {{104, 22}, {-10, 0}});
    popText.style.size = kPopSize;
    popText.style.wrap = false;  // "Ready To Build" is wider than the pill, and stays one line under the icon
    engine::Label& popCount = theme::Text(popArea, "Count", theme::TextRole::Sentence, {{56, 24}, {62, 0}});
    popCount.style.size = kPopSize;
    // A child of the bar, like the people icon, so hiding the bar hides it too, whatever its own
    // state.
    engine::Object& capBar = theme::Place(bar, "Capacity", {{24, 24}, {-30, 0}});
    Picture(capBar, "ui/icons/plus");
    engine::Object& arrow = theme::Place(popArea, "UpArrow", {{20, 20}, {84, 0}});
    Picture(arrow, "ui/icons/arrow").object().transform().SetLocalEuler({0, 0, 90});

    engine::Label& locked =
        theme::Text(card, "LockedMessage", theme::TextRole::Sentence, {{kCardSize.x - 24.0f, 60}, {0, 50}, {0.5f, 0}});
    locked.style.size = 20.0f;
    engine::Object& lock = theme::Place(card, "Lock", {{36, 36}, {-70, -62}, {0.5f, 0.5f}});
    Picture(lock, "ui/icons/lock");
    // The lock is placed against the card first and then hung under the message, so that the two
    // show and hide together.
    lock.SetParent(&locked.object(), true);
    engine::Label& owned = theme::Text(card, "OwnedMessage", theme::TextRole::Button,
                                       {{kCardSize.x - 24.0f, 44}, {12, 42}, {0.5f, 0}}, "Owned");
    // Belongs to the message and goes with it. The message is shifted 12 to the right to balance
    // the tick on its left.
    engine::Object& check = theme::Place(owned.object(), "Check", {{34, 34}, {-78, 0}});
    Picture(check, "ui/icons/check");

    engine::Object& infoObject = theme::Place(card, "Info", {{44, 44}, {30, -28}, {0, 1}});
    // This picture takes touches because the button has no other image to be pressed on.
    Picture(infoObject, "ui/icons/info", true);
    auto& infoPress = infoObject.Add<ButtonScale>();

    theme::ThemedButton construct =
        theme::Button(card, "Construct", theme::ButtonColor::Green, {kConstructSize, {0, 38}, {0.5f, 0}});
    // The button's own label is emptied, since the coin and the cost take its place. Measured from
    // the middle of the 168 wide button, the coin covers -57 to -23 and the cost's box -27 to 63.
    construct.label.SetText("");
    engine::Object& coin = theme::Place(construct.object, "Coin", {{34, 34}, {-40, 3}});
    engine::UiImage& coinImage = Picture(coin, "ui/icons/coin");
    engine::Label& cost = theme::Text(construct.object, "Cost", theme::TextRole::Button, {{90, 36}, {18, 3}});

    theme::Badge badge = theme::CountBadge(card, {-6.0f, -6.0f}, {1.0f, 1.0f});
    auto& pulse = badge.image.object().Add<NotifAnim>();
    pulse.taskCount = badge.count;

    // Added once the parts exist, because the fields below point at them. A part left out here
    // would leave its handle empty on the card.
    auto& component = card.Add<BuildingCard>();
    component.bgEnabled = onImage;
    component.bgDisabled = offImage;
    component.buildingName = name;
    component.buildingCounts = counts;
    component.popBar = bar;
    component.popText = popText;
    component.popCount = popCount;
    component.popCapBar = capBar;
    component.upArrow = arrow;
    component.lockedMsg = locked;
    component.ownedMsg = owned;
    component.buildingIcon = icon;
    component.infoButton = infoObject;
    component.constructButton = construct.object;
    component.constructionCost = cost;
    component.disabledAlpha = kDisabledAlpha;
    component.touchBlocker = blocker;
    component.notifAnim = pulse;
    // Replaces the default of 0; iconPosYMin keeps the value from the header.
    component.iconPosYMax = kIconY;
    component.coinImage = coinImage;
    component.buttonImage = construct.image;
    const engine::Handle<BuildingCard> self = component;
    construct.press.onClick.push_back([self] {
        if (BuildingCard* c = self.Get()) c->OnClickConstruct();
    });
    infoPress.onClick.push_back([self] {
        if (BuildingCard* c = self.Get()) c->OnClickInfo();
    });
    return card;
}

}  // namespace

engine::Object& BuildingsStoreModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "BuildingsStoreModal");
    // Show and Hide use this group to switch input for the whole store on and off.
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    engine::UiImage& dim = theme::Dimmer(root);

    engine::Object& sheet = world.CreateObject("Sheet", &root);
    engine::Transform& s = sheet.transform();
    // Stretched along the screen's bottom edge with the pivot on that edge, so a y of 0 is the
    // resting place and minus the height is fully below the screen. Show and Hide count on both,
    // as they read the height from the size delta.
    s.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    s.SetPivot({0.5f, 0.0f});
    // The sheet reaches down to the screen's edge, so that it slides in from below; what it shows stands a margin
    // above that edge.
    s.SetSizeDelta({-2.0f * kSheetInset, kSheetHeight + kSheetBottom});
    s.SetAnchoredPosition({0.0f, 0.0f});
    engine::Object& panel = theme::Fill(sheet, "Panel");
    // The panel begins halfway down the row of tabs and ends above the sheet's bottom. Of the
    // sheet's 456 it loses 32 at the top and 16 below, which leaves 408. Its middle moves down by
    // 8, half the difference between the two.
    panel.transform().SetSizeDelta({0.0f, -kTabsHeight * 0.5f - kSheetBottom});
    panel.transform().SetAnchoredPosition({0.0f, (kSheetBottom - kTabsHeight * 0.5f) * 0.5f});
    theme::Panel(panel);

    // Made after the panel so that the tabs are drawn over its upper border.
    engine::Object& tabs = world.CreateObject("Tabs", &sheet);
    engine::Transform& t = tabs.transform();
    t.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    t.SetPivot({0.5f, 1.0f});
    t.SetSizeDelta({-2.0f * kPageInset, kTabsHeight});
    t.SetAnchoredPosition({0.0f, 0.0f});
    auto& row = tabs.Add<engine::LayoutGroup>();
    row.axis = engine::LayoutGroup::Axis::Horizontal;
    row.spacing = 10.0f;
    row.childAlignment = {0.0f, 0.5f};

    engine::Object& pages = theme::Fill(sheet, "Pages");
    // Leaves room for the tabs, the insets and the bottom margin: 456 less 107 is 349, enough for
    // cards 300 tall. With the middle 15 lower, the pages start 4.5 below the tabs and end 22.5
    // above the panel's lower edge.
    pages.transform().SetSizeDelta({-2.0f * kPageInset, -(kTabsHeight + kPageInset * 1.5f + kSheetBottom)});
    pages.transform().SetAnchoredPosition({0.0f, (kSheetBottom - kTabsHeight + kPageInset) * 0.5f});

    // At its first opening the store moves this button to the end of its row of tabs.
    ButtonScale& close = theme::CloseButton(sheet, {-theme::kCloseSize * 0.5f, -theme::kCloseSize * 0.5f}, {1, 1});

    auto& modal = root.Add<BuildingsStoreModal>();
    modal.modalType = ModalType::Blocking;
    // The sheet is what slides, not the root, so the dimmer stays over the whole screen and only
    // fades.
    modal.container = &s;
    modal.darkBackground = &dim;
    modal.canvasGroup = &group;
    modal.tabsParent = tabs;
    // These are stored, not called: the tabs, cards and pages come into being in CreateCards.
    modal.tabTemplate = TabTemplate;
    modal.buildingCardTemplate = CardTemplate;
    modal.tabPageTemplate = PageTemplate;
    modal.tabPagesParent = pages;
    modal.closeButton = close.object();
    const engine::Handle<BuildingsStoreModal> self = modal;
    close.onClick.push_back([self] {
        if (BuildingsStoreModal* m = self.Get()) m->CloseModal(true);
    });
    return root;
}

#include <algorithm>
#include <array>
#include <string>

#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "town/customers/walk_in_customer.h"
#include "town/town_templates.h"

namespace {

// The customer in world units: a townsperson is about 1.1 tall, standing on the object's point.
constexpr glm::vec2 kBodySize{0.7f, 1.15f};
constexpr float kCanvasLift = 1.2f;      // the bubble and the menu start above the head
constexpr float kCanvasScale = 0.0085f;  // world units per design pixel, as the buildings' popups
constexpr float kBaseZoom = 3.0f;
constexpr float kMenuMinScale = 0.7f;
constexpr float kMenuMaxScale = 1.9f;

// The bubble, in design pixels.
constexpr std::size_t kSlots = 3;
constexpr float kBubbleItem = 50.0f;
constexpr float kBubbleStep = 58.0f;
constexpr float kBubbleHeight = 70.0f;
constexpr float kBubbleEdge = 18.0f;
constexpr float kBubbleTick = 22.0f;
constexpr float kTailHeight = 18.0f;
constexpr float kBubbleTailAt = 0.3f;  // of the bubble's width, from its left: it leans into the view

// The menu, in design pixels.
constexpr glm::vec2 kMenuSize{290.0f, 214.0f};
constexpr float kMenuBeside = 64.0f;  // from the middle of the head to the panel's left edge
constexpr float kWell = 68.0f;
constexpr float kWellStep = 84.0f;
constexpr float kWellPicture = 56.0f;
constexpr float kMenuTick = 26.0f;
constexpr float kItemsTop = 50.0f;
constexpr float kSeparatorTop = 94.0f;
constexpr float kRewardsTop = 118.0f;
constexpr float kRewardIcon = 30.0f;
constexpr float kRewardTextSize = 28.0f;
// The button row is laid out four times finer than the rest: "Deliver" spans 1000 of its units alone and 600 beside
// "Skip".
constexpr float kRowScale = 0.25f;
constexpr glm::vec2 kRowSize{1000.0f, 200.0f};
constexpr float kRowBottom = 34.0f;
constexpr float kSkipWidth = 360.0f;
constexpr float kButtonTextSize = 104.0f;

engine::UiImage& Picture(engine::Object& parent, std::string name, const theme::Box& box, const char* sprite) {
    engine::UiImage& image = theme::Place(parent, std::move(name), box).Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A button of the four-times-finer row, its label filling its face.
theme::ThemedButton RowButton(engine::Object& row, std::string name, theme::ButtonColor color, float width,
                              glm::vec2 pivot, glm::vec2 anchor, const char* text) {
    theme::ThemedButton button =
        theme::Button(row, std::move(name), color, {{width, kRowSize.y}, {0.0f, 0.0f}, anchor});
    button.object.transform().SetPivot(pivot);
    button.image.borderScale = 1.0f / kRowScale;
    engine::Transform& face = button.label.transform();
    face.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    face.SetSizeDelta({-80.0f, -60.0f});
    face.SetAnchoredPosition({0.0f, 8.0f});
    button.label.style.size = kButtonTextSize;
    button.label.SetText(text);
    return button;
}

}  // namespace

engine::Object& WalkInCustomerTemplate(engine::World& world) {
    engine::Object& root = world.CreateObject("WalkInCustomer");
    auto& hit = root.Add<engine::BoxCollider2D>();
    hit.size = kBodySize;
    hit.offset = {0.0f, kBodySize.y * 0.5f};
    engine::Object& skeleton = world.CreateObject("Skeleton", &root);

    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    canvasObject.transform().SetLocalPosition({0.0f, kCanvasLift, 0.0f});
    canvasObject.transform().SetLocalScale(glm::vec3(kCanvasScale, kCanvasScale, 1.0f));
    canvasObject.transform().SetSizeDelta(kMenuSize);
    canvasObject.transform().SetPivot({0.5f, 0.0f});  // the bubble and the menu rise from the lift
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = "ItemsHover";

    auto& customer = root.Add<WalkInCustomer>();
    customer.skeletonHolder = skeleton;
    customer.canvas = canvasObject;

    // The bubble: the wanted items on a white tooltip, its tail pointing down at the head.
    engine::Object& bubble = theme::Place(
        canvasObject, "Bubble", {{kBubbleEdge * 2.0f + kBubbleStep, kBubbleHeight}, {0.0f, 0.0f}, {0.5f, 0.0f}});
    bubble.transform().SetPivot({kBubbleTailAt, 0.0f});
    bubble.transform().SetAnchoredPosition({0.0f, kTailHeight});
    engine::UiImage& bubbleBack = bubble.Add<engine::UiImage>();
    bubbleBack.sprite = engine::SpriteRef("ui/tooltip");
    bubbleBack.type = engine::ImageType::Sliced;
    bubbleBack.borderScale = 0.7f;
    bubbleBack.raycastTarget = false;
    Picture(bubble, "Tail", {{28.0f, kTailHeight + 4.0f}, {0.0f, 4.0f}, {kBubbleTailAt, 0.0f}}, "ui/tooltip_tail")
        .transform()
        .SetPivot({0.5f, 1.0f});
    std::array<engine::Handle<engine::Object>, kSlots> bubbleSlots{};
    for (std::size_t i = 0; i < kSlots; ++i) {
        engine::Object& slot = theme::Place(bubble, "Item " + std::to_string(i + 1), {glm::vec2(kBubbleItem)});
        bubbleSlots[i] = slot;
        engine::UiImage& picture = slot.Add<engine::UiImage>();
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        customer.minItems.emplace_back(picture);
        engine::UiImage& tick =
            Picture(slot, "Tick", {glm::vec2(kBubbleTick), {-2.0f, 6.0f}, {1.0f, 0.0f}}, "ui/icons/check");
        customer.minItemsAvailable.emplace_back(tick);
        tick.object().SetActive(false);
    }
    customer.minTooltip = bubble;

    // The menu: what the order asks for, what it pays, and its buttons, on a cream panel beside the customer.
    engine::Object& menu = theme::Place(canvasObject, "Menu", {kMenuSize, {0.0f, 0.0f}, {0.5f, 0.0f}});
    menu.transform().SetPivot({0.5f, 0.0f});
    customer.menu = menu;
    // The waiting places stand at the left edge of the view, the first just under the HUD's top row: the panel
    // opens beside the customer, into the view and level with the head, its tail pointing back at the customer.
    engine::Object& panel = theme::Place(menu, "Panel", {kMenuSize, {kMenuBeside, 0.0f}, {0.5f, 0.0f}});
    panel.transform().SetPivot({0.0f, 0.5f});
    theme::Panel(panel);
    engine::Transform& tail =
        Picture(panel, "Tail", {{34.0f, kTailHeight + 6.0f}, {6.0f, 0.0f}, {0.0f, 0.5f}}, "ui/tooltip_tail")
            .transform();
    tail.SetPivot({0.5f, 1.0f});
    tail.SetLocalEuler({0.0f, 0.0f, -90.0f});  // the tail is drawn pointing down
    auto& scaler = panel.Add<WorldUIScaler>();
    scaler.uiObj = panel.transform();
    scaler.baseZoom = kBaseZoom;
    scaler.defaultScale = glm::vec3(1.0f);
    scaler.minScale = glm::vec3(kMenuMinScale);
    scaler.maxScale = glm::vec3(kMenuMaxScale);
    customer.maxTooltip = panel;
    customer.maxTooltipScaler = scaler;

    std::array<engine::Handle<engine::Object>, kSlots> wells{};
    for (std::size_t i = 0; i < kSlots; ++i) {
        engine::Object& well =
            theme::Place(panel, "Slot " + std::to_string(i + 1), {glm::vec2(kWell), {0.0f, -kItemsTop}, {0.5f, 1.0f}});
        wells[i] = well;
        engine::UiImage& back = well.Add<engine::UiImage>();
        back.sprite = engine::SpriteRef("ui/panel_inset");
        back.type = engine::ImageType::Sliced;
        back.borderScale = 0.6f;
        back.color = theme::palette::kCreamDark;
        engine::UiImage& picture = theme::Place(well, "Picture", {glm::vec2(kWellPicture)}).Add<engine::UiImage>();
        picture.preserveAspect = true;
        ButtonScale& tap = picture.object().Add<ButtonScale>();
        engine::Handle<WalkInCustomer> self = customer;
        tap.onClick.push_back([self, i] {
            if (WalkInCustomer* c = self.Get()) c->OpenPopupModal(i);
        });
        customer.maxItems.emplace_back(picture);
        engine::UiImage& tick =
            Picture(well, "Tick", {glm::vec2(kMenuTick), {-2.0f, 8.0f}, {1.0f, 0.0f}}, "ui/icons/check");
        tick.object().SetActive(false);
        customer.maxItemsAvailable.emplace_back(tick);
    }
    // The bubble and the menu centre the items an order asks for.
    engine::Handle<engine::Object> bubbleHandle = bubble;
    customer.layOutItems = [bubbleHandle, bubbleSlots, wells](std::size_t shown) {
        const std::size_t n = std::max<std::size_t>(shown, 1);
        const auto offset = [n](std::size_t i, float step) {
            return (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * step;
        };
        if (engine::Object* rect = bubbleHandle.Get())
            rect->transform().SetSizeDelta({kBubbleEdge * 2.0f + kBubbleStep * static_cast<float>(n), kBubbleHeight});
        for (std::size_t i = 0; i < kSlots; ++i) {
            if (engine::Object* slot = bubbleSlots[i].Get())
                slot->transform().SetAnchoredPosition({offset(i, kBubbleStep), 0.0f});
            if (engine::Object* well = wells[i].Get())
                well->transform().SetAnchoredPosition({offset(i, kWellStep), -kItemsTop});
        }
    };
    engine::Object& line =
        theme::Place(panel, "Separator", {{kMenuSize.x - 60.0f, 3.0f}, {0.0f, -kSeparatorTop}, {0.5f, 1.0f}});
    engine::UiImage& separator = line.Add<engine::UiImage>();
    separator.color = theme::palette::kCreamDark;
    separator.raycastTarget = false;
    customer.seperator = separator;

    engine::Object& rewards =
        theme::Place(panel, "Rewards", {{kMenuSize.x, 36.0f}, {0.0f, -kRewardsTop}, {0.5f, 1.0f}});
    const std::array<std::pair<const char*, engine::Handle<engine::Label>*>, 2> kinds{
        std::pair{"ui/icons/xp", &customer.xpReward}, std::pair{"ui/icons/coin", &customer.coinReward}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const float x = i == 0 ? -62.0f : 62.0f;
        Picture(rewards, i == 0 ? "XpIcon" : "CoinIcon", {glm::vec2(kRewardIcon), {x - 30.0f, 0.0f}}, kinds[i].first);
        engine::Label& amount =
            theme::Text(rewards, i == 0 ? "Xp" : "Coins", theme::TextRole::Number, {{76.0f, 36.0f}, {x + 20.0f, 0.0f}});
        amount.style.size = kRewardTextSize;
        *kinds[i].second = amount;
    }

    engine::Object& row = theme::Place(panel, "Buttons", {kRowSize, {0.0f, kRowBottom}, {0.5f, 0.0f}});
    row.transform().SetLocalScale(glm::vec3(kRowScale, kRowScale, 1.0f));
    theme::ThemedButton deliver =
        RowButton(row, "Deliver", theme::ButtonColor::Green, kRowSize.x, {0.0f, 0.5f}, {0.0f, 0.5f}, "Deliver");
    theme::ThemedButton skip =
        RowButton(row, "Skip", theme::ButtonColor::Gold, kSkipWidth, {1.0f, 0.5f}, {1.0f, 0.5f}, "Skip");
    engine::Handle<WalkInCustomer> self = customer;
    deliver.press.onClick.push_back([self] {
        if (WalkInCustomer* c = self.Get()) c->OnClickDeliver();
    });
    skip.press.onClick.push_back([self] {
        if (WalkInCustomer* c = self.Get()) c->OnClickSkip();
    });
    customer.sellButton = deliver.image;
    customer.skipButton = skip.object;

    bubble.SetActive(false);
    menu.SetActive(false);
    return root;
}

/*
 * Builds one orders card as a tree of objects: title, a row of three item slots, rewards at the
 * bottom left and the Deliver button at the bottom right. TaskDrawerOptionTemplate stores handles
 * to these parts, with the widths and positions for both reward layouts, in the TaskDrawerOption
 * it adds to the card. Taps on the pictures and the button go straight to that component. The card
 * is returned in its default look and shows an order only after Initialize is called on it.
 */
#include <array>
#include <string>

#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "orders/orders_templates.h"
#include "orders/task_drawer_option.h"

namespace {

constexpr glm::vec2 kCardSize{320.0f, 180.0f};
constexpr float kTitleHeight = 30.0f;
constexpr float kTitleTop = 24.0f;  // from the card's top to the title's middle
constexpr int kSlots = 3;
constexpr float kSlotStep = 96.0f;
constexpr glm::vec2 kSlotSize{74.0f, 66.0f};
constexpr float kPictureSize = 60.0f;
constexpr float kMarkSize = 28.0f;
constexpr float kLevelHeight = 20.0f;
constexpr float kLevelTextSize = 17.0f;
// The item row is 66 + 20 = 86 high, so it covers 37 to 123 from the card's top. The bottom row
// starts at 180 - 30 - 23 = 127, which leaves 4 between them.
constexpr float kRowTop = 80.0f;  // from the card's top to the item row's middle
constexpr float kBottomRow = 30.0f;
constexpr float kMargin = 12.0f;
constexpr float kRowHeight = 46.0f;
constexpr glm::vec2 kRewardSize{50.0f, 46.0f};
constexpr float kRewardIcon = 30.0f;
constexpr float kRewardTextSize = 18.0f;
// These widths work in pairs across the 320 card: 118 goes with the 170 button and 172 with the
// 120 button. After a margin of 12 on both sides, the gap between them is 8 in the first case and
// 4 in the second, so widening one means narrowing its partner.
constexpr float kRewardsMinWidth = 118.0f;
constexpr float kRewardsMaxWidth = 172.0f;
constexpr float kButtonMaxWidth = 170.0f;
constexpr float kButtonMinWidth = 120.0f;
constexpr float kFillInset = 7.0f;
constexpr float kLabelSideInset = 14.0f;
constexpr float kLabelTopInset = 16.0f;
constexpr float kLabelLift = 2.0f;
constexpr float kFillAlpha = 0.55f;
// The label's outline: the button's own dark green, or grey on the greyed-out button.
constexpr glm::vec4 kOutlineEnabled = theme::Hex(0x2f6b1f);
constexpr glm::vec4 kOutlineDisabled = theme::Hex(0x5d5d5d);

engine::UiImage& Picture(engine::Object& parent, std::string name, const theme::Box& box, const char* sprite = "") {
    engine::UiImage& image = theme::Place(parent, std::move(name), box).Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.preserveAspect = true;
    // Decorations must not catch taps meant for the control they sit on; the check mark, for one,
    // overlaps the item picture.
    image.raycastTarget = false;
    return image;
}

// An XP or coin amount: its icon with the number under it.
engine::UiImage& Reward(engine::Object& row, std::string name, const char* icon, engine::Handle<engine::Label>* value) {
    engine::Object& reward = theme::Place(row, std::move(name), {kRewardSize});
    engine::UiImage& image = reward.Add<engine::UiImage>();
    image.raycastTarget = false;
    image.color = glm::vec4(0.0f);  // the holder of the icon and number; draws nothing itself
    Picture(reward, "Icon", {glm::vec2(kRewardIcon), {0.0f, 7.0f}}, icon);
    if (value) {
        engine::Label& amount =
            theme::Text(reward, "Value", theme::TextRole::Number, {{kRewardSize.x + 10.0f, 20.0f}, {0.0f, -14.0f}});
        amount.style.size = kRewardTextSize;
        *value = amount;
    }
    return image;
}

}  // namespace

engine::Object& TaskDrawerOptionTemplate(engine::Object& parent) {
    engine::Object& card = theme::Place(parent, "TaskCard", {kCardSize, {0.0f, 0.0f}, {0.5f, 1.0f}});
    engine::UiImage& back = card.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/panel_inset");
    back.type = engine::ImageType::Sliced;
    back.raycastTarget = false;
    // Added before the children because their tap handlers capture a reference to it.
    auto& option = card.Add<TaskDrawerOption>();

    engine::Label& title =
        theme::Text(card, "Title", theme::TextRole::Sentence,
                    {{kCardSize.x - 2.0f * kMargin, kTitleHeight}, {0.0f, -kTitleTop}, {0.5f, 1.0f}});
    title.style.size = 22.0f;
    option.taskName = title;

    engine::Object& row =
        theme::Place(card, "Items", {{kSlotStep * kSlots, kSlotSize.y + kLevelHeight}, {0.0f, -kRowTop}, {0.5f, 1.0f}});
    option.itemsHolder = row;
    for (int i = 0; i < kSlots; ++i) {
        // Centres the slots on the row's middle: for three slots x is -96, 0 and 96.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kSlots - 1)) * kSlotStep;
        engine::Object& slot =
            theme::Place(row, "Slot " + std::to_string(i + 1), {kSlotSize, {x, kLevelHeight * 0.5f}});
        engine::UiImage& well = slot.Add<engine::UiImage>();
        well.sprite = engine::SpriteRef("ui/panel_inset");
        well.type = engine::ImageType::Sliced;
        well.borderScale = 0.6f;
        well.color = theme::palette::kCreamDark;
        well.raycastTarget = false;
        // Unlike the well and the mark, the picture keeps its raycastTarget as it comes, since it
        // is the part that takes the tap.
        engine::UiImage& picture = theme::Place(slot, "Picture", {glm::vec2(kPictureSize)}).Add<engine::UiImage>();
        picture.preserveAspect = true;
        ButtonScale& tap = picture.object().Add<ButtonScale>();
        // The index is captured by value because the loop variable is gone by the time of the tap;
        // OnClickInfo counts from 1, hence the + 1.
        tap.onClick.push_back([&option, i] { option.OnClickInfo(i + 1); });
        // Each pass adds one entry to items, itemSlots, availableIcons and levels, which keeps the
        // four lists matched by index.
        option.items.emplace_back(picture);
        option.itemSlots.emplace_back(slot);
        engine::UiImage& mark =
            Picture(slot, "Available", {glm::vec2(kMarkSize), {-3.0f, 14.0f}, {1.0f, 0.0f}}, "ui/icons/check");
        option.availableIcons.emplace_back(mark.object());
        // The level text is a child of the row, not of the slot, so it has to be shown and moved
        // separately. Its y is -43 + 10 = -33, just under the slot, whose lower edge is at 10 - 33
        // = -23.
        engine::Label& level = theme::Text(
            row, "Level " + std::to_string(i + 1), theme::TextRole::Sentence,
            {{kSlotStep - 4.0f, kLevelHeight}, {x, -(kSlotSize.y + kLevelHeight) * 0.5f + kLevelHeight * 0.5f}});
        level.style.size = kLevelTextSize;
        option.levels.emplace_back(level);
    }

    engine::Object& rewards =
        theme::Place(card, "Rewards", {{kRewardsMinWidth, kRowHeight}, {kMargin, kBottomRow}, {0.0f, 0.0f}});
    // With the pivot on the left edge, a change of width grows the row to the right and the margin
    // stays 12.
    rewards.transform().SetPivot({0.0f, 0.5f});
    option.rewardsHolder = rewards;
    option.xpReward = Reward(rewards, "Xp", "ui/icons/xp", &option.xpValue);
    option.coinReward = Reward(rewards, "Coins", "ui/icons/coin", &option.coinValue);
    engine::UiImage& chest = Picture(rewards, "RewardItem", {glm::vec2(kRewardSize.y)});
    option.chestReward = chest;
    option.rewardsMinWidth = kRewardsMinWidth;
    option.rewardsMaxWidth = kRewardsMaxWidth;
    // Positions from the reward row's middle, which stays put while its width changes with the left edge fixed.
    option.twoItems = {{-kRewardsMinWidth * 0.5f + 30.0f, 0.0f}, {-kRewardsMinWidth * 0.5f + 88.0f, 0.0f}};
    // For the width of 172 these come to x = -56, 0 and 56; the two-item positions above come to
    // -29 and 29.
    option.threeItems = {{-kRewardsMaxWidth * 0.5f + 30.0f, 0.0f},
                         {-kRewardsMaxWidth * 0.5f + 86.0f, 0.0f},
                         {-kRewardsMaxWidth * 0.5f + 142.0f, 0.0f}};

    theme::ThemedButton deliver = theme::Button(card, "Deliver", theme::ButtonColor::Green,
                                                {{kButtonMaxWidth, kRowHeight}, {-kMargin, kBottomRow}, {1.0f, 0.0f}});
    // The mirror of the reward row: the right edge stays put and the button widens to the left.
    deliver.object.transform().SetPivot({1.0f, 0.5f});
    // The label follows the button's width, which changes with the rewards.
    engine::Transform& face = deliver.label.transform();
    face.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the size is relative to the button: the label is 28 narrower and 16
    // lower, so 142 wide on the 170 button and 92 on the 120 one.
    face.SetSizeDelta({-kLabelSideInset * 2.0f, -kLabelTopInset});
    face.SetAnchoredPosition({0.0f, kLabelLift});
    engine::UiImage& fill = theme::Fill(deliver.object, "Fill", kFillInset).Add<engine::UiImage>();
    fill.object().SetSiblingIndex(0);  // under the label
    fill.sprite = engine::SpriteRef("ui/progress_fill");
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.color = glm::vec4(1.0f, 1.0f, 1.0f, kFillAlpha);
    fill.raycastTarget = false;
    deliver.press.onClick.push_back([&option] { option.OnClickComplete(); });
    option.button = deliver.image;
    option.buttonFill = fill;
    option.buttonName = deliver.label;
    option.buttonOutlineEnabled = kOutlineEnabled;
    option.buttonOutlineDisabled = kOutlineDisabled;
    option.itemSpacing = kSlotStep;
    option.buttonMinWidth = kButtonMinWidth;
    option.buttonMaxWidth = kButtonMaxWidth;
    // Must come last, since it works on the handles, widths and positions stored above.
    option.SetDefault();
    return card;
}

/*
 * Builds the widget tree of one recipe slot under the given parent and hands the parts to the
 * FactorySlotPrefab component on its root. The parts for the different states are made together,
 * several in the same place, and nothing is hidden here: choosing what shows is left to the slot's
 * own code. Button presses go back to the slot through a handle, and the slot reaches its modal
 * through factoryModal. The returned slot still has to be given its index, building and config.
 */
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "town/factory/factory_modal.h"
#include "town/factory/factory_slot_prefab.h"
#include "town/town_templates.h"

namespace {

// With offsets taken from the slot's centre, the slot spans x -138 to 138. The 78 wide product at
// -84 covers -123 to -45 and a 150 wide button at 52 covers -23 to 127, so the two columns stay
// apart. Widening either one eats into that gap of 22.
constexpr glm::vec2 kSlotSize{276.0f, 108.0f};
constexpr glm::vec2 kPictureAt{-84.0f, 0.0f};
constexpr glm::vec2 kButtonSize{150.0f, 54.0f};
constexpr float kRightX = 52.0f;

engine::UiImage& Picture(engine::Object& parent, std::string name, const char* sprite, const theme::Box& box) {
    engine::Object& at = theme::Place(parent, std::move(name), box);
    auto& image = at.Add<engine::UiImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    // A picture on a button must not take the pointer, or the press would land on the picture
    // instead of the button below it.
    image.raycastTarget = false;
    return image;
}

engine::UiImage& Inset(engine::Object& at, bool grey) {
    auto& image = at.Add<engine::UiImage>();
    image.sprite = "ui/panel_inset";
    image.type = engine::ImageType::Sliced;
    image.grey = grey;
    image.raycastTarget = false;
    return image;
}

// A price on a button: the gem and the number, centred together.
engine::Label& GemPrice(engine::Object& button) {
    engine::Label& cost = theme::Text(button, "Cost", theme::TextRole::Button, {{60, 34}, {18, 2}});
    // The gem is a child of the number, so hiding or moving the label takes the gem along. The
    // label at x 18 is 60 wide and starts at -12; the gem's centre falls at 18 - 44 = -26, so its
    // right edge also lies at -12.
    Picture(cost.object(), "Gem", "ui/icons/gem", {{28, 28}, {-44, 0}});
    return cost;
}

}  // namespace

FactorySlotPrefab& FactorySlotPrefabTemplate(engine::World&, engine::Object& parent, FactoryModal& modal,
                                             glm::vec2 at) {
    engine::Object& slotAt = theme::Place(parent, "Slot", {kSlotSize, at, {0.5f, 1.0f}});
    FactorySlotPrefab& slot = slotAt.Add<FactorySlotPrefab>();
    slot.factoryModal = modal;
    // The callbacks keep a handle, not a reference: a press that comes after the slot is gone
    // finds null and does nothing.
    const engine::Handle<FactorySlotPrefab> self = slot;

    // Open and Locked are two faces of the same size. The lock picture and the buy button hang
    // under Locked and switch with it, while the parts below are children of the slot itself and
    // must be switched one by one.
    engine::Object& open = theme::Fill(slotAt, "Open");
    Inset(open, false);
    engine::Object& locked = theme::Fill(slotAt, "Locked");
    Inset(locked, true);
    Picture(locked, "Lock", "ui/icons/lock", {{56, 56}, kPictureAt});
    theme::ThemedButton buy = theme::Button(locked, "Buy", theme::ButtonColor::Gold, {kButtonSize, {kRightX, 0}});
    buy.label.SetText("");
    engine::Label& slotCost = GemPrice(buy.object);
    buy.press.onClick.push_back([self] {
        if (FactorySlotPrefab* s = self.Get()) s->OnClickLockedSlot();
    });

    engine::UiImage& rays = Picture(slotAt, "Rays", "ui/rays", {{112, 112}, kPictureAt});
    rays.color = {1.0f, 0.95f, 0.7f, 1.0f};
    engine::UiImage& picture = Picture(slotAt, "Product", "", {{78, 78}, kPictureAt});
    engine::UiImage& tick = Picture(slotAt, "Tick", "ui/icons/check", {{32, 32}, kPictureAt + glm::vec2(32, -30)});

    theme::ThemedButton make = theme::Button(slotAt, "Make", theme::ButtonColor::Green, {kButtonSize, {kRightX, 0}});
    make.label.SetText("Make");
    make.press.onClick.push_back([self] {
        if (FactorySlotPrefab* s = self.Get()) s->OnClickMake();
    });

    // Timer and skip share the right column while an item is being made: the bar ends at y 34 - 20
    // - 7 = 7 and the skip button's top is at -26 + 23 = -3. Make and Collect sit alone at y 0 and
    // overlap both.
    engine::Object& timerAt = theme::Place(slotAt, "Timer", {{kButtonSize.x, 30}, {kRightX, 34}});
    auto& timerGroup = timerAt.Add<engine::CanvasGroup>();
    Picture(timerAt, "Clock", "ui/icons/clock", {{26, 26}, {-60, 0}});
    engine::Label& timer = theme::Text(timerAt, "Text", theme::TextRole::Sentence, {{110, 28}, {12, 0}}, "");
    timer.SetColor(theme::palette::kOutline);
    engine::Object& barAt = theme::Place(timerAt, "Bar", {{kButtonSize.x, 14}, {0, -20}});
    auto& frame = barAt.Add<engine::UiImage>();
    frame.sprite = "ui/progress_frame";
    frame.type = engine::ImageType::Sliced;
    frame.borderScale = 0.4f;
    frame.raycastTarget = false;
    engine::Object& fillAt = theme::Fill(barAt, "Fill", 2.0f);
    auto& fill = fillAt.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;

    theme::ThemedButton skip =
        theme::Button(slotAt, "Skip", theme::ButtonColor::Green, {{kButtonSize.x, 46}, {kRightX, -26}});
    skip.label.SetText("");
    engine::Label& skipCost = GemPrice(skip.object);
    // Lies in the same place as the price, so just one of the two can be shown at a time.
    engine::Label& skipFree =
        theme::LocalisedText(skip.object, "Free", theme::TextRole::Button, {{130, 34}, {0, 2}}, "free");
    skip.press.onClick.push_back([self] {
        if (FactorySlotPrefab* s = self.Get()) s->OnClickSkip();
    });

    theme::ThemedButton collect =
        theme::Button(slotAt, "Collect", theme::ButtonColor::Gold, {kButtonSize, {kRightX, 0}});
    collect.label.SetText("Collect");
    collect.press.onClick.push_back([self] {
        if (FactorySlotPrefab* s = self.Get()) s->OnClickCollect();
    });

    // recipeTime is not set by this template, so code that uses it has to cope with an empty
    // handle.
    slot.recipeImage = picture;
    slot.timer = timer;
    slot.timerObj = timerGroup;
    slot.skipCost = skipCost;
    slot.skipFree = skipFree;
    slot.skipButton = skip.object;
    slot.makeButton = make.object;
    slot.makeButtonImage = make.image;
    slot.progressBarImage = fill;
    slot.readyToCollect = collect.object;
    slot.readyTick = tick;
    slot.enabledBG = open;
    slot.disabledBG = locked;
    slot.rays = rays;
    slot.slotCostTxt = slotCost;
    return slot;
}

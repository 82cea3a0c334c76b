/*
 * Builds the energy modal on the shared dialog frame: two alternative headings, a plate with the
 * amount on offer, a countdown strip and the buy button. The texts and objects that change are
 * stored on BuyEnergyModal, which sets them in Initialize, so the "0" texts given here are only
 * starting values. Both buttons call the modal through a handle.
 */
#include "core/modals/dialog_frame_template.h"
#include "core/theme/palette.h"
#include "ui/energy/buy_energy_modal.h"
#include "ui/ui_templates.h"

namespace {
constexpr glm::vec2 kPanelSize{680.0f, 420.0f};  // wide enough that the close button clears the ribbon
constexpr glm::vec2 kWellSize{300.0f, 110.0f};   // the sunk plate that holds what is bought
constexpr glm::vec2 kBoltSize{96.0f, 96.0f};
constexpr glm::vec2 kAmountSize{140.0f, 76.0f};
constexpr float kAmountTextSize = 54.0f;
constexpr glm::vec2 kBuySize{250.0f, 84.0f};
constexpr glm::vec2 kCountdownSize{260.0f, 36.0f};
constexpr float kGemSize = 40.0f;
}  // namespace

engine::Object& BuyEnergyModalTemplate(engine::World& world) {
    DialogFrame frame = BuildDialogFrame(world, "BuyEnergyModal");
    frame.panel.transform().SetSizeDelta(kPanelSize);
    frame.title.text = "Energy";
    frame.message.object().SetActive(false);
    BuyEnergyModal& modal = frame.root.Add<BuyEnergyModal>();
    HandFrame(modal, frame);

    // The two headings share one box because Initialize shows at most one of them: this one when
    // the user's energy is 0 or less, the other when some is left.
    engine::Label& out = theme::Text(frame.panel, "OutOfEnergy", theme::TextRole::Sentence,
                                     {{480, 44}, {0, -78}, {0.5f, 1}}, "Out of energy! Get more to keep going.");
    engine::Label& more = theme::Text(frame.panel, "BuyMore", theme::TextRole::Sentence,
                                      {{480, 44}, {0, -78}, {0.5f, 1}}, "Need more energy?");
    // What a purchase gives: the bolt and its amount on a sunk plate, the amount in ink like the HUD's counts.
    engine::Object& well = theme::Place(frame.panel, "Well", {kWellSize, {0, 36}});
    auto& wellImage = well.Add<engine::UiImage>();
    wellImage.sprite = engine::SpriteRef("ui/panel_inset");
    wellImage.type = engine::ImageType::Sliced;
    wellImage.raycastTarget = false;
    // The bolt covers -110 to -14 across the plate and the amount's box -18 to 122, both inside
    // the plate's 150 either side.
    engine::Object& bolt = theme::Place(well, "Energy", {kBoltSize, {-62, 2}});
    auto& boltImage = bolt.Add<engine::UiImage>();
    boltImage.sprite = engine::SpriteRef("ui/icons/energy");
    boltImage.preserveAspect = true;
    boltImage.raycastTarget = false;
    engine::Label& amount = theme::Text(well, "Quantity", theme::TextRole::Number, {kAmountSize, {52, 0}}, "0");
    amount.style.size = kAmountTextSize;
    // The lower limit follows the enlarged size set just above rather than the theme's own, so a
    // long amount can shrink in proportion.
    amount.style.minSize = kAmountTextSize * theme::type::kLeastShare;
    amount.style.color = theme::palette::kOutline;
    amount.style.outlineWidth = 0.0f;

    engine::Object& countdownPanel = theme::Place(frame.panel, "Countdown", {kCountdownSize, {0, 152}, {0.5f, 0}});
    theme::ToastBackdrop(countdownPanel);
    // This label has to be a direct child of the countdown panel: BuyEnergyModal hides the strip
    // by switching off the label's parent, and with another parent it would hide the wrong object.
    // The text box is 240 by 30, which leaves margins of 10 and 3 on the backdrop.
    engine::Label& countdown =
        theme::Text(countdownPanel, "Text", theme::TextRole::Toast, {kCountdownSize - glm::vec2(20, 6)});
    countdown.style.size = theme::type::kToastSize * 0.8f;

    theme::ThemedButton buy =
        theme::Button(frame.panel, "Buy", theme::ButtonColor::Green, {kBuySize, {0, 72}, {0.5f, 0}});
    // The button's own label is emptied because the price and the word "Free" are separate
    // children placed over it.
    buy.label.text = "";
    engine::Object& price = theme::Place(buy.object, "Price", {{kBuySize.x - 40, kBuySize.y - 16}});
    engine::Object& gem = theme::Place(price, "Gem", {glm::vec2(kGemSize), {-44, 2}});
    auto& gemImage = gem.Add<engine::UiImage>();
    gemImage.sprite = engine::SpriteRef("ui/icons/gem");
    gemImage.preserveAspect = true;
    gemImage.raycastTarget = false;
    engine::Label& cost = theme::Text(price, "Cost", theme::TextRole::Button, {{90, 56}, {26, 2}}, "0");
    engine::Label& free =
        theme::Text(buy.object, "Free", theme::TextRole::Button, {{kBuySize.x - 40, kBuySize.y - 16}}, "Free");
    // Both callbacks copy this handle and test it when pressed, so a press that comes after the
    // modal is gone does nothing.
    const engine::Handle<BuyEnergyModal> buying = &modal;
    buy.press.onClick.push_back([buying] {
        if (BuyEnergyModal* m = buying.Get()) m->OnBuyButtonClick();
    });
    theme::CloseButton(frame.panel, {-12, -12}, {1, 1}).onClick.push_back([buying] {
        if (BuyEnergyModal* m = buying.Get()) m->CloseModal(true);
    });

    // The headings and the free text are stored as objects because they are only switched on and
    // off, while the cost, quantity and countdown are stored as labels because their text is
    // rewritten.
    modal.subjectOutOfEnergy = &out.object();
    modal.subjectBuyMore = &more.object();
    modal.costText = &cost;
    modal.freeText = &free.object();
    modal.quantityText = &amount;
    modal.refreshTimer = &countdown;
    (void)price;
    return frame.root;
}

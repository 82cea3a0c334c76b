/*
 * Builds the thank-you modal on the shared dialog frame: it resizes the frame, adds the pack's
 * picture, the amount and the Continue button, and hands them to the PurchaseSuccessfulModal
 * component. The texts and pictures set here stand until Initialize puts in those of the pack
 * bought.
 */
#include "core/modals/dialog_frame_template.h"
#include "core/theme/palette.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/shop/purchase_successful_modal.h"
#include "ui/shop/shop_templates.h"

namespace {
constexpr glm::vec2 kPanelSize{600.0f, 420.0f};
constexpr glm::vec2 kPackSize{170.0f, 150.0f};
constexpr float kGemIcon = 44.0f;
constexpr int kPacks = 3;
}  // namespace

engine::Object& PurchaseSuccessModalTemplate(engine::World& world) {
    DialogFrame frame = BuildDialogFrame(world, "PurchaseSuccessModal");
    frame.panel.transform().SetSizeDelta(kPanelSize);
    frame.title.text = "Thank You!";
    frame.message.text = "Your gems have arrived";
    // The message is anchored to the middle of the panel's top edge, 72 below it, which leaves the
    // centre to the pack.
    frame.message.transform().SetSizeDelta({480, 40});
    frame.message.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    frame.message.transform().SetAnchoredPosition({0, -72});
    PurchaseSuccessfulModal& modal = frame.root.Add<PurchaseSuccessfulModal>();
    HandFrame(modal, frame);

    engine::Object& burstAt = theme::Place(frame.panel, "GemEffect", {{0, 0}, {0, 30}});
    UiBurst& burst = burstAt.Add<UiBurst>();
    burst.sprites = {"ui/icons/gem"};
    // The burst starts switched off, the same state to which Initialize returns it.
    burstAt.SetActive(false);

    engine::Object& pack = theme::Place(frame.panel, "Pack", {kPackSize, {0, 30}});
    engine::UiImage& picture = pack.Add<engine::UiImage>();
    picture.sprite = engine::SpriteRef("ui/packs/gems_1");
    picture.preserveAspect = true;
    picture.raycastTarget = false;

    // Icon and number share one parent and so move together. The icon is 44 wide about -70 and
    // ends at -48; the number's box is 150 wide about 28 and begins at -47, so the two just clear
    // each other.
    engine::Object& amount = theme::Place(frame.panel, "Amount", {{240, 52}, {0, -62}});
    engine::Object& gem = theme::Place(amount, "Gem", {glm::vec2(kGemIcon), {-70, 0}});
    engine::UiImage& gemImage = gem.Add<engine::UiImage>();
    gemImage.sprite = engine::SpriteRef("ui/icons/gem");
    gemImage.preserveAspect = true;
    gemImage.raycastTarget = false;
    engine::Label& value = theme::Text(amount, "Value", theme::TextRole::Title, {{150, 52}, {28, 0}}, "0");

    theme::ThemedButton go = theme::Button(frame.panel, "Continue", theme::ButtonColor::Green, ButtonSpot(0));
    go.label.text = "Continue";
    // A handle, so that a press outliving the modal does nothing.
    const engine::Handle<PurchaseSuccessfulModal> handle = &modal;
    go.press.onClick.push_back([handle] {
        if (PurchaseSuccessfulModal* m = handle.Get()) m->OnClickContinue();
    });

    modal.image = &picture;
    modal.value = &value;
    // The order matters, as Initialize picks by pack number less one: gems_1 lands at index 0 and
    // gems_3 at index 2.
    for (int i = 1; i <= kPacks; ++i) modal.gemPacks.push_back("ui/packs/gems_" + std::to_string(i));
    modal.button = &go.object;
    // Initialize paints the amount in this colour, a light pink of about 1, 0.62 and 0.88.
    modal.gemColor = glm::vec4(1.0f, 0x9f / 255.0f, 0xe0 / 255.0f, 1.0f);
    modal.gemEffect = &burst;
    return frame.root;
}

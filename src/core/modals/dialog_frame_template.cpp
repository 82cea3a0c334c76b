/*
 * Lays out the object tree the dialogs share and passes its parts on to a modal. BuildDialogFrame
 * runs first, since HandFrame stores pointers to the parts it made.
 */
#include "core/modals/dialog_frame_template.h"

#include "core/ui/scale_adjuster.h"

DialogFrame BuildDialogFrame(engine::World& world, std::string name) {
    engine::Object& root = theme::Root(world, std::move(name));
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    engine::UiImage& dim = theme::Dimmer(root);
    engine::Object& panel = theme::Place(root, "Panel", {dialog::kPanelSize});
    theme::Panel(panel);
    panel.Add<ScaleAdjuster>();
    const theme::Ribbon ribbon = theme::TitleRibbon(panel, dialog::kRibbonWidth);
    engine::Label& message =
        theme::Text(panel, "Message", theme::TextRole::Sentence, {dialog::kMessageSize, dialog::kMessageAt});
    return {root, group, dim, panel, ribbon.title, message};
}

void HandFrame(BaseModal& modal, const DialogFrame& frame) {
    modal.modalType = ModalType::Blocking;
    modal.stubborn = false;
    modal.container = &frame.panel.transform();
    modal.darkBackground = &frame.dim;
    modal.canvasGroup = &frame.group;
}

// Measured from the middle of the panel's bottom edge. Side -1 gives x = 140 * -1 = -140 and y =
// 70; with side 1 the centres are 280 apart, which leaves 48 between buttons 232 wide.
theme::Box ButtonSpot(int side) {
    return {dialog::kButtonSize, {dialog::kButtonsApart * static_cast<float>(side), dialog::kButtonsUp}, {0.5f, 0.0f}};
}

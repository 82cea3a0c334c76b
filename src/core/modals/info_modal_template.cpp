/*
 * Builds the info dialog on the shared frame, with a close button on the left and an action button
 * on the right. The close button closes the modal directly, while the action button goes through
 * OnResponse.
 */
#include "core/modals/info_modal.h"
#include "core/modals/modal_templates.h"

namespace {
constexpr const char* kCloseTag = "close";  // the close button's label in the locale table
}

engine::Object& InfoModalTemplate(engine::World& world) {
    const DialogFrame frame = BuildDialogFrame(world, "InfoModal");
    InfoModal& modal = frame.root.Add<InfoModal>();
    HandFrame(modal, frame);

    const theme::ThemedButton close = theme::Button(frame.panel, "Close", theme::ButtonColor::Gold, ButtonSpot(-1));
    theme::Localise(close.label, kCloseTag);
    const theme::ThemedButton action = theme::Button(frame.panel, "Action", theme::ButtonColor::Green, ButtonSpot(1));
    // Both handlers look the modal up through this handle at the time of the tap and do nothing
    // once it is gone.
    const engine::Handle<InfoModal> answering = &modal;
    close.press.onClick.push_back([answering] {
        if (InfoModal* m = answering.Get()) m->CloseModal(true);
    });
    action.press.onClick.push_back([answering] {
        if (InfoModal* m = answering.Get()) m->OnResponse();
    });

    modal.txtTitle = &frame.title;
    modal.txtMessage = &frame.message;
    modal.txtActionBtn = &action.label;
    modal.closeButton = &close.object;
    modal.imgActionBtn = &action.image;
    // Initialize puts the first entry back on each opening, so it matches the colour the button
    // was built with.
    modal.actionBtnSprites = {theme::ButtonSprite(theme::ButtonColor::Green)};
    return frame.root;
}

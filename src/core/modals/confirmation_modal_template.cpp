/*
 * Builds the two-answer dialog: the shared frame comes first, then the modal on its root, then the
 * buttons. AddAnswerButtons takes the base type, so the reset dialog uses it too and its own
 * OnResponse runs through the virtual call.
 */
#include "core/modals/confirmation_modal.h"
#include "core/modals/modal_templates.h"

void AddAnswerButtons(const DialogFrame& frame, ConfirmationModal& modal) {
    const theme::ThemedButton negative =
        theme::Button(frame.panel, "Negative", theme::ButtonColor::Gold, ButtonSpot(-1));
    const theme::ThemedButton positive =
        theme::Button(frame.panel, "Positive", theme::ButtonColor::Green, ButtonSpot(1));
    // The click handlers hold a handle, not a reference, so a tap that arrives after the modal is
    // gone does nothing.
    const engine::Handle<ConfirmationModal> answering = &modal;
    negative.press.onClick.push_back([answering] {
        if (ConfirmationModal* m = answering.Get()) m->OnResponse(false);
    });
    positive.press.onClick.push_back([answering] {
        if (ConfirmationModal* m = answering.Get()) m->OnResponse(true);
    });
    modal.txtTitle = &frame.title;
    modal.txtMessage = &frame.message;
    modal.txtNegative = &negative.label;
    modal.txtPositive = &positive.label;
}

engine::Object& ConfirmationModalTemplate(engine::World& world) {
    const DialogFrame frame = BuildDialogFrame(world, "ConfirmationModal");
    ConfirmationModal& modal = frame.root.Add<ConfirmationModal>();
    HandFrame(modal, frame);
    AddAnswerButtons(frame, modal);
    return frame.root;
}

/*
 * Builds the reset dialog from the same frame and answer buttons as the plain confirmation, with
 * GameResetModal on the root.
 */
#include "core/modals/game_reset_modal.h"
#include "core/modals/modal_templates.h"

engine::Object& GameResetModalTemplate(engine::World& world) {
    const DialogFrame frame = BuildDialogFrame(world, "GameResetModal");
    GameResetModal& modal = frame.root.Add<GameResetModal>();
    HandFrame(modal, frame);
    AddAnswerButtons(frame, modal);
    return frame.root;
}

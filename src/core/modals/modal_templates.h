#pragma once
// The object templates of the foundation's dialogs, each a plain function beside its modal that builds the tree
// and hands the modal its parts, and their registration under "Prefabs/Modals/" and the names ModalMonitor opens.
#include "core/modals/confirmation_modal.h"
#include "core/modals/dialog_frame_template.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

// Fills the run's template table with the four dialogs. Templates belong to a run: every run registers them.
void RegisterModalTemplates();

// The toast: a dark pill near the top of the screen, as wide as its text. It takes no touches and blocks nothing.
engine::Object& FloatMessageModalTemplate(engine::World& world);
// The two-button dialog: the negative answer on a gold button on the left, the positive on a green one on the
// right.
engine::Object& ConfirmationModalTemplate(engine::World& world);
// The reset dialog, laid out as the confirmation.
engine::Object& GameResetModalTemplate(engine::World& world);
// The one-button dialog: its action button on the right, and a close button on the left.
engine::Object& InfoModalTemplate(engine::World& world);

// Lays the two answer buttons on a dialog's panel and has them answer the modal.
void AddAnswerButtons(const DialogFrame& frame, ConfirmationModal& modal);

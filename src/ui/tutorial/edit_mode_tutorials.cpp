/*
 * Shows and ends the pointer for the six install steps around the confirm button of edit mode.
 * Both functions read the step flags in TutorialState and speak to the finger through events
 * alone; the second also clears three of the flags.
 */
#include "ui/tutorial/edit_mode_tutorials.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/tutorial/tutorial_state.h"
#include "ui/tutorial/tutorial_mask.h"

namespace edit_mode_tutorials {

void CheckForTutorials(engine::Object* mask, engine::Object* confirmButton) {
    // The mask is hidden first, so opening edit mode with no step waiting leaves the screen
    // bright.
    if (mask) mask->SetActive(false);
    const TutorialState& state = TutorialState::Get();
    for (const char* id : {TutorialID::cowShedInstall, TutorialID::mechFactoryInstall, TutorialID::bakeryInstall,
                           TutorialID::cornFieldInstall, TutorialID::houseInstall, TutorialID::schoolInstall}) {
        if (!state.Step(id)) continue;
        // Several steps can be on at once; the mask is activated for the first, and the later ones
        // find it showing.
        if (mask && !mask->ActiveSelf()) {
            if (TutorialMask* veil = mask->Get<TutorialMask>()) veil->Activate();
            mask->SetActive(true);
        }
        if (!confirmButton) continue;
        EventDataTapPointer e;
        e.tapPosition = confirmButton->transform();
        e.isUI = true;
        EventMonitor::Instance()->TriggerEvent(events::TapPointer, e);
    }
}

void DisableTutorials() {
    TutorialState& state = TutorialState::Get();
    EventDataDisablePointer e;
    e.isUI = true;
    for (const char* id : {TutorialID::cowShedInstall, TutorialID::mechFactoryInstall, TutorialID::bakeryInstall})
        if (state.Step(id)) EventMonitor::Instance()->TriggerEvent(events::DisablePointer, e);
    // These three steps end with the confirmation, whereas those above lose only the finger and
    // keep their flag.
    for (const char* id : {TutorialID::cornFieldInstall, TutorialID::houseInstall, TutorialID::schoolInstall}) {
        if (!state.Step(id)) continue;
        EventMonitor::Instance()->TriggerEvent(events::DisablePointer, e);
        state.SetStep(id, false);
    }
}

}  // namespace edit_mode_tutorials

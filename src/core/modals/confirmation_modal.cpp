/*
 * Fills the dialog's labels and turns its answer into an action. Initialize stores the context,
 * which OnResponse reads later to choose between an event and the store page. Each new question
 * needs its own Initialize, since the context is kept after an answer.
 */
#include "core/modals/confirmation_modal.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"

namespace {
// A label the dialog does not have is skipped.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ConfirmationModal::Initialize(ConfirmationContext newContext, const std::string& title, const std::string& message,
                                   const std::string& positiveButtonText, const std::string& negativeButtonText) {
    context = newContext;
    SetText(txtTitle, title);
    SetText(txtMessage, message);
    SetText(txtPositive, positiveButtonText);
    SetText(txtNegative, negativeButtonText);
}

void ConfirmationModal::OnResponse(bool isPositive) {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    EventMonitor* bus = EventMonitor::Instance();
    switch (context) {
        case ConfirmationContext::SellItem:
            // The sale, like the reset below, is raised by the negative answer; the positive one
            // only closes the dialog.
            if (!isPositive && bus) bus->TriggerEvent(events::SellItem);
            break;
        case ConfirmationContext::AppUpdateAvailable:
            if (isPositive) {
                platform::Device& device = run_host::Device();
                device.OpenLink(kStorePage + device.AppIdentifier());
            }
            break;
        case ConfirmationContext::ResetGame:
            if (!isPositive && bus) bus->TriggerEvent(events::ResetGame);
            break;
        case ConfirmationContext::None: break;
    }
    // Either answer closes the dialog; false, because the tap clip has already been played above.
    CloseModal(false);
}

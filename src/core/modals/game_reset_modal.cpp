/*
 * Extends the confirmation dialog with a level, which the negative answer sends out with the reset
 * event before the modal closes.
 */
#include "core/modals/game_reset_modal.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"

void GameResetModal::Initialize(ConfirmationContext newContext, const std::string& title, const std::string& message,
                                const std::string& positiveButtonText, const std::string& negativeButtonText) {
    ConfirmationModal::Initialize(newContext, title, message, positiveButtonText, negativeButtonText);
    // The instance is reused between openings, so a level from an earlier one is dropped here;
    // ResetLevel must therefore be called after Initialize.
    resetLevel = 1;
}

void GameResetModal::OnResponse(bool isPositive) {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (!isPositive)
        if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::ResetGame, resetLevel);
    CloseModal(false);
}

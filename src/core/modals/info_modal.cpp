/*
 * Fills the one-button dialog on opening and answers its action button with a sound, leaving the
 * modal open.
 */
#include "core/modals/info_modal.h"

#include <spdlog/spdlog.h>

#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"

// Parts are tested one by one, so a template may leave some out; with no sprites listed the button
// keeps the image it has.
void InfoModal::Initialize(InfoContext newContext, const std::string& title, const std::string& message,
                           const std::string& buttonText) {
    context = newContext;
    if (txtTitle) txtTitle->SetText(title);
    if (txtMessage) txtMessage->SetText(message);
    if (txtActionBtn) txtActionBtn->SetText(buttonText);
    if (imgActionBtn && !actionBtnSprites.empty()) imgActionBtn->sprite = actionBtnSprites.front();
    if (closeButton) closeButton->SetActive(true);
}

void InfoModal::OnResponse() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (context == InfoContext::None) spdlog::warn("* * * Test info modal");
}

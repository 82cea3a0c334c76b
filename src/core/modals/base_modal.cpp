#include "core/modals/base_modal.h"

#include <algorithm>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/seams/later_parts.h"
#include "engine/core/object.h"

void BaseModal::Show() {
    object().SetActive(true);
    StopHide();  // opened again while hiding: the old way out must not hide it
    if (darkBackground) {
        glm::vec4 color = darkBackground->Color();
        color.a = 0.0f;
        darkBackground->SetColor(color);
    }
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    PlayShow();
    if (EventMonitor* bus = EventMonitor::Instance())
        backKey_ = bus->Listen(events::BackBtnPressed, [this] { OnBackBtn(nullptr); });
}

void BaseModal::Hide() {
    PlayHide();
    backKey_.Disconnect();
}

void BaseModal::HideDone() {
    object().SetParent(nullptr, false);
    object().KeepAcrossScenes();
    object().SetActive(false);
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->CloseModalRemoveIndex(*this);
}

void BaseModal::OnBackBtn(const EventData*) {
    ModalMonitor* modals = ModalMonitor::Instance();
    if (modals && modals->IsTopModal(*this) && !IsStubborn()) CloseModal(false);
}

void BaseModal::CloseModal(bool playSound) {
    if (playSound) later_parts::PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->CloseModal(*this);
}

void BaseModal::PlayShow() {}

void BaseModal::StopHide() {
    StopRoutine("Hide");
}

void BaseModal::PlayHide() {
    const float seconds = darkBackground ? kDimOutSeconds : std::max(kPunchSeconds, kFadeOutAt + kFadeOutSeconds);
    StopHide();
    StartRoutine(
        [](BaseModal& modal, float wait) -> engine::Routine {
            co_await engine::Seconds(wait);
            modal.HideDone();
        }(*this, seconds),
        "Hide");
}

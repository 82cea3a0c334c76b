#include "core/modals/base_modal.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"

void BaseModal::Show() {
    object().SetActive(true);
    StopHide();  // opened again while hiding: the old way out must not hide it
    if (darkBackground) {
        glm::vec4 color = darkBackground->Color();
        color.a = 0.0f;
        darkBackground->SetColor(color);
    }
    if (canvasGroup) {
        canvasGroup->alpha = 1.0f;
        canvasGroup->interactable = true;
    }
    PlayShow();
    if (EventMonitor* bus = EventMonitor::Instance())
        backKey_ = bus->Listen(events::BackBtnPressed, [this] { OnBackBtn(nullptr); });
}

void BaseModal::Hide() {
    if (canvasGroup) canvasGroup->interactable = false;  // it has answered: a second tap on its way out does nothing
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
    if (playSound) {
        if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    }
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->CloseModal(*this);
}

void BaseModal::PlayShow() {
    // Opened again while its way in still plays (brought back to the top of the stack): a punch begun from the
    // punched size would leave the panel there for good.
    show_.Kill(true);
    engine::Tweens tweens(*this);
    engine::Sequence show = tweens.MakeSequence();
    if (container)
        show.Insert(0.0f,
                    tweens.PunchScale(*container, glm::vec3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity));
    if (darkBackground) show.Insert(0.0f, tweens.Fade(*darkBackground, kDimAlpha, kDimInSeconds));
    show_ = show;
}

void BaseModal::PlayHide() {
    show_.Kill(true);  // a way in still playing ends where it would have
    engine::Tweens tweens(*this);
    engine::Sequence hide = tweens.MakeSequence();
    if (darkBackground) hide.Insert(0.0f, tweens.Fade(*darkBackground, 0.0f, kDimOutSeconds));
    if (container)
        hide.Insert(0.0f,
                    tweens.PunchScale(*container, glm::vec3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity));
    if (canvasGroup) hide.Insert(kFadeOutAt, tweens.Fade(*canvasGroup, 0.0f, kFadeOutSeconds));
    hide.AppendCallback([this] { HideDone(); });
    hide_ = hide;
}

void BaseModal::StopHide() {
    hide_.Goto(0.0f);  // back to how the modal stood when its hide began
    hide_.Kill();
}

#pragma once
// Base of every dialog of the game. A modal is opened, stacked and closed through the modal stack (ModalMonitor):
// the stack registers it and calls Show; Hide plays its way out and HideDone hands it back, hidden, for the next
// opening. While shown and not hiding it hears the back key, and it closes on it when it is the top modal and not
// stubborn.
#include "core/events/game_component.h"
#include "core/modals/modal_type.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

class EventData;

class BaseModal : public GameComponent {
public:
    // Set on each modal's template.
    ModalType modalType = ModalType::Blocking;
    engine::Handle<engine::Transform> container;  // the dialog's panel, punched on showing and hiding
    bool stubborn = false;                        // the back key does not close it
    engine::Handle<engine::Graphic> darkBackground;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    static constexpr float kPunch = 0.07f;
    static constexpr float kPunchSeconds = 0.3f;
    static constexpr int kPunchVibrato = 4;
    static constexpr float kPunchElasticity = 1.0f;
    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kDimInSeconds = 0.2f;
    static constexpr float kDimOutSeconds = 0.5f;
    static constexpr float kFadeOutAt = 0.15f;
    static constexpr float kFadeOutSeconds = 0.2f;
    static constexpr float kTapVolume = 0.27f;

    virtual bool IsStubborn() const { return stubborn; }
    virtual float GetMaxScale() const { return 1.0f; }
    // Activates the modal, dims in its background, punches its panel and starts hearing the back key.
    virtual void Show();
    // Stops hearing the back key and taking taps on its controls at once, and plays the way out: the background
    // fades over 0.5 s (0.35 s in all without one), the panel punches and the whole modal fades from 0.15 s; then
    // HideDone.
    virtual void Hide();
    // Detaches the modal from the modal layer, hides it, keeps it across scene loads and tells the stack.
    virtual void HideDone();
    virtual void ShowDone() {}
    // Closes the modal when it is the stack's top modal and not stubborn.
    virtual void OnBackBtn(const EventData* data);

    // Plays the tap clip first when asked, then has the stack close this modal.
    void CloseModal(bool playSound);

protected:
    // The creation hook, when the instance is made; overrides call it first.
    void Awake() override {}

private:
    void PlayShow();
    void PlayHide();
    void StopHide();

    engine::Connection backKey_;
    engine::Sequence show_;
    engine::Sequence hide_;
};

/*
 * Tweens between two scales stored at Awake on pointer down and up, and handles the click apart
 * from them, where the enabled and canvas group checks apply.
 */
#include "core/ui/button_scale.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

void ButtonScale::Awake() {
    // Taken once, at rest: read at press time, it could catch a half-finished tween.
    initialScale = Scaled().LocalScale();
    reducedScale = initialScale * kPressedScale;
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    engine::Tweens(*this).Scale(Scaled(), reducedScale, kPressSeconds);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
    engine::Tweens(*this).Scale(Scaled(), initialScale, kPressSeconds);
}

void ButtonScale::OnPointerClick(engine::PointerEventData&) {
    if (!enable || !engine::GroupsInteractable(object())) return;
    const auto listeners = onClick;  // a listener may change the list
    for (const auto& listener : listeners)
        if (listener) listener();
}

/*
 * Reads the count back from the badge's label and pulses above zero, or else switches the object
 * off. Awake must have stored the resting scale and built the sequence before the steps use them.
 */
#include "core/ui/notif_anim.h"

#include <charconv>

#include "core/ui/pulse.h"
#include "engine/core/object.h"

namespace {

// from_chars does not throw: empty or non-numeric text leaves the count at 0, which hides the
// badge just as a missing label does.
int CountOf(const engine::Label* label) {
    if (!label) return 0;
    int count = 0;
    const std::string& text = label->text;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

}  // namespace

void NotifAnim::Awake() {
    notifScale = transform().LocalScale();
    notifSeq = MakePulse(*this, transform(), notifScale);
}

void NotifAnim::OnEnable() {
    EnableStep();
}

void NotifAnim::OnDisable() {
    DisableStep();
}

void NotifAnim::EnableStep() {
    if (CountOf(taskCount.Get()) <= 0)
        Deactivate();
    else
        notifSeq.Play();
}

void NotifAnim::DisableStep() {
    notifSeq.Pause();
    // The pause can fall in the middle of a beat, so the resting scale is put back by hand.
    transform().SetLocalScale(notifScale);
}

void NotifAnim::Activate() {
    object().SetActive(true);
    EnableStep();
}

void NotifAnim::Deactivate() {
    object().SetActive(false);
    DisableStep();
}

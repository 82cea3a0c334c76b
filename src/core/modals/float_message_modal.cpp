/*
 * Runs the toast on two sequences, one for the move and the wait, one for the growth; the first
 * ends by closing the modal.
 */
#include "core/modals/float_message_modal.h"

#include "engine/core/object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr glm::vec3 kStartPosition{0.0f, 100.0f, 0.0f};
}

void FloatMessageModal::Awake() {
    BaseModal::Awake();
    startPos = kStartPosition;
}

void FloatMessageModal::Show() {
    object().SetActive(true);
}

void FloatMessageModal::Hide() {
    HideDone();
}

void FloatMessageModal::Initialize(const std::string& text, float waitTime) {
    if (message) message->SetText(text);
    // A reused toast may still be running. Without the kill, the earlier sequence's callback would
    // close the new message too soon.
    move.Kill();
    scaling.Kill();
    engine::Tweens tweens(*this);
    move = tweens.MakeSequence();
    scaling = tweens.MakeSequence();
    if (container) {
        container->SetLocalPosition(startPos);
        container->SetLocalScale(kStartScale);
        move.Append(tweens.MoveLocalY(*container, kRiseToY, kRiseSeconds).SetEase(engine::Ease::OutQuart));
        scaling.Append(tweens.Scale(*container, 1.0f, kGrowSeconds));
    } else {
        // Stands in for the rise, so the closing time stays the same: with a wait of 2, 1 + 2 = 3
        // seconds.
        move.AppendInterval(kRiseSeconds);
    }
    move.AppendInterval(waitTime).AppendCallback([this] { CloseModal(false); });
}

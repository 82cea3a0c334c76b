/*
 * Builds one looping sequence of vertical moves in Start, which enabling then plays and disabling
 * pauses. Activate and Deactivate switch the object and then call the same handlers directly.
 */
#include "core/ui/jumping_anim.h"

#include "engine/core/object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kLeapFactor = 1.8f;
}

void JumpingAnim::Start() {
    initialPosition = transform().LocalPosition();
    engine::Tweens tweens(*this);
    // The targets are absolute heights around this resting one, so repeated loops do not drift.
    const float y = initialPosition.y;
    auto move = [&](float to, float seconds) {
        return tweens.MoveLocalY(transform(), to, seconds).SetEase(engine::Ease::Linear);
    };
    jumpingSeq = tweens.MakeSequence();
    // With the default values: 0.2 s down to y - 0.01, 0.36 s up to y + 0.02, 0.2 s back and 0.36
    // s of pause, 1.12 s a loop.
    jumpingSeq.Append(move(y - jumpHeight, jumpTime))
        .Append(move(y + 2.0f * jumpHeight, kLeapFactor * jumpTime))
        .Append(move(y, jumpTime))
        .AppendInterval(kLeapFactor * jumpTime)
        .SetLoops(-1)
        .SetAutoKill(false);
}

void JumpingAnim::OnEnable() {
    jumpingSeq.Play();
}

void JumpingAnim::OnDisable() {
    jumpingSeq.Pause();
}

void JumpingAnim::Activate() {
    object().SetActive(true);
    OnEnable();
}

void JumpingAnim::Deactivate() {
    object().SetActive(false);
    OnDisable();
}

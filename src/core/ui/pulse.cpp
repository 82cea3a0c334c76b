/*
 * Chains the beats and a rest into one looping sequence, whose scales are factors of the given
 * resting scale.
 */
#include "core/ui/pulse.h"

#include "engine/tween/tweens.h"

namespace {

struct Beat {
    float scale;
    float seconds;
};
// The last beat ends at 1.0, so each loop starts from rest; with the pause a loop lasts 1.31 +
// 0.46 = 1.77 s.
constexpr Beat kBeats[] = {{0.85f, 0.26f}, {1.1f, 0.26f}, {0.9f, 0.33f}, {1.0f, 0.46f}};
constexpr float kRestSeconds = 0.46f;

}  // namespace

engine::Sequence MakePulse(engine::Component& owner, engine::Transform& target, glm::vec3 rest) {
    engine::Tweens tweens(owner);
    engine::Sequence pulse = tweens.MakeSequence();
    for (const Beat& beat : kBeats)
        pulse.Append(tweens.Scale(target, rest * beat.scale, beat.seconds).SetEase(engine::Ease::InOutQuad));
    pulse.AppendInterval(kRestSeconds).SetLoops(-1).SetAutoKill(false);
    pulse.Pause();
    return pulse;
}

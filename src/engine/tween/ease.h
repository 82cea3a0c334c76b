#pragma once
// The shapes a tween's progress can follow: a progress of 0 to 1 in, an eased progress out. Every shape starts at
// exactly 0 and ends at exactly 1; Back, Elastic and Bounce leave that range on the way.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back shapes swing past their ends.
inline constexpr float kBackOvershoot = 1.70158f;

float Eased(Ease ease, float progress, float overshoot = kBackOvershoot);

}  // namespace engine

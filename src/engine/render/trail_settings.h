#pragma once
// The look of a trail: how long its points live, how wide and what colour it is over their life, and how far
// the emitter must move before a new point is dropped. Seconds and world units.
#include "engine/render/color_gradient.h"
#include "engine/render/linear_curve.h"

namespace engine {

struct TrailSettings {
    float time = 5.0f;
    float width = 1.0f;
    LinearCurve widthOverTime;  // multiplies the width; 0 at the newest point, 1 at a point about to go
    ColorGradient colorOverTime;
    float minVertexDistance = 0.1f;
};

}  // namespace engine

#pragma once
// A value keyed over time: linear, stepped or smooth between keys, held before the first and after the last.
#include <algorithm>
#include <vector>

namespace engine {

enum class KeyInterp { Linear, Step, Smooth };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    KeyInterp interp = KeyInterp::Linear;  // how the value goes from this key to the next
};

inline float Evaluate(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (a.interp == KeyInterp::Step || b.time <= a.time) return a.value;
    float u = (t - a.time) / (b.time - a.time);
    if (a.interp == KeyInterp::Smooth) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

}  // namespace engine

/*
 * Sorts its keys once at construction, so that each evaluation can find the two keys around a time
 * by binary search and blend between them.
 */
#include "engine/render/linear_curve.h"

#include <algorithm>

namespace engine {

LinearCurve::LinearCurve(std::initializer_list<Key> keys) : keys_(keys) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float LinearCurve::Evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The two returns above leave t strictly inside the keys, so both neighbours exist.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0.0f ? (t - lo->time) / span : 1.0f;
    return lo->value + (hi->value - lo->value) * f;
}

}  // namespace engine

/*
 * Combines distance and sideways offset into a gain for each ear.
 */
#include "engine/audio/roll_off.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

StereoGain RollOff::At(glm::vec3 source, glm::vec3 listener) const {
    const glm::vec2 offset{source.x - listener.x, source.y - listener.y};
    const float distance = glm::length(offset);
    float loudness = 1.0f;
    if (distance >= silentDistance) {
        loudness = 0.0f;
    } else if (distance > fullDistance) {
        // Reached only between the two distances, so the divisor is positive; by default, distance
        // 20 gives 10 / 20 = 0.5.
        loudness = (silentDistance - distance) / (silentDistance - fullDistance);
    }
    const float pan = panDistance > 0.0f ? std::clamp(offset.x / panDistance, -1.0f, 1.0f) * maxPan : 0.0f;
    // A pan of 0.25 gives 0.75 and 1 before loudness.
    return StereoGain{1.0f - std::max(pan, 0.0f), 1.0f + std::min(pan, 0.0f)} * loudness;
}

}  // namespace engine

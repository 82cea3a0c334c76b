#pragma once
// How a clip played at a point sounds from where the listener stands. The game is flat, so only x and y count (a
// camera listens from some way back on z).
//
// Loudness: full up to `fullDistance`, then falling in a straight line to silence at `silentDistance`.
// Pan: from the sideways offset, reaching `maxPan` at `panDistance` to either side. The ear facing the sound keeps
// full gain and the other falls, so a sound straight ahead plays as loud as one with no position.
#include <glm/vec3.hpp>

#include "engine/audio/stereo_gain.h"

namespace engine {

struct RollOff {
    float fullDistance = 10.0f;    // world units
    float silentDistance = 30.0f;  // world units
    float panDistance = 15.0f;     // world units
    float maxPan = 0.5f;           // 0 centre, 1 wholly in one ear

    StereoGain At(glm::vec3 source, glm::vec3 listener) const;
};

}  // namespace engine

#pragma once
// The back-and-forth of punches and shakes: an offset from the value at rest for a progress of 0 to 1. Both are
// exactly zero at 0 and at 1, so a finished punch or shake leaves its value where it began.
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// A punch swings out to its full strength, back past rest by `elasticity` of it (0: only to rest), and on in
// smaller swings. `vibrato` is swings out and back per second.
int PunchHalfSwings(int vibrato, float seconds);
float PunchWave(float progress, int halfSwings, float elasticity);

// A shake jumps between random points, each roughly opposite the one before: `randomness` (degrees, 0 to 180)
// is how far a point may turn away from straight opposite. `vibrato` is points per second. The points lie in the
// x-y plane: x takes the cosine of a point's direction, y and z its sine, each times its axis's strength. The same
// seed gives the same points.
int ShakeSegments(int vibrato, float seconds);
glm::vec3 ShakeOffset(float progress, glm::vec3 strength, int segments, float randomness, bool fadeOut,
                      std::uint64_t seed);

}  // namespace engine

#pragma once
// The motion both sprite benchmarks give their sprites: a steady drift that bounces off the edges of a box, the
// same numbers in both, so that they draw the same quads frame by frame.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/particle_random.h"

namespace bench {

struct Drift {
    glm::vec2 position;
    glm::vec2 velocity;  // world units per second
    int sprite;          // which picture of the atlas

    void Step(float dt, glm::vec2 halfBox) {
        position += velocity * dt;
        for (int axis = 0; axis < 2; ++axis)
            if ((position[axis] > halfBox[axis] && velocity[axis] > 0.0f) ||
                (position[axis] < -halfBox[axis] && velocity[axis] < 0.0f))
                velocity[axis] = -velocity[axis];
    }
};

inline std::vector<Drift> MakeDrifts(int count, int spriteCount, glm::vec2 halfBox, std::uint64_t seed) {
    engine::ParticleRandom random(seed);
    std::vector<Drift> drifts;
    drifts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Drift d;
        d.position = {random.Between(-halfBox.x, halfBox.x), random.Between(-halfBox.y, halfBox.y)};
        d.velocity = {random.Between(-2.0f, 2.0f), random.Between(-2.0f, 2.0f)};
        d.sprite = static_cast<int>(random.Next() % static_cast<std::uint64_t>(spriteCount));
        drifts.push_back(d);
    }
    return drifts;
}

}  // namespace bench

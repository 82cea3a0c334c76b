#pragma once
// A run of the engine on a simulated clock, for tests: frames of a fixed length, nothing drawn.
#include "engine/core/world.h"

struct SimRun {
    engine::World world;
    double now = 0.0;
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            now += dt;
            world.Step(now);
        }
    }
};

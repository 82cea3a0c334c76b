#pragma once
// A trail as data: points dropped as the emitter moves, each living `time` seconds, and the ribbon through them
// with the emitter's current place as its head. The component TrailRenderer steps one of these each frame.
#include <deque>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/trail_settings.h"

namespace engine {

class TrailSimulation {
public:
    struct Point {
        glm::vec2 position;
        float age = 0.0f;
    };

    explicit TrailSimulation(TrailSettings settings = {}) : settings_(std::move(settings)) {}

    TrailSettings& Settings() { return settings_; }

    // While off, no points are dropped and the trail runs out behind the emitter.
    void SetEmitting(bool on) { emitting_ = on; }
    bool Emitting() const { return emitting_; }
    void Clear();

    // Ages the points by `dt` seconds and follows the emitter's world position.
    void Step(float dt, glm::vec2 emitter);

    // Oldest first.
    const std::deque<Point>& Points() const { return points_; }

    // The ribbon from the oldest point to the head; the texture runs along it once (u) and across it (v).
    void AppendQuads(std::vector<Quad>& out, const UvRect& uv, glm::vec4 tint = glm::vec4(1.0f)) const;

private:
    TrailSettings settings_;
    std::deque<Point> points_;
    glm::vec2 head_{0.0f};
    bool hasHead_ = false;
    bool emitting_ = true;
};

}  // namespace engine

/*
 * Keeps a queue of ageing points behind an emitter and turns it into a ribbon of quads. Step
 * expires points at the front and adds new ones at the back, so the queue stays ordered oldest
 * first. AppendQuads only reads that state, with the head as an extra last knot so that the ribbon
 * reaches the emitter between drops.
 */
#include "engine/render/trail_simulation.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

void TrailSimulation::Clear() {
    points_.clear();
    hasHead_ = false;
}

void TrailSimulation::Step(float dt, glm::vec2 emitter) {
    for (Point& p : points_) p.age += std::max(dt, 0.0f);
    while (!points_.empty() && points_.front().age >= settings_.time) points_.pop_front();
    // Once emitting stops, the ribbon ends at the last dropped point, not at the emitter.
    hasHead_ = emitting_;
    head_ = emitter;
    if (!emitting_) return;
    if (points_.empty() || glm::distance(points_.back().position, emitter) >= settings_.minVertexDistance)
        points_.push_back({emitter, 0.0f});
}

void TrailSimulation::AppendQuads(std::vector<Quad>& out, const UvRect& uv, glm::vec4 tint) const {
    struct Knot {
        glm::vec2 position;
        float age;
    };
    std::vector<Knot> knots;
    knots.reserve(points_.size() + 1);
    for (const Point& p : points_) knots.push_back({p.position, p.age});
    // A head lying exactly on the newest point would only add a segment of no length.
    if (hasHead_ && (knots.empty() || knots.back().position != head_)) knots.push_back({head_, 0.0f});
    if (knots.size() < 2) return;

    const float life = std::max(settings_.time, 1e-4f);
    const size_t n = knots.size();
    // Each knot's side vector: across the average of the segments meeting there.
    std::vector<glm::vec2> side(n);
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 along{0.0f};
        if (i > 0) along += knots[i].position - knots[i - 1].position;
        if (i + 1 < n) along += knots[i + 1].position - knots[i].position;
        float len = glm::length(along);
        glm::vec2 dir = len > 0.0f ? along / len : glm::vec2(1.0f, 0.0f);
        float t = std::clamp(knots[i].age / life, 0.0f, 1.0f);
        float half = settings_.width * settings_.widthOverTime.Evaluate(t) * 0.5f;
        // The direction turned a quarter: moving along +x with a full width of 2 gives (0, 1), so
        // the edges lie 1 above and 1 below.
        side[i] = glm::vec2(-dir.y, dir.x) * half;
    }
    auto vertex = [&](size_t i, float across) {
        float t = std::clamp(knots[i].age / life, 0.0f, 1.0f);
        glm::vec4 color = settings_.colorOverTime.Evaluate(t) * tint;
        // Spread by knot index, not by distance: of 5 knots, the second sits at a quarter of the
        // texture.
        float u = uv.left + (uv.right - uv.left) * static_cast<float>(i) / static_cast<float>(n - 1);
        float v = across < 0.0f ? uv.bottom : uv.top;
        return Vertex{knots[i].position + side[i] * across, {u, v}, PackPremultiplied(color)};
    };
    for (size_t i = 0; i + 1 < n; ++i)
        out.push_back({{vertex(i, -1.0f), vertex(i + 1, -1.0f), vertex(i + 1, 1.0f), vertex(i, 1.0f)}});
}

}  // namespace engine

#pragma once
// An axis-aligned rectangle in world units (or pixels): what a renderer covers, what a camera sees.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Bounds2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Bounds2D FromCenterSize(glm::vec2 center, glm::vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    // Touching edges count as overlapping, so nothing on a view's border is culled.
    bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    void Include(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Include(const Bounds2D& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
};

}  // namespace engine

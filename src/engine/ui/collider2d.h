#pragma once
// A shape on a world object that a finger can hit: a box, a circle or a polygon in the object's local space.
// The interface's world ray cast finds every collider under a screen point.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Collider2D : public Component {
public:
    // Hits are ordered by priority (higher first), then by world y (lower, nearer the viewer, first).
    int priority = 0;
    bool OverlapPoint(glm::vec3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual bool ContainsLocal(glm::vec2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};
    glm::vec2 offset{0.0f};

protected:
    bool ContainsLocal(glm::vec2 p) const override {
        const glm::vec2 d = glm::abs(p - offset);
        return d.x <= size.x * 0.5f && d.y <= size.y * 0.5f;
    }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    glm::vec2 offset{0.0f};

protected:
    bool ContainsLocal(glm::vec2 p) const override {
        const glm::vec2 d = p - offset;
        return d.x * d.x + d.y * d.y <= radius * radius;
    }
};

class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;  // in order around the shape

protected:
    bool ContainsLocal(glm::vec2 p) const override;
};

}  // namespace engine

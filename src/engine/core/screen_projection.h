#pragma once
// The bridge between screen pixels (origin bottom-left, y up) and the world, which a camera provides.
#include <glm/glm.hpp>

namespace engine {

class ScreenProjection {
public:
    virtual ~ScreenProjection() = default;
    virtual glm::vec3 ScreenToWorld(glm::vec2 screen) const = 0;  // on the z = 0 plane
    virtual glm::vec2 WorldToScreen(glm::vec3 world) const = 0;
};

}  // namespace engine

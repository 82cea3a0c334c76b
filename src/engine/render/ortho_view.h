#pragma once
// The arithmetic of an orthographic camera looking down the z axis at the drawing plane.
//
// Screen points are in pixels with the origin at the bottom-left corner of the view and y growing upwards, the
// same way as world y, so a direction on the screen is the same direction in the world. `size` is half the view's
// height in world units; the width follows from the viewport's aspect ratio.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/bounds2d.h"

namespace engine {

struct OrthoView {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    float size = 5.0f;
    glm::ivec2 viewport{1, 1};  // pixels

    float Aspect() const;
    glm::vec2 HalfExtent() const;  // world units: (size * aspect, size)
    Bounds2D ViewBounds() const;
    // World x and y to clip space; depth is not used.
    glm::mat4 ViewProjection() const;

    // A screen point (pixels, z = distance in front of the camera) to the world: z becomes position.z + z.
    glm::vec3 ScreenToWorld(glm::vec3 screen) const;
    // A world point to the screen; z becomes the distance in front of the camera.
    glm::vec3 WorldToScreen(glm::vec3 world) const;
    float PixelsPerUnit() const;
};

}  // namespace engine

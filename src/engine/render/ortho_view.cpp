/*
 * Converts between pixels and world units with one scale for both axes, taken from the viewport's
 * height, so ScreenToWorld and WorldToScreen undo each other. `size` must not be zero.
 */
#include "engine/render/ortho_view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

float OrthoView::Aspect() const {
    // Sides below one pixel count as one, which avoids a division by zero.
    return static_cast<float>(std::max(viewport.x, 1)) / static_cast<float>(std::max(viewport.y, 1));
}

glm::vec2 OrthoView::HalfExtent() const {
    return {size * Aspect(), size};
}

Bounds2D OrthoView::ViewBounds() const {
    glm::vec2 c{position.x, position.y};
    return {c - HalfExtent(), c + HalfExtent()};
}

glm::mat4 OrthoView::ViewProjection() const {
    Bounds2D b = ViewBounds();
    return glm::ortho(b.min.x, b.max.x, b.min.y, b.max.y, -1.0f, 1.0f);
}

float OrthoView::PixelsPerUnit() const {
    return static_cast<float>(std::max(viewport.y, 1)) / (2.0f * size);
}

glm::vec3 OrthoView::ScreenToWorld(glm::vec3 screen) const {
    glm::vec2 px{screen.x, screen.y};
    glm::vec2 half = glm::vec2(viewport) * 0.5f;
    // With a 200 by 100 viewport and size 5 there are 10 pixels per unit, so pixel (150, 50) lies
    // 5 units right of the camera.
    glm::vec2 w = glm::vec2(position.x, position.y) + (px - half) / PixelsPerUnit();
    return {w.x, w.y, position.z + screen.z};
}

glm::vec3 OrthoView::WorldToScreen(glm::vec3 world) const {
    glm::vec2 half = glm::vec2(viewport) * 0.5f;
    glm::vec2 s = half + (glm::vec2(world.x, world.y) - glm::vec2(position.x, position.y)) * PixelsPerUnit();
    return {s.x, s.y, world.z - position.z};
}

}  // namespace engine

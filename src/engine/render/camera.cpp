/*
 * Builds a fresh view on each call from the object's position, the size and the current screen, so
 * nothing needs updating after a resize, and is known to the render system only while enabled.
 */
#include "engine/render/camera.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

Camera* Camera::WithTag(const World& world, std::string_view tag) {
    Object* o = world.FindWithTag(tag);
    return o ? o->Get<Camera>() : nullptr;
}

float Camera::Stretch() const {
    const glm::ivec2 screen = world().input().ScreenSize();
    if (narrowestAspect <= 0.0f || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // With a limit of 0.75, a 600 by 1200 screen (0.5) gives 1.5: half height 5 becomes 7.5 and
    // the width stays 7.5.
    return aspect < narrowestAspect ? narrowestAspect / aspect : 1.0f;
}

OrthoView Camera::View() const {
    return {transform().Position(), orthographicSize * Stretch(), world().input().ScreenSize()};
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen) const {
    glm::vec3 w = View().ScreenToWorld({screen, 0.0f});
    return {w.x, w.y, 0.0f};
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world) const {
    glm::vec3 s = View().WorldToScreen(world);
    return {s.x, s.y};
}

void Camera::OnEnable() {
    world().GetSystem<RenderSystem>().AddCamera(*this);
}

void Camera::OnDisable() {
    world().GetSystem<RenderSystem>().RemoveCamera(*this);
}

}  // namespace engine

#pragma once
// An orthographic camera looking at the drawing plane from its object's position. Its size is half the view's
// height in world units; the width follows from the screen's aspect ratio. Cameras draw in increasing depth, each
// over what the earlier ones drew.
//
// Screen points are pixels from the bottom-left corner, y up, as the input gives them.
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/screen_projection.h"
#include "engine/render/ortho_view.h"

namespace engine {

class Camera : public Component, public ScreenProjection {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    float orthographicSize = 5.0f;
    // On a screen narrower than this aspect ratio the view keeps the width it would have at this ratio, and shows
    // more above and below instead; 0 lets the width follow every screen.
    float narrowestAspect = 0.0f;
    int depth = 0;
    bool clearsColor = true;  // false: draws over what the cameras before it drew
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The camera of the active object tagged "MainCamera", or of another tag.
    static Camera* Main(const World& world) { return WithTag(world, kMainTag); }
    static Camera* WithTag(const World& world, std::string_view tag);

    float Aspect() const { return View().Aspect(); }
    // How much larger than `orthographicSize` the view's half height is on this screen: 1 but on narrow screens.
    float Stretch() const;
    OrthoView View() const;
    Bounds2D ViewBounds() const { return View().ViewBounds(); }

    // z of a screen point is the distance in front of the camera; the world point's z is the camera's z plus it.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const { return View().ScreenToWorld(screen); }
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreen(world); }

    // For the interface toolkit: on the z = 0 plane.
    glm::vec3 ScreenToWorld(glm::vec2 screen) const override;
    glm::vec2 WorldToScreen(glm::vec3 world) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

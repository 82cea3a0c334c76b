#pragma once
// Base of everything drawn on a canvas: a rectangle with a colour that can take touches.
#include <glm/glm.hpp>

#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class ScreenProjection;

class Graphic : public Component, public Colored {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    glm::vec4 Color() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }

    // Whether a screen point lands on this graphic: inside its rectangle and every clip above it, with touches
    // let through by every canvas group above it. A world canvas needs the camera to map the point.
    bool Raycast(glm::vec2 screen, const ScreenProjection* camera) const;
    // The graphic's colour with the alpha of the canvas groups above it.
    glm::vec4 EffectiveColor() const;
};

// Where a screen point falls in an object's own space: straight for screen canvases, through the camera for world
// canvases. False when it cannot be mapped (a world canvas with no camera).
bool ScreenToLocal(const Object& o, glm::vec2 screen, const ScreenProjection* camera, glm::vec2& local);
// Whether a screen point lies inside an object's rectangle (the interface's "rectangle contains screen point").
bool RectContainsScreenPoint(const Object& o, glm::vec2 screen, const ScreenProjection* camera);

}  // namespace engine

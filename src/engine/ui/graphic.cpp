/*
 * Turns screen points into an object's own space and builds the interface's hit testing on that.
 * Raycast goes from the cheap flags to the graphic's own rectangle, then to the clips above it,
 * and last to the canvas groups; the first refusal ends it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/core/screen_projection.h"
#include "engine/ui/canvas.h"

namespace engine {

// An object under no canvas is treated like one on a world canvas, so it needs the camera too. On
// false, `local` is left unwritten.
bool ScreenToLocal(const Object& o, glm::vec2 screen, const ScreenProjection* camera, glm::vec2& local) {
    const Canvas* canvas = CanvasOf(o);
    glm::vec3 world(screen, 0.0f);
    if (canvas && canvas->mode == CanvasMode::World) {
        if (!camera) return false;
        world = camera->ScreenToWorld(screen);
    } else if (!canvas) {
        if (!camera) return false;
        world = camera->ScreenToWorld(screen);
    }
    const glm::vec3 p = o.transform().InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectContainsScreenPoint(const Object& o, glm::vec2 screen, const ScreenProjection* camera) {
    glm::vec2 local;
    return ScreenToLocal(o, screen, camera, local) && o.transform().Rect().Contains(local);
}

bool Graphic::Raycast(glm::vec2 screen, const ScreenProjection* camera) const {
    if (!raycastTarget || !ActiveAndEnabled()) return false;
    if (!RectContainsScreenPoint(object(), screen, camera)) return false;
    for (const Object* p = object().Parent(); p; p = p->Parent())
        if (auto* mask = p->Get<RectMask2D>(); mask && mask->Enabled() && !RectContainsScreenPoint(*p, screen, camera))
            return false;
    return GroupsBlockRaycasts(object());
}

glm::vec4 Graphic::EffectiveColor() const {
    glm::vec4 c = color;
    c.a *= GroupAlpha(object());
    return c;
}

}  // namespace engine

/*
 * Colliders are known to the event system only while enabled; a world point is taken into local
 * space before the shape tests it, so shapes follow the object's transform.
 */
#include "engine/ui/collider2d.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace engine {

bool Collider2D::OverlapPoint(glm::vec3 world) const {
    const glm::vec3 local = transform().InverseTransformPoint(world);
    return ContainsLocal({local.x, local.y});
}

void Collider2D::OnEnable() {
    world().GetSystem<EventSystem>().RegisterCollider(*this);
}
void Collider2D::OnDisable() {
    world().GetSystem<EventSystem>().UnregisterCollider(*this);
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 p) const {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[i], b = points[j];
        // Each edge crossed to the right of p flips the answer, so an odd count means inside. The
        // first half holds only when a.y and b.y differ, which keeps the division from meeting
        // zero. An empty list runs no pass and gives false.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace engine

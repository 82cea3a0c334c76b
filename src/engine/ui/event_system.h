#pragma once
// Turns the frame's touches into pointer events on the objects under them: presses, releases, clicks, drags and
// drops, on interface graphics and on world colliders alike. It runs before the components' Update, so a component
// that asks whether a finger is over the interface gets this frame's answer.
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/system.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Canvas;
class Collider2D;
class Component;
class ScreenProjection;

struct RaycastHit {
    Handle<Object> object;
    bool world = false;  // a world collider rather than an interface graphic
};

class EventSystem : public System {
public:
    static constexpr float kDragThresholdPixels = 10.0f;

    explicit EventSystem(World& world) : System(world) {}

    // The camera through which world canvases and colliders are hit.
    void SetWorldCamera(Component* camera);
    const ScreenProjection* WorldCamera() const;

    // Everything under a screen point, topmost first: screen canvases by their order, then world canvases, then
    // world colliders.
    std::vector<RaycastHit> RaycastAll(glm::vec2 screen) const;
    // The world colliders under a world point, in the order a touch there takes them.
    std::vector<Collider2D*> CollidersAt(glm::vec3 world) const;
    // Whether the given finger was over any object of the event system when this frame began.
    bool IsPointerOverObject(int pointerId) const;
    bool IsPointerOverObject() const;  // any finger
    const PointerEventData* Pointer(int pointerId) const;
    // Stops taking touches (a scene is loading, or a test wants the board bare).
    void SetEnabled(bool on) { enabled_ = on; }

    void RegisterCanvas(Canvas& c);
    void UnregisterCanvas(Canvas& c);
    // The enabled canvases, in the order they were enabled.
    const std::vector<Handle<Canvas>>& Canvases() const { return canvases_; }
    void RegisterCollider(Collider2D& c);
    void UnregisterCollider(Collider2D& c);

    void EarlyUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnSceneUnload() override;

private:
    void Press(PointerEventData& e, Object* over);
    void Move(PointerEventData& e, Object* over);
    void Release(PointerEventData& e, Object* over, bool canceled);
    void Hover(PointerEventData& e, Object* over);
    void CancelAll();

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Collider2D>> colliders_;
    Handle<Component> camera_;
    std::map<int, PointerEventData> pointers_;
    bool enabled_ = true;
};

}  // namespace engine

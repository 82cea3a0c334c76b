#pragma once
// Keeps a label that lives in the board's world readable at every zoom: its scale follows the board camera's size
// from a base zoom, within bounds, on every "zoom-change".
#include <glm/vec3.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

class WorldUIScaler : public GameComponent {
public:
    static constexpr const char* kCameraTag = "MergeSceneCam";

    engine::Handle<engine::Transform> uiObj;
    glm::vec3 minScale{0.0f};
    glm::vec3 maxScale{0.0f};
    float baseZoom = 1.0f;
    engine::Handle<engine::Camera> cam;
    glm::vec3 defaultScale{0.0f};  // (0, 0, 0): the object's own scale at creation

    // The scale for a camera size; 0 takes the camera's current one. Its z is 0.
    glm::vec3 GetScaleForCurrentZoom(float zoom) const;
    // The scale to give the object: a flat panel keeps a depth scale of 1, so that touches can still be mapped into
    // it.
    static glm::vec3 FlatScale(glm::vec3 scale) { return {scale.x, scale.y, 1.0f}; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnZoomChange();
};

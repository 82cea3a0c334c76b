/*
 * Rescales the label on each zoom event by the ratio of the camera's size to the base zoom. Awake
 * settles the default scale and the camera that this needs; without a label or a camera the event
 * changes nothing.
 */
#include "core/ui/world_ui_scaler.h"

#include <glm/common.hpp>

#include "core/events/events.h"
#include "engine/core/world.h"

void WorldUIScaler::Awake() {
    if (defaultScale == glm::vec3(0.0f) && uiObj) defaultScale = uiObj->LocalScale();
    cam = engine::Camera::WithTag(world(), kCameraTag);
}

void WorldUIScaler::OnEnable() {
    Listen(events::ZoomChange, &WorldUIScaler::OnZoomChange);
}

void WorldUIScaler::OnZoomChange() {
    if (uiObj && cam) uiObj->SetLocalScale(FlatScale(GetScaleForCurrentZoom(0.0f)));
}

glm::vec3 WorldUIScaler::GetScaleForCurrentZoom(float zoom) const {
    if (zoom == 0.0f && cam) zoom = cam->orthographicSize;
    const float ratio = zoom / baseZoom;
    // Each axis is clamped by itself: a default of 1 at twice the base zoom, with a maximum of
    // 1.5, gives 1.5. baseZoom must not be 0.
    return {glm::clamp(defaultScale.x * ratio, minScale.x, maxScale.x),
            glm::clamp(defaultScale.y * ratio, minScale.y, maxScale.y), 0.0f};
}

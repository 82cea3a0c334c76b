#include "board/board_templates.h"
#include "board/touch_monitor.h"
#include "core/ui/scale_adjuster.h"
#include "engine/render/camera.h"

namespace {

constexpr glm::vec4 kGrass{0x8f / 255.0f, 0xce / 255.0f, 0x5a / 255.0f, 1.0f};
constexpr float kCameraZ = -10.0f;
constexpr float kZoomSpeed = 1.0f;  // camera size per world unit of finger spread

}  // namespace

engine::Object& BoardCameraTemplate(engine::World& world, const BoardMap& map) {
    engine::Object& root = world.CreateObject(TouchMonitor::kCameraTag);
    root.SetTag(TouchMonitor::kCameraTag);
    auto& camera = root.Add<engine::Camera>();
    camera.backgroundColor = kGrass;
    camera.orthographicSize = map.cameraSize;
    // A tablet sees the world as wide as the design's shape does, so the board and the customers beside it fit.
    camera.narrowestAspect = ScaleAdjuster::kDesignAspect;
    root.transform().SetPosition({map.cameraStart.x, map.cameraStart.y, kCameraZ});
    auto& touch = root.Add<TouchMonitor>();
    touch.initialCamPosition = {map.cameraStart.x, map.cameraStart.y, kCameraZ};
    touch.initialCamSize = map.cameraSize;
    touch.boundsImage = map.bounds;
    touch.camZoomSpeed = kZoomSpeed;
    TouchMonitor::Shared& flags = TouchMonitor::State();
    flags.zoomMin = map.cameraMinSize;
    flags.zoomMax = map.cameraMaxSize;
    return root;
}

/*
 * Compares the canvas's shape with the design's once, at Awake, and scales the object down by the
 * quotient. IsTablet is separate and goes by the screen's pixels.
 */
#include "core/ui/scale_adjuster.h"

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {
constexpr float kTabletRatio = 1.4f;
}

void ScaleAdjuster::Awake() {
    const engine::Object* canvas = world().FindWithTag(kCanvasTag);
    if (!canvas) return;
    const glm::vec2 rect = canvas->transform().Size();
    if (rect.y <= 0.0f) return;
    // A canvas of 960 x 640 gives 1.5 / 1.78125, about 0.84; a wider one than the design gives 1
    // or more and is left alone.
    const float factor = rect.x / rect.y / kDesignAspect;
    spdlog::info("factor: {} rect: {} x {}", factor, rect.x, rect.y);
    if (factor >= 1.0f) return;
    // The x scale serves both axes, so a differing y scale is replaced.
    const float x = transform().LocalScale().x;
    transform().SetLocalScale({x * factor, x * factor, 1.0f});
}

bool ScaleAdjuster::IsTablet() const {
    const glm::ivec2 screen = world().input().ScreenSize();
    return screen.x > 0 && static_cast<float>(screen.y) / static_cast<float>(screen.x) < kTabletRatio;
}

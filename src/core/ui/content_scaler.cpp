#include "core/ui/content_scaler.h"

#include <algorithm>

#include "engine/core/world.h"

void ContentScaler::Awake() {
    const float height = static_cast<float>(world().input().ScreenSize().y);
    // Both ratios take the height, so the first is always the smaller.
    const float factor = std::min(height / kDesignWidth, height / kDesignHeight);
    const float x = transform().LocalScale().x;
    transform().SetLocalScale({x * factor, x * factor, 1.0f});
}

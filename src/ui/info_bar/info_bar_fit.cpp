#include "ui/info_bar/info_bar_fit.h"

#include <algorithm>

#include "engine/core/object.h"
#include "ui/hud/hud_row_fit.h"

void InfoBarFit::LateUpdate() {
    engine::Transform& t = transform();
    if (!taken_) {
        taken_ = true;
        rest_ = t.AnchoredPosition();
        restScale_ = t.LocalScale().x;
    }
    const engine::Object* parent = object().Parent();
    const float width = parent ? parent->transform().Size().x : 0.0f;
    if (width == appliedWidth_) return;
    appliedWidth_ = width;
    const float factor = HudRowFit::FactorFor(width);
    float shift = 0.0f;
    if (factor < 1.0f && clearRight > 0.0f) {
        const float rightEnd = rest_.x + openWidth * 0.5f * restScale_ * factor;
        shift = std::min(0.0f, width * 0.5f - clearRight - rightEnd);
    }
    t.SetAnchoredPosition({rest_.x + shift, rest_.y});
    t.SetLocalScale({restScale_ * factor, restScale_ * factor, 1.0f});
}

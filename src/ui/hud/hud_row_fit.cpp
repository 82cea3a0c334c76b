/*
 * Remembers where each part was laid out and scales from that, so repeated width changes do not
 * add up.
 */
#include "ui/hud/hud_row_fit.h"

#include <algorithm>

#include "engine/core/object.h"

float HudRowFit::FactorFor(float width) {
    if (width <= 0.0f) return 1.0f;
    return std::min(1.0f, width / kDesignWidth);
}

void HudRowFit::LateUpdate() {
    if (rest_.size() != parts.size()) {
        // The template hands the parts over after the component is made: their laid-out places are taken here.
        rest_.clear();
        for (const auto& part : parts) {
            const engine::Transform* t = part.Get();
            // A null part still gets an entry, which keeps the indices of rest_ and parts in step.
            rest_.push_back(t ? Rest{t->AnchoredPosition(), t->LocalScale().x} : Rest{});
        }
        applied_ = 1.0f;
    }
    const float factor = FactorFor(transform().Size().x);
    if (factor == applied_) return;
    applied_ = factor;
    for (std::size_t i = 0; i < parts.size() && i < rest_.size(); ++i) {
        engine::Transform* t = parts[i].Get();
        if (!t) continue;
        // At a width of 855 the factor is 0.75, and a part at x -104 moves to -78.
        t->SetAnchoredPosition({rest_[i].position.x * factor, rest_[i].position.y});
        t->SetLocalScale({rest_[i].scale * factor, rest_[i].scale * factor, 1.0f});
    }
}

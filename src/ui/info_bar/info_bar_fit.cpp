/*
 * Fits the info bar into its parent's width, shrinking and shifting it between a side panel on the
 * left and the space kept clear on the right. Each fit starts from the resting position and scale
 * taken on the first LateUpdate, so repeated fits do not add up. PanelRight supplies the left
 * border in the parent's units, and nothing is written while that border and the width stay the
 * same.
 */
#include "ui/info_bar/info_bar_fit.h"

#include <algorithm>

#include "engine/core/object.h"
#include "ui/hud/hud_row_fit.h"

float InfoBarFit::PanelRight(float parentLeft) const {
    const engine::Object* shown = panel.Get();
    const engine::Object* parent = object().Parent();
    if (!shown || !parent || !shown->ActiveInHierarchy()) return parentLeft;
    const engine::Transform& space = parent->transform();
    const engine::RectArea r = shown->transform().Rect();
    // Both ends are converted and the larger x wins, so a panel mirrored by its scale still gives
    // its right edge.
    const float a = space.InverseTransformPoint(shown->transform().TransformPoint({r.min, 0.0f})).x;
    const float b = space.InverseTransformPoint(shown->transform().TransformPoint({r.Max(), 0.0f})).x;
    return std::max(parentLeft, std::max(a, b));
}

void InfoBarFit::LateUpdate() {
    engine::Transform& t = transform();
    if (!taken_) {
        taken_ = true;
        rest_ = t.AnchoredPosition();
        restScale_ = t.LocalScale().x;
    }
    const engine::Object* parent = object().Parent();
    if (!parent) return;
    const engine::RectArea area = parent->transform().Rect();
    const float width = area.size.x;
    const float panelRight = PanelRight(area.min.x) - area.min.x;  // from the parent's left edge
    if (width == appliedWidth_ && panelRight == appliedPanel_) return;
    appliedWidth_ = width;
    appliedPanel_ = panelRight;

    // The bar is anchored at the middle of the bottom edge: x runs from there.
    const float factor = HudRowFit::FactorFor(width);
    float scale = restScale_ * factor;
    float half = openWidth * 0.5f * scale;
    float x = rest_.x;
    const float rightLimit = width * 0.5f - clearRight;
    // With a width of 1000 and clearRight 100 the limit is 400: a bar at x 0 with a half of 450
    // would end at 450, so it moves to -50.
    if (factor < 1.0f && clearRight > 0.0f) x += std::min(0.0f, rightLimit - (x + half));
    float y = rest_.y;
    if (panelRight > 0.0f) {
        const float leftLimit = panelRight + kPanelGap - width * 0.5f;
        if (x - half < leftLimit) {
            const float full = scale;
            // The scale at which the bar's open length fits between two limits, no larger than it stands here.
            const auto fitting = [&](float right) {
                const float room = right - leftLimit;
                // A bar 900 long with 720 of room goes to 0.8 of its full scale.
                return room > 0.0f ? std::min(full, full * room / (2.0f * half)) : full;
            };
            const float risenRight = width * 0.5f - clearRightRisen;
            const float low = fitting(rightLimit);
            const float high = fitting(risenRight);
            // Rising is the second choice: it needs a riseTo, a bar that would get too small in
            // its low place, and a larger scale in the raised one.
            if (riseTo > 0.0f && low < kLeastShare * full && high > low) {
                scale = high;
                y = riseTo + t.Rect().size.y * 0.5f * scale;
            } else {
                scale = low;
            }
            half = openWidth * 0.5f * scale;
            x = leftLimit + half;
        }
    }
    t.SetAnchoredPosition({x, y});
    t.SetLocalScale({scale, scale, 1.0f});
}

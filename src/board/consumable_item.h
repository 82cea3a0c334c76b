#pragma once
// An item that turns into a currency when used: a double tap, or the info bar's use button, removes it from its
// cell and credits what its level is worth, which the HUD flies from the item to its counter. While idle it
// plays a looping shine: a glare across the picture, a turning flare and a soft fade.
#include <cstdint>

#include <glm/vec3.hpp>

#include "board/base_merge_item.h"

class ConsumableItem : public BaseMergeItem {
public:
    engine::Sequence shineSeq;

    // Removes the item from its cell; each currency then credits its amount.
    void DoubleTap() override;
    void PlayIdleAnimations() override;

    // The configured worth of the item's level.
    std::int32_t Amount() const;
    // The screen point of the item's cell, where the HUD's flight starts.
    glm::vec3 ScreenPosition() const;

protected:
    void OnDisable() override;
    // The steps each currency adds to a cycle of the shine, timed from the start of the cycle.
    virtual void AddShineSteps(engine::Sequence& cycle, engine::Transform& glare, engine::SpriteRenderer& flare,
                               engine::SpriteRenderer& fade);

private:
    static constexpr float kShineRest = 1.0f;  // seconds: the shortest cycle
    void ResetShine();
};

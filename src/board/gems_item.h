#pragma once
// Gems on the board: used, they go to the wallet; their shine is a glare, a turning flare and a glow.
#include "board/consumable_item.h"

class BaseGemsItem : public ConsumableItem {
public:
    void DoubleTap() override;

protected:
    void AddShineSteps(engine::Sequence& cycle, engine::Transform& glare, engine::SpriteRenderer& flare,
                       engine::SpriteRenderer& fade) override;
};

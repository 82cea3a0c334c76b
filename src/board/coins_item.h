#pragma once
// Coins on the board: used, they go to the wallet; their shine is a glare and a turning flare.
#include "board/consumable_item.h"

class BaseCoinsItem : public ConsumableItem {
public:
    void DoubleTap() override;

protected:
    void AddShineSteps(engine::Sequence& cycle, engine::Transform& glare, engine::SpriteRenderer& flare,
                       engine::SpriteRenderer& fade) override;
};

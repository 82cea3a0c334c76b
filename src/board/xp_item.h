#pragma once
// Experience on the board: used, it counts towards the next level. It glitters as it lands from a merge, and the
// first pairs of small ones ask the player to merge or collect them.
#include "board/consumable_item.h"

class BaseXpItem : public ConsumableItem {
public:
    void DoubleTap() override;
    engine::Handle<engine::ParticleSystem> particleGlitterOnSpawn;

    void Initialize() override;
    engine::ParticleSystem* GlitterOnSpawn() override { return particleGlitterOnSpawn.Get(); }
};

#pragma once
// Energy on the board: used, it fills the energy bar; it rests between its shines.
#include "board/consumable_item.h"

class BaseEnergyItem : public ConsumableItem {
public:
    void DoubleTap() override;
};

#pragma once
// The production state of a factory or an animal shed: the slots unlocked and what each is making. A new building
// has one slot, idle; entries are added or replaced, never removed.
#include <cstdint>
#include <map>
#include <optional>

#include "board/factory_slot.h"

class FactoryData {
public:
    std::int32_t slotsUnlocked = 1;
    std::map<std::int32_t, std::optional<FactorySlot>> processingItems{{1, std::nullopt}};  // slot from 1; none: idle
};

#pragma once
// The three waiting places of the walk-in customers, as the board scene sets them: for each place the point where a
// customer starts walking, the point where it waits, and the holder its object is made under.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

struct WalkInPlaces {
    static constexpr std::int32_t kCount = 3;

    std::vector<engine::Handle<engine::Object>> startPos, endPos, parent;

    // The holder of place `index`, when the scene has one.
    engine::Object* Holder(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= parent.size()) return nullptr;
        return parent[static_cast<std::size_t>(index)].Get();
    }
};

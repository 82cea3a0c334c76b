#pragma once
// The sections of the building kinds.
#include <cstdint>

enum class BuildingsSectionEnum : std::int32_t {
    None = 0,
    Houses = 1,
    Communities = 2,
    Farming = 3,
    Factories = 4,
    AnimalHusbandry = 5,
};

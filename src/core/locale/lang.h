#pragma once
#include <cstdint>

// The languages of the game's texts. Null means that none has been chosen yet.
enum class Lang : std::int32_t {
    English = 0,
    Urdu = 1,
    Arabic = 2,
    Portguese = 3,
    Spanish = 4,
    Indonesian = 5,
    Dutch = 6,
    Bengali = 7,
    Hindi = 8,
    Null = 9,
};

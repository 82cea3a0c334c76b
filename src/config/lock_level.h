#pragma once
// How an item is locked. A Locked item joins a merge when an equal item is dropped on it; a Box item cannot be
// merged and becomes Locked when a merge happens on one of its four neighbouring cells.
#include <cstdint>

enum class LockLevel : std::int32_t {
    None = 0,
    Locked = 1,
    Box = 2,
};

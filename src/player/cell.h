#pragma once
// A cell of the board or the town: an integer grid position (x, y, z) with z = 0, and its hash for the cell maps.
#include <cstddef>
#include <cstdint>

#include <glm/vec3.hpp>

using Cell = glm::ivec3;

struct CellHash {
    std::size_t operator()(const Cell& c) const noexcept {
        const auto x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x));
        const auto y = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.y));
        return static_cast<std::size_t>((x << 32 | y) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(c.z));
    }
};

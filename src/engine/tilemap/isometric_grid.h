#pragma once
// The board's grid: square cells seen as 2:1 diamonds. A cell's world position is its bottom corner; cell x runs
// up to the right and cell y up to the left. Conversions are relative to the grid's own transform.
#include <glm/glm.hpp>

namespace engine {

struct IsometricGrid {
    glm::vec2 cellSize{1.2f, 0.6f};  // width and height of one diamond, world units

    // Bottom corner of a cell, in the grid's local space.
    glm::vec3 CellToLocal(glm::ivec3 cell) const {
        return {(cell.x - cell.y) * cellSize.x * 0.5f, (cell.x + cell.y) * cellSize.y * 0.5f, 0.0f};
    }
    // Centre of a cell's diamond, in the grid's local space.
    glm::vec3 CellCenterLocal(glm::ivec3 cell) const { return CellToLocal(cell) + glm::vec3(0, cellSize.y * 0.5f, 0); }
    // The cell whose diamond holds a local point (z of the result is 0).
    glm::ivec3 LocalToCell(glm::vec3 local) const {
        const float u = local.x / (cellSize.x * 0.5f);
        const float v = local.y / (cellSize.y * 0.5f);
        return {static_cast<int>(std::floor((v + u) * 0.5f)), static_cast<int>(std::floor((v - u) * 0.5f)), 0};
    }
};

}  // namespace engine

/*
 * Compares two rectangles axis by axis, reading local positions as they are, so both must share
 * one parent space.
 */
#include "core/ui/extension_method.h"

bool ExtensionMethod::rectOverlaps(const engine::Transform& a, const engine::Transform& b) {
    const glm::vec2 atA(a.LocalPosition()), atB(b.LocalPosition());
    const glm::vec2 sizeA = a.Size(), sizeB = b.Size();
    // Strict comparisons: widths of 10 at x 0 and x 10 only touch and do not overlap.
    return atA.x < atB.x + sizeB.x && atB.x < atA.x + sizeA.x && atA.y < atB.y + sizeB.y && atB.y < atA.y + sizeA.y;
}

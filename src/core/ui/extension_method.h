#pragma once
#include "engine/core/transform.h"

class ExtensionMethod {
public:
    // Whether two rectangles overlap, each taken at its local position with its own width and height.
    static bool rectOverlaps(const engine::Transform& a, const engine::Transform& b);
};

#pragma once
// Sorts its object's subtree as one unit: the group takes its place among its siblings by its own layer, order
// and depth, and its members are sorted among themselves inside it. It also bounds the reach of sprite masks.
#include <string>

#include "engine/core/component.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class SortingGroup : public Component {
public:
    std::string sortingLayer{SortingLayers::kDefault};
    int sortingOrder = 0;
    bool depthByY = false;
};

}  // namespace engine

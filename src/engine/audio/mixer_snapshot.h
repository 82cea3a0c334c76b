#pragma once
// A named set of volumes, one for every group of its mixer, that the mixer can move to over time.
#include <string>
#include <vector>

namespace engine {

struct MixerSnapshot {
    std::string name;
    std::vector<float> volumesDb;  // in the mixer's depth-first group order
};

}  // namespace engine

#pragma once
// A colour over a normalised time (0 to 1), blended in straight lines between keys and flat beyond the ends. With
// no keys it is opaque white everywhere, so it leaves what it multiplies alone.
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

class ColorGradient {
public:
    struct Key {
        float time;
        glm::vec4 color;  // straight alpha
    };

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> keys);  // in any order
    // From one colour to another, as a fade-out from opaque to clear is often written.
    static ColorGradient Between(glm::vec4 from, glm::vec4 to) { return {{0.0f, from}, {1.0f, to}}; }

    glm::vec4 Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine

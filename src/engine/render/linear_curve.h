#pragma once
// A value over a normalised time (0 to 1), straight lines between keys and flat beyond the ends. With no keys it
// is 1 everywhere, so it leaves what it multiplies alone.
#include <vector>

namespace engine {

class LinearCurve {
public:
    struct Key {
        float time;
        float value;
    };

    LinearCurve() = default;
    LinearCurve(std::initializer_list<Key> keys);  // in any order
    static LinearCurve Constant(float value) { return {{0.0f, value}}; }

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine

#pragma once
// A value over time drawn by keys with tangents, as the templates give it: the height profile of an item's flight,
// a custom ease. Between two keys the value follows the cubic that meets both keys with their tangents; before the
// first key and after the last it holds that key's value.
#include <vector>

namespace engine {

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key, value per unit of time
        float outTangent = 0.0f;  // slope leaving it
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    // A straight line between two points, held beyond them.
    static AnimationCurve Line(float time0, float value0, float time1, float value1);

    void AddKey(Key key);  // kept in order of time; a key at the time of another comes after it
    const std::vector<Key>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine

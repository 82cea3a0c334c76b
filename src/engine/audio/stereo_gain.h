#pragma once
// How loud a voice plays in each ear, as amplitude factors (1 is the clip as recorded).

namespace engine {

struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;

    friend StereoGain operator*(StereoGain g, float k) { return {g.left * k, g.right * k}; }
    friend bool operator==(StereoGain, StereoGain) = default;
};

}  // namespace engine

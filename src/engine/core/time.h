#pragma once
// The clocks of one run. Game time stops in the background and follows the time scale; real time does not.
#include <cstdint>

namespace engine {

struct Time {
    double time = 0.0;               // game seconds since the run began
    double deltaTime = 0.0;          // game seconds of this frame
    double unscaledTime = 0.0;       // game seconds, ignoring the time scale
    double unscaledDeltaTime = 0.0;  // this frame's, ignoring the time scale
    double realtime = 0.0;           // real seconds since the run began, background and suspends included
    double timeScale = 1.0;
    std::uint64_t frameCount = 0;  // frames finished so far

    static constexpr double kMaxDelta = 1.0 / 3.0;  // a long stall counts as this much game time
};

}  // namespace engine

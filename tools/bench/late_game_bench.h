#pragma once
// The late game against a bare SDL and OpenGL loop, in one run: the frame time against the bare loop's drawing the
// same number of quads, turn by turn; the game's own work a frame, with merges and the first opening of each modal
// among the frames; the allocations of an idle frame; the start to a playable board against the bare window's
// first frame; the peak memory and its course over an hour of play; and how the work grows with the items.
#include <filesystem>

#include <glm/vec2.hpp>

namespace engine {
class OffscreenContext;
}

namespace bench {

struct LateGameBenchOptions {
    glm::ivec2 screen{1140, 640};
    std::filesystem::path workFolder;   // the saved games are written below it
    std::filesystem::path assetFolder;  // empty: found as the program finds it
    int rounds = 6;                     // turns of each side
    int framesPerRound = 300;           // frames of each side in a turn
    double playMinutes = 60.0;          // simulated play watched for the memory's course
    bool scaling = true;                // the work at 50 to 400 items
    bool check = true;                  // a figure over its bound fails the run
    bool allocationStacks = false;      // instead of the figures, where the allocations of idle frames come from
};

// Needs the current context, made `contextSeconds` ago; answers the exit status.
int RunLateGameBench(engine::OffscreenContext& context, double contextSeconds, const LateGameBenchOptions& options);

}  // namespace bench

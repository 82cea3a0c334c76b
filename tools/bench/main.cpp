// The developers' benchmarks. The sprite benchmark draws the same moving sprites twice in one run, interleaved:
// through a bare GL loop and through the engine (scene objects, components, the render pass), and compares the
// median frame times. The late-game benchmark runs the real game on a late player's saved game beside the bare
// loop and prints each of its figures against its bound.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <CLI/CLI.hpp>

#include "atlas_memory.h"
#include "bare_quads.h"
#include "bench_atlas.h"
#include "engine/render/offscreen_context.h"
#include "engine_sprites.h"
#include "late_game_bench.h"
#include "platform/startup_error.h"

namespace {

// Both paths advance by this fixed step, so the sprites' motion depends on the number of frames
// drawn and not on how long they took.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Without --seed, each run asks for its drifts with the same seed, which keeps runs comparable.
constexpr std::uint64_t kDefaultSeed = 20261229;

// Sorts its own copy, so the caller's times keep their order. An even count takes the upper of the
// two middle values: 1, 2, 3, 4 gives 3. No samples give 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Appends to the given list rather than replacing it, so the turns of one path gather in a single
// set of samples, in milliseconds.
template <class Frame>
void Measure(Frame&& frame, int count, std::vector<double>& out) {
    for (int i = 0; i < count; ++i) {
        // The steady clock never steps back, so a change of the system time cannot distort a
        // sample.
        auto start = std::chrono::steady_clock::now();
        frame();
        out.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vellamoor-bench: the developers' benchmarks"};
    int sprites = 2000;
    int frames = 600;
    int rounds = 6;
    int warmup = 30;
    std::string size = "1140x640";
    float cameraSize = 8.0f;
    double maxRatio = 1.5;
    bool check = true;
    std::uint64_t seed = kDefaultSeed;
    std::string assets;
    app.add_option("--sprites", sprites, "moving sprites in each path")->check(CLI::Range(1, 16000));
    app.add_option("--frames", frames, "measured frames of each path")->check(CLI::PositiveNumber);
    app.add_option("--rounds", rounds, "the frames of each path are taken in this many turns")
        ->check(CLI::PositiveNumber);
    app.add_option("--size", size, "drawing size WxH in pixels");
    app.add_option("--camera-size", cameraSize, "half the view height in world units")->check(CLI::PositiveNumber);
    app.add_option("--max-ratio", maxRatio, "the most the engine path may take against the bare loop");
    app.add_option("--seed", seed, "seed of the sprites' places and motions");
    // The leading exclamation mark makes the flag store false, so the check stays on unless
    // --no-check is given.
    app.add_flag("!--no-check", check, "report the ratio without failing when it is over the limit");
    app.add_option("--atlas-memory", assets, "report the GPU memory of the sprite atlases built in this asset folder");
    bool lateGame = false;
    bench::LateGameBenchOptions late;
    late.workFolder = std::filesystem::temp_directory_path() / "vellamoor-bench";
    // The option is read as text and copied back into the late-game options after parsing.
    std::string workFolder = late.workFolder.string();
    bool noScaling = false;
    app.add_flag("--late-game", lateGame, "the real game on a late player's saved game, beside the bare loop");
    app.add_option("--turns", late.rounds, "late game: turns of each side")->check(CLI::PositiveNumber);
    app.add_option("--turn-frames", late.framesPerRound, "late game: frames of each side in a turn")
        ->check(CLI::Range(200, 100000));
    app.add_option("--play-minutes", late.playMinutes, "late game: simulated minutes of play for the memory's course")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--no-scaling", noScaling, "late game: skip the work at 50 to 400 items");
    app.add_flag("--allocation-stacks", late.allocationStacks,
                 "late game: print the call stacks of what three idle frames allocate (for addr2line), and stop");
    app.add_option("--work-dir", workFolder, "late game: where the saved games are written");
    // On a parse error or a request for help the macro returns from main with the parser's exit
    // status.
    CLI11_PARSE(app, argc, argv);

    // Answered before any drawing context is made, so this report needs no display.
    if (!assets.empty()) {
        if (bench::ReportAtlasMemory(assets) == 0) {
            std::fprintf(stderr, "no sprite atlases under %s\n", assets.c_str());
            return 2;
        }
        return 0;
    }

    int width = 0, height = 0;
    // Both numbers must be read and be positive: "1140" alone or "0x640" ends with status 2.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "--size wants WxH, such as 1140x640\n");
        return 2;
    }
    // With no display, draw offscreen; a display (Xvfb too) is used as it is.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error;
    // Only the making of the context is timed; the late-game run takes the figure as its
    // contextSeconds.
    const auto contextStart = std::chrono::steady_clock::now();
    auto context = engine::OffscreenContext::Create({width, height}, &error);
    const double contextSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - contextStart).count();
    if (!context) {
        std::fprintf(stderr, "no GLES 3 drawing here: %s\n", error.c_str());
        return 2;
    }
    // The result tells whether vsync is still on after the request, and is printed with the
    // figures because waiting for the display would hide the difference between the paths.
    bool vsync = context->SetVsync(false);
    if (lateGame) {
        late.screen = {width, height};
        late.workFolder = workFolder;
        late.scaling = !noScaling;
        late.check = check;
        std::printf("late game at %dx%d, vsync %s, %s\n", width, height, vsync ? "on" : "off",
                    SDL_GetCurrentVideoDriver());
        try {
            return bench::RunLateGameBench(*context, contextSeconds, late);
        } catch (const platform::StartupError& e) {
            std::fprintf(stderr, "vellamoor-bench: the game could not start: %s\n", e.what());
            return e.ExitStatus();
        }
    }

    auto atlas = bench::MakeBenchAtlas();
    // Half the visible width and height in world units: at 1140x640 and camera size 8 this is
    // 14.25 by 8. The casts keep the division from being cut to a whole number.
    glm::vec2 halfBox{cameraSize * static_cast<float>(width) / static_cast<float>(height), cameraSize};
    // One set of drifts and one atlas serve both paths, so they differ in how they draw and not in
    // what.
    auto drifts = bench::MakeDrifts(sprites, bench::kAtlasSprites, halfBox, seed);
    bench::BareQuads bare(atlas, drifts, {width, height}, cameraSize);
    bench::EngineSprites engine(atlas, drifts, {width, height}, cameraSize);

    // Presenting is inside the timed frame on both sides, so its cost falls on each alike.
    auto bareFrame = [&] {
        bare.Frame(kFrameSeconds);
        context->Present();
    };
    auto engineFrame = [&] {
        engine.Frame(kFrameSeconds);
        context->Present();
    };
    // Warm-up frames go into a list that is never read, which keeps first-use costs out of the
    // medians.
    std::vector<double> ignored, bareTimes, engineTimes;
    Measure(bareFrame, warmup, ignored);
    Measure(engineFrame, warmup, ignored);
    // Whole division drops the remainder: 600 frames in 7 rounds give 85 a round, 595 in all. At
    // least one frame is taken each round, so 3 frames in 6 rounds become 6.
    const int perRound = std::max(1, frames / rounds);
    // Taking turns spreads a slow change in the machine's speed, such as from heat, over both
    // paths.
    for (int r = 0; r < rounds; ++r) {
        Measure(bareFrame, perRound, bareTimes);
        Measure(engineFrame, perRound, engineTimes);
    }
    double bareMs = Median(bareTimes);
    double engineMs = Median(engineTimes);
    // A bare median of zero gives a ratio of 0 instead of a division by zero.
    double ratio = bareMs > 0.0 ? engineMs / bareMs : 0.0;
    std::printf("sprites: %d moving, one atlas page, %dx%d, camera size %.1f, vsync %s, %s\n", sprites, width, height,
                cameraSize, vsync ? "on (the driver refused to turn it off)" : "off", SDL_GetCurrentVideoDriver());
    std::printf("  bare GL loop   median %.3f ms over %zu frames\n", bareMs, bareTimes.size());
    std::printf("  engine path    median %.3f ms over %zu frames, %d draw calls a frame\n", engineMs,
                engineTimes.size(), engine.DrawCalls());
    std::printf("  ratio %.3f (limit %.2f)\n", ratio, maxRatio);
    // A ratio equal to the limit passes. With medians of 2.0 and 3.2 ms the ratio is 1.6, over the
    // default 1.5, and the status is 1.
    if (check && ratio > maxRatio) {
        std::printf("  over the limit\n");
        return 1;
    }
    return 0;
}

#include "late_game_bench.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <spdlog/spdlog.h>

#include <cstdlib>
#include "alloc_count.h"
#include "app/harness.h"
#include "bare_quads.h"
#include "bench_atlas.h"
#include "board/building_data.h"
#include "board/item_data.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/shop_section.h"
#include "core/events/event_payloads.h"
#include "core/modals/modal_monitor.h"
#include "drift.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "late_game_save.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "scenes/scene_names.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLoadingStep = 0.1;      // game seconds a frame of the loading screen moves the clock
constexpr double kPlayStep = 0.2;         // game seconds a frame of the hour's play moves the clock
constexpr float kPictureLift = 0.6f;      // an item's picture stands this far above its cell's corner
constexpr std::uint64_t kBareSeed = 7;    // the bare loop's quads
constexpr int kCalmFrames = 40;           // frames after a touch or a modal before a frame counts as idle
constexpr double kMiB = 1024.0 * 1024.0;  //
constexpr double kGrowthBoundMiB = 4.0;   // from the tenth minute of play to the last

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double ThreadCpuMs() {
    return ThreadCpuSeconds() * 1e3;
}

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
double StatusBytes(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024.0;
    return 0.0;
}

// What the allocator has handed out and not had back, in bytes: the game's heap without the pages it keeps.
double HeapBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

struct FrameSample {
    double wallMs = 0.0;    // the whole frame, the GPU's work and the swap included
    double cpuMs = 0.0;     // this thread's CPU time in the game's step, without the GPU wait and the swap
    double driverMs = 0.0;  // of that, the time inside GL calls: the driver's work, not the game's
    double OwnMs() const { return cpuMs - driverMs; }
    std::uint64_t allocations = 0;
    int drawCalls = 0;
    std::size_t quads = 0;
    bool idle = false;
    int modal = -1;                // the modal that is open, by its place in Modals()
    const char* action = nullptr;  // what a finger or the game's opener did in the frame, if anything
    int actionModal = -1;          // the modal the action opened or closed
};

// One run of the real game, started on a saved game and drawn into the bench's context.
class GameRun {
public:
    GameRun(const std::filesystem::path& dataFolder, const std::filesystem::path& assets, glm::ivec2 screen) {
        app::HarnessOptions o;
        o.dataFolder = dataFolder;
        o.assetFolder = assets;
        o.screen = screen;
        o.startGame = true;
        screen_ = screen;
        harness_ = std::make_unique<app::Harness>(o);
        harness_->World().SetDrawing(true);
    }

    app::Harness& H() { return *harness_; }

    bool OnBoard() {
        auto* users = UserMonitor::Instance();
        return harness_->World().ActiveScene() == scenes::kMergeBoardScene && users && users->userData;
    }

    // Runs the start-up until the board stands. The loading screen's waits pass at a tenth of a second a frame;
    // the sockets' breaths between frames are not counted. Answers the work's seconds, or none.
    std::optional<double> ToBoard(engine::OffscreenContext& context, int* frames, double* gameSeconds) {
        constexpr int kMostFrames = 3000;
        double work = 0.0;
        for (*frames = 0; *frames < kMostFrames; ++*frames) {
            const auto start = Clock::now();
            harness_->Clock().Advance(kLoadingStep - 1.0 / 60.0);
            harness_->Frames(1);
            glFinish();
            context.Present();
            work += Seconds(start);
            if (OnBoard()) {
                ++*frames;
                *gameSeconds = harness_->Clock().Seconds();
                return work;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return std::nullopt;
    }

    // One frame, made by `step`, measured.
    FrameSample Measure(engine::OffscreenContext& context, const std::function<void()>& step) {
        FrameSample s;
        const auto start = Clock::now();
        const std::uint64_t allocations = Allocations();
        const double cpu = ThreadCpuMs();
        step();
        s.cpuMs = ThreadCpuMs() - cpu;
        s.allocations = Allocations() - allocations;
        glFinish();
        context.Present();
        s.wallMs = Seconds(start) * 1e3;
        const auto& stats = harness_->World().GetSystem<engine::RenderSystem>().FrameStats();
        s.drawCalls = stats.drawCalls;
        s.quads = stats.quads;
        s.driverMs = stats.driverSeconds * 1e3;
        return s;
    }

    glm::vec2 ScreenOf(Cell cell) {
        const engine::Camera* cam = TouchMonitor::State().cam.Get();
        if (!cam) return glm::vec2(-1.0f);
        return cam->WorldToScreen(TileMonitor::Instance()->CellToWorld(cell) + glm::vec3(0.0f, kPictureLift, 0.0f));
    }
    bool Visible(glm::vec2 p) const {
        constexpr float kMargin = 80.0f;  // clear of the HUD's bars
        return p.x > kMargin && p.y > kMargin && p.x < static_cast<float>(screen_.x) - kMargin &&
               p.y < static_cast<float>(screen_.y) - kMargin;
    }

    // Two items of one kind, both in view, nearest first.
    std::optional<std::pair<glm::vec2, glm::vec2>> MergePair() {
        UserData& user = *UserMonitor::Instance()->userData;
        std::map<std::string, glm::vec2> seen;
        for (const auto& [cell, record] : user.tileData) {
            if (!record || !record->mergeItem) continue;
            const glm::vec2 at = ScreenOf(cell);
            if (!Visible(at)) continue;
            auto [it, fresh] = seen.emplace(record->itemID, at);
            if (!fresh) return std::pair{it->second, at};
        }
        return std::nullopt;
    }

    std::shared_ptr<BuildingData> AFactory() {
        for (const auto& [cell, building] : UserMonitor::Instance()->userData->landData)
            if (building && building->factoryData) return building;
        return nullptr;
    }

private:
    std::unique_ptr<app::Harness> harness_;
    glm::ivec2 screen_;
};

// The modals a late player opens, each by the game's own opener.
std::vector<std::pair<std::string, std::function<void(GameRun&)>>> Modals() {
    auto modals = [] { return ModalMonitor::Instance(); };
    return {
        {"shop", [=](GameRun&) { modals()->OpenShopModal(ShopSection::DailyDeals); }},
        {"building store", [=](GameRun&) { modals()->OpenBuildingsStoreModal(0); }},
        {"energy", [=](GameRun&) { modals()->OpenBuyEnergyModal(); }},
        {"factory",
         [=](GameRun& run) {
             if (auto factory = run.AFactory()) modals()->OpenFactoryModal(factory, EventDataMoveCam{});
         }},
        {"level up", [=](GameRun&) { modals()->OpenLevelUpModal(UserMonitor::Instance()->GetCurrentLevel()); }},
        {"chests shop", [=](GameRun&) { modals()->OpenShopModal(ShopSection::Chests); }},
        {"info",
         [=](GameRun&) { modals()->OpenInfoModal(InfoContext::None, "Vellamoor", "A quiet day in town.", "OK"); }},
    };
}

// A turn of the game: a stretch of idle frames, a merge by a finger, then two modals opened, looked at and closed
// with the back key, each frame measured.
void GameTurn(GameRun& run, engine::OffscreenContext& context, int frames, std::size_t& nextModal,
              std::vector<FrameSample>& out) {
    const auto modals = Modals();
    app::Harness& h = run.H();
    int done = 0;
    int calm = kCalmFrames;
    int modal = -1;
    auto frame = [&](const std::function<void()>& step, bool touch, const char* action = nullptr) {
        if (done >= frames) return;
        FrameSample s = run.Measure(context, step);
        s.action = action;
        s.actionModal = modal;
        calm = touch ? 0 : calm + 1;
        s.idle = calm >= kCalmFrames && !ModalMonitor::Instance()->IsModalOpen();
        if (ModalMonitor::Instance()->IsModalOpen()) s.modal = modal;
        out.push_back(s);
        ++done;
    };
    auto idle = [&](int n) {
        for (int i = 0; i < n; ++i) frame([&] { h.Frames(1); }, false);
    };
    idle(frames / 5);
    if (const auto pair = run.MergePair()) {
        const auto [from, to] = *pair;
        constexpr int kSteps = 12;
        frame([&] { h.Press(from); }, true, "press on an item");
        for (int i = 1; i <= kSteps; ++i)
            frame([&] { h.MoveTo(from + (to - from) * (static_cast<float>(i) / kSteps)); }, true, "drag");
        frame([&] { h.Release(to); }, true, "merge");
    }
    idle(40);
    for (int m = 0; m < 2; ++m) {
        modal = static_cast<int>(nextModal % modals.size());
        const auto& open = modals[nextModal++ % modals.size()].second;
        frame(
            [&] {
                open(run);
                h.Frames(1);
            },
            true, "open");
        idle(50);
        frame([&] { h.Back(); }, true, "close");
        idle(40);
        if (ModalMonitor::Instance()->IsModalOpen()) ModalMonitor::Instance()->CloseTopModal();
        modal = -1;
    }
    idle(frames);
}

struct Figure {
    std::string name;
    double value;
    double bound;
    std::string unit;
};

bool Report(const std::vector<Figure>& figures) {
    bool all = true;
    std::printf("\n  %-52s %12s %12s\n", "figure", "measured", "bound");
    for (const Figure& f : figures) {
        const bool ok = f.value <= f.bound;
        all = all && ok;
        std::printf("  %-52s %10.3f %-2s %9.3f %-2s %s\n", f.name.c_str(), f.value, f.unit.c_str(), f.bound,
                    f.unit.c_str(), ok ? "ok" : "OVER");
    }
    return all;
}

// The median CPU time of the idle frames of a board of `items` (fewer when the board holds fewer), after it has
// settled; `placed` is told how many stand on it.
std::optional<double> IdleWork(engine::OffscreenContext& context, const LateGameBenchOptions& o, int items, int frames,
                               int* placed) {
    LateGameSave save;
    save.dataFolder = o.workFolder / ("items-" + std::to_string(items));
    save.assetFolder = o.assetFolder;
    save.screen = o.screen;
    save.boardItems = items;
    *placed = WriteLateGameSave(save);
    if (*placed < 0) return std::nullopt;
    GameRun run(save.dataFolder, o.assetFolder, o.screen);
    int startFrames = 0;
    double startSeconds = 0.0;
    if (!run.ToBoard(context, &startFrames, &startSeconds)) return std::nullopt;
    for (int i = 0; i < 120; ++i) run.Measure(context, [&] { run.H().Frames(1); });
    std::vector<double> cpu;
    for (int i = 0; i < frames; ++i) cpu.push_back(run.Measure(context, [&] { run.H().Frames(1); }).OwnMs());
    return Percentile(cpu, 0.5);
}

}  // namespace

int RunLateGameBench(engine::OffscreenContext& context, double contextSeconds, const LateGameBenchOptions& o) {
    spdlog::set_level(spdlog::level::err);
    engine::SpriteBatch::SetDriverClock(&ThreadCpuSeconds);
    std::vector<Figure> figures;

    // The bare window: its first frame, and its peak memory.
    const auto atlas = MakeBenchAtlas();
    const glm::vec2 halfBox{8.0f * static_cast<float>(o.screen.x) / static_cast<float>(o.screen.y), 8.0f};
    double bareFirst = contextSeconds;
    {
        const auto start = Clock::now();
        BareQuads first(atlas, MakeDrifts(600, kAtlasSprites, halfBox, kBareSeed), o.screen, 8.0f);
        first.Frame(1.0f / 60.0f);
        context.Present();
        bareFirst += Seconds(start);
    }
    const double bareHwm = StatusBytes("VmHWM");

    // The late game's saved game, and the game started on it.
    LateGameSave save;
    save.dataFolder = o.workFolder / "late-game";
    save.assetFolder = o.assetFolder;
    save.screen = o.screen;
    const int boardItems = WriteLateGameSave(save);
    if (boardItems < 0) {
        std::fprintf(stderr, "the late game's saved game could not be written\n");
        return 2;
    }
    const auto started = Clock::now();
    GameRun run(save.dataFolder, o.assetFolder, o.screen);
    const double construct = Seconds(started);
    int startFrames = 0;
    double scripted = 0.0;
    const std::optional<double> startWork = run.ToBoard(context, &startFrames, &scripted);
    if (!startWork) {
        std::fprintf(stderr, "the game did not reach its board\n");
        return 2;
    }
    const double gameStart = contextSeconds + construct + *startWork;
    UserData& user = *UserMonitor::Instance()->userData;
    std::printf("late game: level %d, %zu areas open, %d items on the board, %zu town cells built, %zu orders done\n",
                UserMonitor::Instance()->GetCurrentLevel(), user.unlockedAreas.size(), boardItems, user.landData.size(),
                user.completedTasks.size());
    std::printf("  start: %d frames, %.1f game seconds of the loading screen's waits passed at %.1f s a frame\n",
                startFrames, scripted, kLoadingStep);

    // Let the board settle, then draw the bare loop with as many quads as the game draws.
    std::vector<FrameSample> warm;
    for (int i = 0; i < 120; ++i) warm.push_back(run.Measure(context, [&] { run.H().Frames(1); }));
    if (o.allocationStacks) {
        for (int i = 0; i < 3; ++i) {
            KeepAllocationStacks();
            run.H().Frames(1);
            std::fprintf(stderr, "idle frame %d\n", i + 1);
            PrintAllocationStacks();
        }
        return 0;
    }
    std::size_t quads = 0;
    for (const FrameSample& s : warm) quads = std::max(quads, s.quads);
    BareQuads bare(atlas, MakeDrifts(static_cast<int>(quads), kAtlasSprites, halfBox, kBareSeed), o.screen, 8.0f);
    for (int i = 0; i < 30; ++i) bare.Frame(1.0f / 60.0f);

    std::vector<double> bareWall, bareCpu;
    std::vector<FrameSample> game;
    std::size_t nextModal = 0;
    for (int r = 0; r < o.rounds; ++r) {
        for (int i = 0; i < o.framesPerRound; ++i) {
            const auto start = Clock::now();
            const double cpu = ThreadCpuMs();
            bare.Frame(1.0f / 60.0f);
            bareCpu.push_back(ThreadCpuMs() - cpu);
            context.Present();
            bareWall.push_back(Seconds(start) * 1e3);
        }
        GameTurn(run, context, o.framesPerRound, nextModal, game);
    }
    std::vector<double> wall, cpu, own, driver, idleAllocations;
    int mostCalls = 0;
    std::map<std::string, int> callsBy;  // the most draw calls of the idle frames and of each modal's
    const auto modalsSeen = Modals();
    for (const FrameSample& s : game) {
        if (s.idle || s.modal >= 0) {
            int& most = callsBy[s.modal >= 0 ? modalsSeen[static_cast<size_t>(s.modal)].first : "idle"];
            most = std::max(most, s.drawCalls);
        }
        wall.push_back(s.wallMs);
        cpu.push_back(s.cpuMs);
        own.push_back(s.OwnMs());
        driver.push_back(s.driverMs);
        mostCalls = std::max(mostCalls, s.drawCalls);
        if (s.idle) idleAllocations.push_back(static_cast<double>(s.allocations));
    }
    const double bareMs = Percentile(bareWall, 0.5);
    const double gameMs = Percentile(wall, 0.5);
    std::printf("  frames: %zu of the game (%zu idle), %zu of the bare loop at %zu quads, %d turns\n", game.size(),
                idleAllocations.size(), bareWall.size(), quads, o.rounds);
    std::printf("  bare loop: median %.3f ms a frame, %.3f ms of CPU on this thread; game median %.3f ms\n", bareMs,
                Percentile(bareCpu, 0.5), gameMs);
    std::printf("  CPU of the game's step:   median %.3f ms, p99.9 %.3f ms, most %.3f ms\n", Percentile(cpu, 0.5),
                Percentile(cpu, 0.999), Percentile(cpu, 1.0));
    std::printf("    of it inside GL calls:  median %.3f ms, p99.9 %.3f ms, most %.3f ms (the driver's)\n",
                Percentile(driver, 0.5), Percentile(driver, 0.999), Percentile(driver, 1.0));
    std::printf("    the game's own:         median %.3f ms, p90 %.3f ms, p99 %.3f ms, most %.3f ms\n",
                Percentile(own, 0.5), Percentile(own, 0.9), Percentile(own, 0.99), Percentile(own, 1.0));
    // The dearest frame of each kind of action, and of the first and later openings of each modal.
    std::map<std::string, double> dearest;
    std::map<int, int> openings;
    for (const FrameSample& s : game) {
        if (!s.action) continue;
        std::string what = s.action;
        if (what == "open" || what == "close") {
            const std::string& name = modalsSeen[static_cast<size_t>(s.actionModal)].first;
            const int n = what == "open" ? ++openings[s.actionModal] : openings[s.actionModal];
            what = (n == 1 ? "first " : "later ") + what + " " + name;
        }
        double& most = dearest[what];
        most = std::max(most, s.OwnMs());
    }
    std::printf("  the game's own work of the dearest frame of each action:\n");
    for (const auto& [what, ms] : dearest) std::printf("    %-36s %8.3f ms\n", what.c_str(), ms);
    std::printf("  most draw calls:");
    for (const auto& [what, calls] : callsBy) std::printf(" %s %d,", what.c_str(), calls);
    std::printf(" of any frame %d\n", mostCalls);
    std::printf("  idle frame allocations p90 %.0f, most %.0f\n", Percentile(idleAllocations, 0.9),
                Percentile(idleAllocations, 1.0));
    figures.push_back({"frame time against the bare loop (median)", bareMs > 0 ? gameMs / bareMs : 0.0, 1.5, "x"});
    figures.push_back({"draw calls a frame (most)", static_cast<double>(mostCalls), 30.0, ""});
    figures.push_back({"game's own work a frame, median", Percentile(own, 0.5), 1.0, "ms"});
    figures.push_back({"game's own work a frame, 99.9th percentile", Percentile(own, 0.999), 4.0, "ms"});
    figures.push_back({"allocations of the median idle frame", Percentile(idleAllocations, 0.5), 0.0, ""});
    figures.push_back({"start to a playable board against the bare first frame", gameStart / bareFirst, 4.0, "x"});
    std::printf(
        "  start: game %.1f ms (the context %.1f, the run made %.1f, the loading %.1f), bare first frame "
        "%.1f ms\n",
        gameStart * 1e3, contextSeconds * 1e3, construct * 1e3, *startWork * 1e3, bareFirst * 1e3);

    // An hour of play: a merge each half minute, a modal each two minutes, the memory read each five.
    // Each reading: resident memory, the heap in use, and the textures the game holds (in the driver's memory
    // with a software driver), so that a growth can be told apart.
    struct Reading {
        double minute, resident, heap, textures;
    };
    std::vector<Reading> rss;
    const int perMinute = static_cast<int>(60.0 / kPlayStep + 0.5);
    const int minutes = static_cast<int>(o.playMinutes + 0.5);
    const auto modals = Modals();
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int f = 0; f < perMinute; ++f) {
            run.H().Clock().Advance(kPlayStep - 1.0 / 60.0);
            run.Measure(context, [&] { run.H().Frames(1); });
            if (f == 0 || f == perMinute / 2)
                if (const auto pair = run.MergePair()) run.H().Drag(pair->first, pair->second, 0.2);
            if (f == perMinute / 4 && minute % 2 == 0) {
                modals[nextModal++ % modals.size()].second(run);
                run.H().Frames(30);
                run.H().Back();
                run.H().Frames(30);
                if (ModalMonitor::Instance()->IsModalOpen()) ModalMonitor::Instance()->CloseTopModal();
            }
        }
        if (minute % 5 == 0 || minute == minutes)
            rss.push_back({static_cast<double>(minute), StatusBytes("VmRSS"), HeapBytes(),
                           static_cast<double>(engine::Texture::LiveBytes())});
    }
    std::printf("  memory over %d minutes of play, minute: resident / heap in use / textures, MiB\n   ", minutes);
    for (const Reading& r : rss)
        std::printf(" %.0f: %.1f/%.1f/%.1f", r.minute, r.resident / kMiB, r.heap / kMiB, r.textures / kMiB);
    std::printf("\n");
    const double peak = StatusBytes("VmHWM");
    std::printf("  peak memory: bare window %.1f MiB, with the game %.1f MiB\n", bareHwm / kMiB, peak / kMiB);
    figures.push_back({"peak memory over the bare window's", (peak - bareHwm) / kMiB, 200.0, "MiB"});
    if (rss.size() >= 2) {
        const double from = rss.size() > 2 ? rss[1].resident : rss.front().resident;
        figures.push_back({"memory growth, tenth minute of play to the last", (rss.back().resident - from) / kMiB,
                           kGrowthBoundMiB, "MiB"});
    }

    if (o.scaling) {
        // From 50 items to 400, or to as many as the board's cells hold.
        std::printf("  idle work by items on the board:");
        std::map<int, double> byItems;
        for (int items : {50, 100, 200, 400}) {
            int placed = 0;
            if (const auto ms = IdleWork(context, o, items, 240, &placed)) {
                byItems[placed] = *ms;
                std::printf(" %d: %.3f ms", placed, *ms);
            }
            if (placed < items) break;
        }
        std::printf("\n");
        if (byItems.size() >= 2 && byItems.begin()->second > 0.0) {
            const auto& [fewest, low] = *byItems.begin();
            const auto& [most, high] = *byItems.rbegin();
            figures.push_back({"work at " + std::to_string(most) + " items over " + std::to_string(fewest), high / low,
                               static_cast<double>(most) / fewest, "x"});
        }
    }

    const bool ok = Report(figures);
    return ok || !o.check ? 0 : 1;
}

}  // namespace bench

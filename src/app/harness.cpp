/*
 * Drives an App without a real window: Start builds the services that belong to one run and hands
 * raw pointers to them to a new App, while the clock, input, device, ads and network live as long
 * as the harness. Gestures are queued as platform events, and Frames moves the clock and lets the
 * App read them, so a gesture has taken effect when its call returns. Restart and Kill tear the
 * App down before the services it points to, then call Start again.
 */
#include "app/harness.h"

#include <chrono>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/render/offscreen_context.h"
#include "engine/render/png_file.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "platform/desktop/loaded_libraries.h"
#include "platform/files.h"

namespace app {

namespace {
platform::Event Touch(platform::EventType type, int finger, glm::vec2 at) {
    platform::Event e;
    e.type = type;
    e.finger = finger;
    e.position = at;
    return e;
}
}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)), window_(options_.screen) {
    ads_.Options().forcedAnswer = platform::TestAdAnswer::Watched;
    // The window and the device must report the same size, as both are asked for it separately.
    device_.screenSize = options_.screen;
    if (options_.assetFolder.empty()) options_.assetFolder = platform::FindAssetFolder();
    platform::EnsureFolder(options_.dataFolder);
    const auto shipped = options_.assetFolder / platform::kSettingsFileName;
    if (std::filesystem::exists(shipped)) settings_ = platform::LoadSettings(shipped);
    // Without the game there is no network, and host.network is null.
    if (options_.startGame) network_ = std::make_unique<platform::DesktopNetwork>();
    // An empty option leaves the host from the shipped settings; if that is empty too, the App
    // runs its own router.
    if (!options_.routerHost.empty()) {
        settings_.routerHost = options_.routerHost;
        settings_.routerPort = options_.routerPort;
        settings_.routerAltPort = options_.routerAltPort;
    }
    Start();
}

Harness::~Harness() = default;

// Called by the constructor and again after each Restart or Kill, and only while no App is alive:
// the assignments below destroy the previous run's services, to which an App would still point.
void Harness::Start() {
    preferences_ = std::make_unique<platform::FilePreferences>(options_.dataFolder);
    analytics_ = std::make_unique<platform::LocalAnalytics>(options_.dataFolder);
    attribution_ = std::make_unique<platform::LocalAttribution>(options_.dataFolder);
    // The store and the notifications are the phone's: a restart finds what they kept in the data folder.
    store_ = std::make_unique<platform::TestStore>(options_.dataFolder);
    // The store is new in each run, so an answer forced by a test lasts only until the next
    // restart; the ads object is kept, and so is its answer.
    store_->ForceAnswer(platform::TestPurchaseAnswer::Buy);
    notifications_ = std::make_unique<platform::LocalNotifications>(options_.dataFolder);
    engine::Host host;
    host.clock = &clock_;
    host.device = &device_;
    host.preferences = preferences_.get();
    host.network = network_.get();
    host.analytics = analytics_.get();
    host.attribution = attribution_.get();
    host.store = store_.get();
    host.rewardedAds = &ads_;
    host.notifications = notifications_.get();
    host.settings = &settings_;
    host.dataFolder = options_.dataFolder;
    host.assetFolder = options_.assetFolder;
    host.seed = options_.seed;
    // The false turns drawing off, so App::Frame never presents to the window; DrawFrame switches
    // the world's drawing on for a single frame.
    app_ = std::make_unique<App>(AppParts{clock_, input_, window_, host, false, options_.startGame});
}

void Harness::Push(platform::Event e) {
    input_.Push(e);
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves first, so the hook and the App both see the new time. At 60 frames per second
        // each turn adds 1/60 s.
        clock_.Advance(1.0 / options_.framesPerSecond);
        if (eachFrame_) eachFrame_();
        app_->Frame();
    }
}

bool Harness::RunUntil(const std::function<bool()>& done, double seconds) {
    constexpr auto kPatience = std::chrono::seconds(90);
    constexpr auto kBreath = std::chrono::microseconds(300);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Rounded to the nearest frame: 60 s at 60 frames per second allows 3600 frames. The real-time
    // deadline also stops a run whose frames are slow.
    const int most = static_cast<int>(seconds * options_.framesPerSecond + 0.5);
    // The condition is tested before the first frame and once more after the last one allowed, so
    // a condition that already holds costs no frame.
    for (int frame = 0; !done(); ++frame) {
        if (frame >= most || std::chrono::steady_clock::now() > deadline) return false;
        Frames(1);
        std::this_thread::sleep_for(kBreath);
    }
    return true;
}

void Harness::Advance(double seconds) {
    Frames(static_cast<int>(seconds * options_.framesPerSecond + 0.5));
}

void Harness::Press(glm::vec2 at, int finger) {
    Push(Touch(platform::EventType::FingerDown, finger, at));
    Frames(1);
}

void Harness::MoveTo(glm::vec2 at, int finger) {
    Push(Touch(platform::EventType::FingerMove, finger, at));
    Frames(1);
}

void Harness::Release(glm::vec2 at, int finger) {
    Push(Touch(platform::EventType::FingerUp, finger, at));
    Frames(1);
}

void Harness::Tap(glm::vec2 at) {
    Press(at);
    Release(at);
    Frames(1);
}

void Harness::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    Press(from);
    // 0.25 s at 60 frames per second gives 15 moves; a very short drag still gets two. The last
    // move lands exactly on the target, as i / steps is then 1.
    const int steps = std::max(2, static_cast<int>(seconds * options_.framesPerSecond));
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
    Frames(1);
}

void Harness::Pinch(glm::vec2 center, float fromGap, float toGap, double seconds) {
    // Half a unit to each side makes the gap the full distance between the fingers: a gap of 100
    // puts them 50 pixels left and right of the centre.
    const glm::vec2 axis(0.5f, 0.0f);
    Push(Touch(platform::EventType::FingerDown, 1, center - axis * fromGap));
    Push(Touch(platform::EventType::FingerDown, 2, center + axis * fromGap));
    // Both fingers are queued before the frame runs, so the App sees them go down together; the
    // moves and releases below are paired the same way.
    Frames(1);
    const int steps = std::max(2, static_cast<int>(seconds * options_.framesPerSecond));
    for (int i = 1; i <= steps; ++i) {
        const float gap = fromGap + (toGap - fromGap) * (static_cast<float>(i) / steps);
        Push(Touch(platform::EventType::FingerMove, 1, center - axis * gap));
        Push(Touch(platform::EventType::FingerMove, 2, center + axis * gap));
        Frames(1);
    }
    Push(Touch(platform::EventType::FingerUp, 1, center - axis * toGap));
    Push(Touch(platform::EventType::FingerUp, 2, center + axis * toGap));
    Frames(2);
}

void Harness::Back() {
    platform::Event e;
    e.type = platform::EventType::Back;
    Push(e);
    Frames(1);
}

void Harness::Background(double awaySeconds) {
    platform::Event e;
    e.type = platform::EventType::Background;
    Push(e);
    Frames(1);
    // The time away passes in one jump with no frames run, so the first step after the return sees
    // all of it at once.
    clock_.Advance(awaySeconds);
    e.type = platform::EventType::Foreground;
    Push(e);
    Frames(1);
}

void Harness::Restart() {
    platform::Event e;
    e.type = platform::EventType::Background;
    Push(e);
    e.type = platform::EventType::Quit;
    Push(e);
    // One frame reads both events: the App pauses and saves on the first and quits on the second,
    // without a step. The clock does not move and the hook is not called.
    app_->Frame();
    app_.reset();
    // Saved again after the App is gone, to keep what was stored while it was torn down.
    preferences_->Save();
    preferences_.reset();
    Start();
}

void Harness::Kill() {
    app_.reset();
    // Released before Start, since a plain assignment there would build the new preferences while
    // the old ones still exist.
    preferences_.reset();
    Start();
}

bool Harness::DrawFrame() {
    std::string reason;
    if (!engine::OffscreenContext::Shared(&reason)) {
        spdlog::error("no drawing: {}", reason);
        return false;
    }
    if (!target_ || target_->Size() != options_.screen)
        target_ = std::make_unique<engine::RenderTarget>(options_.screen);
    if (!target_->Valid()) return false;
    auto& render = World().GetSystem<engine::RenderSystem>();
    // The target is set for this one frame and taken back below, so the renderer keeps no pointer
    // to a picture that may later be replaced or destroyed.
    render.SetTarget(target_.get());
    World().SetDrawing(true);
    Frames(1);
    World().SetDrawing(false);
    render.SetTarget(nullptr);
    engine::RenderTarget::BindScreen();
    platform::PinLoadedLibraries();  // what the first drawing brought in
    return true;
}

bool Harness::Screenshot(const std::filesystem::path& png) {
    // The picture is read only after DrawFrame succeeds, as target_ may still be null when it
    // fails.
    return DrawFrame() && engine::SavePng(target_->Read(), png);
}

}  // namespace app

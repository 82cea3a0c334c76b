#pragma once
// The game on a simulated platform, for tests and the playtest: a clock that moves only when told to, touches
// sent by hand, a device whose answers the test sets, real files in a data folder of the test's choosing, and no
// window. It steps the same App the desktop program runs; a restart is a new App on the same data folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/app.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/local_attribution.h"
#include "platform/desktop/local_notifications.h"
#include "platform/desktop/test_rewarded_ads.h"
#include "platform/desktop/test_store.h"
#include "platform/settings.h"
#include "platform/sim/headless_window.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/scripted_input.h"
#include "platform/sim/stub_device.h"

namespace engine {
class RenderTarget;
}

namespace app {

struct HarnessOptions {
    std::filesystem::path dataFolder;   // made when missing; kept across restarts
    std::filesystem::path assetFolder;  // empty: found as the program finds it
    glm::ivec2 screen{1140, 640};
    std::uint64_t seed = 1;
    double framesPerSecond = 60.0;
    // True: the run starts the game on its loading screen, as the program does. False: the run stays empty for
    // a scene the test builds.
    bool startGame = false;
    // The router to talk to over loopback; empty: the game runs its own, as the program does with none set.
    std::string routerHost;
    std::uint16_t routerPort = 80;
    std::uint16_t routerAltPort = 80;
};

class Harness {
public:
    explicit Harness(HarnessOptions options);
    ~Harness();

    engine::World& World() { return app_->World(); }
    App& Game() { return *app_; }
    platform::ManualClock& Clock() { return clock_; }
    platform::StubDevice& Device() { return device_; }
    platform::LocalAnalytics& Analytics() { return *analytics_; }
    // Purchases are bought and ads watched to the end without a dialog, unless the test forces otherwise.
    platform::TestStore& Store() { return *store_; }
    platform::TestRewardedAds& Ads() { return ads_; }
    platform::LocalNotifications& Notifications() { return *notifications_; }

    void Frames(int count);
    void Advance(double seconds);
    // Runs frames until `done` holds, giving the real sockets a moment between frames; false when it did not
    // hold within `seconds` of game time or a generous real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0);
    // Runs before every frame, as long as the harness lives: a router of the test's own is polled here.
    void EachFrame(std::function<void()> hook) { eachFrame_ = std::move(hook); }

    // Touches, in screen pixels from the bottom-left corner. Each takes the frames a finger would.
    void Press(glm::vec2 at, int finger = 1);
    void MoveTo(glm::vec2 at, int finger = 1);
    void Release(glm::vec2 at, int finger = 1);
    void Tap(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.3);
    void Pinch(glm::vec2 center, float fromGap, float toGap, double seconds = 0.3);
    void Back();
    // A trip to the background for `awaySeconds` of real time, and back.
    void Background(double awaySeconds);
    // Ends the run as a phone would (background, then quit) and starts a new one on the same data folder.
    void Restart();
    // Ends the run at once, as when the phone kills the game: no trip to the background, so nothing is saved,
    // and starts a new one on the same data folder.
    void Kill();
    // Draws the next frame into a picture of the screen's size and writes it as a PNG. False, with the reason
    // logged, when no drawing context can be had here.
    bool Screenshot(const std::filesystem::path& png);
    // Runs one frame drawn into a hidden picture of the screen's size, as a phone draws each frame. False, with
    // the reason logged, when no drawing context can be had here.
    bool DrawFrame();

private:
    void Start();
    void Push(platform::Event e);

    HarnessOptions options_;
    platform::ManualClock clock_;
    platform::ScriptedInput input_;
    platform::HeadlessWindow window_;
    platform::StubDevice device_;
    std::unique_ptr<platform::DesktopNetwork> network_;  // real sockets, for a run that starts the game
    platform::Settings settings_;                        // the shipped settings, when the asset folder has them
    std::unique_ptr<platform::FilePreferences> preferences_;
    std::unique_ptr<platform::LocalAnalytics> analytics_;
    std::unique_ptr<platform::LocalAttribution> attribution_;
    std::unique_ptr<platform::TestStore> store_;
    platform::TestRewardedAds ads_;
    std::unique_ptr<platform::LocalNotifications> notifications_;
    std::unique_ptr<App> app_;
    std::function<void()> eachFrame_;
    std::unique_ptr<engine::RenderTarget> target_;  // made on the first drawn frame
};

}  // namespace app

#pragma once
// One run of the game on a platform: the World, handed the platform's clocks, device and folders, fed the
// platform's events as touches, keys and trips to the background, stepped and shown a frame at a time.
// With no router set it runs the stand-in router inside the process, on a free loopback port, and polls it with
// each frame; the game's link is the same either way.
// The desktop program runs one App until it quits; a test or the playtest runs one on a simulated platform, and a
// restart is a new App on the same data folder.
#include <memory>

#include "engine/core/world.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace router {
class Router;
}

namespace app {

struct AppParts {
    platform::Clock& clock;
    platform::Input& input;
    platform::Window& window;
    engine::Host host;
    bool draw = true;  // false: the loop runs without drawing (tests)
    // True: the run opens on the loading screen and starts the game. False: it stays empty, for a test that
    // builds a scene of its own.
    bool startGame = true;
};

class App {
public:
    explicit App(AppParts parts);
    ~App();

    // One frame: the events since the last one, a step of the world, the picture shown.
    void Frame();
    // Runs frames until the platform asks to quit. Returns the exit status.
    int Run();
    bool QuitRequested() const { return quit_; }

    engine::World& World() { return world_; }

private:
    void Handle(const platform::Event& e);
    void StartEmbeddedRouter();

    AppParts parts_;
    platform::Settings settings_;             // the run's settings, pointed at the embedded router when there is one
    std::unique_ptr<router::Router> router_;  // outlives the world, whose link talks to it
    engine::World world_;
    bool quit_ = false;
};

}  // namespace app

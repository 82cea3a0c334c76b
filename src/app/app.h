#pragma once
// One run of the game on a platform: the World, handed the platform's clocks, device and folders, fed the
// platform's events as touches, keys and trips to the background, stepped and shown a frame at a time.
// The desktop program runs one App until it quits; a test or the playtest runs one on a simulated platform, and a
// restart is a new App on the same data folder.
#include <memory>

#include "engine/core/world.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/window.h"

namespace app {

struct AppParts {
    platform::Clock& clock;
    platform::Input& input;
    platform::Window& window;
    engine::Host host;
    bool draw = true;  // false: the loop runs without drawing (tests)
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

    AppParts parts_;
    engine::World world_;
    bool quit_ = false;
};

}  // namespace app

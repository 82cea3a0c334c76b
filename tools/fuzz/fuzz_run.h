#pragma once
// A run of the game for one input: the stand-ins of a phone, the shipped assets, and a data folder of this
// process that each run finds empty, so that no input leaves anything behind for the next.
#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "platform/desktop/file_preferences.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/stub_device.h"

namespace fuzzing {

class FuzzRun {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // The network is the run's only way out; none leaves the run without one.
    explicit FuzzRun(platform::Network* network = nullptr);
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;

    engine::World& World() { return *world_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // One frame of the game loop.
    void Step();

private:
    std::filesystem::path dataFolder_;
    platform::ManualClock clock_;
    platform::StubDevice device_;
    platform::Settings settings_;
    std::unique_ptr<platform::FilePreferences> preferences_;
    std::unique_ptr<engine::World> world_;
    double now_ = 0.0;
};

}  // namespace fuzzing

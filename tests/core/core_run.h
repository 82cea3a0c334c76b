#pragma once
// A run of the game's foundation for tests: a world on a simulated clock, a stub device, a data folder of its own,
// settings with known preference key texts and silent sound over the assets. Restart() ends the run and begins a new
// one on the same folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/sim_run.h"
#include "platform/desktop/file_preferences.h"
#include "platform/settings.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/stub_device.h"

class CoreRun {
public:
    static constexpr const char* kKeyText = "reed";
    static constexpr const char* kKeyFallback = "fern";

    CoreRun() : dataFolder_(MakeFolder()) { Begin(); }
    ~CoreRun() {
        sim_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    void Restart() {
        sim_.reset();
        Begin();
    }

    engine::World& world() { return sim_->world; }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            sim_->now += dt;
            sim_->world.Step(sim_->now);
        }
    }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    platform::ManualClock clock;
    platform::StubDevice device;
    std::filesystem::path assetFolder = DefaultAssets();  // taken at every start
    platform::Settings settings;

private:
    static std::filesystem::path DefaultAssets() {
        const char* assets = std::getenv("VM_ASSET_DIR");
        return assets ? assets : "";
    }
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "core-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a data folder";
        return pattern;
    }

    void Begin() {
        sim_ = std::make_unique<SimRun>();
        preferences_ = std::make_unique<platform::FilePreferences>(dataFolder_);
        settings.prefsKeyText = kKeyText;
        settings.prefsKeyFallback = kKeyFallback;
        engine::Host host;
        host.clock = &clock;
        host.device = &device;
        host.preferences = preferences_.get();
        host.settings = &settings;
        host.dataFolder = dataFolder_;
        host.assetFolder = assetFolder;
        sim_->world.SetHost(std::move(host));
        sim_->world.GetSystem<engine::AudioSystem>().Open({assetFolder, false});  // silent, clips timed all the same
    }

    std::filesystem::path dataFolder_;
    std::unique_ptr<platform::FilePreferences> preferences_;
    std::unique_ptr<SimRun> sim_;
};

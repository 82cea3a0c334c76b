/*
 * Sets up a game world on simulated devices for one fuzz input and steps it by fixed frames. The
 * process keeps one folder, which is emptied as each run is constructed, so two runs must not be
 * alive at once.
 */
#include "fuzz_run.h"

#include <unistd.h>

#include <string>

#include "fuzz_check.h"
#include "platform/files.h"

namespace fuzzing {

namespace {

namespace fs = std::filesystem;

// Made once, in memory where the system offers it, and removed when the process ends.
struct ProcessFolder {
    fs::path path;
    ProcessFolder() {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "vellamoor-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so the pattern is the
        // real path only after this call.
        Expect(::mkdtemp(pattern.data()) != nullptr, "a data folder can be made");
        path = pattern;
    }
    ~ProcessFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& EmptiedFolder() {
    static ProcessFolder folder;
    std::error_code ignored;
    fs::remove_all(folder.path, ignored);
    fs::create_directories(folder.path, ignored);
    return folder.path;
}

}  // namespace

FuzzRun::FuzzRun(platform::Network* network)
    : dataFolder_(EmptiedFolder()),
      preferences_(std::make_unique<platform::FilePreferences>(dataFolder_)),
      world_(std::make_unique<engine::World>()) {
    settings_.routerHost = "router.invalid";
    settings_.routerPort = 4000;
    settings_.routerAltPort = 4001;
    engine::Host host;
    // The host holds pointers to members of this run; the world is declared after them and so is
    // destroyed first.
    host.clock = &clock_;
    host.device = &device_;
    host.preferences = preferences_.get();
    host.network = network;
    host.settings = &settings_;
    host.dataFolder = dataFolder_;
    host.assetFolder = platform::FindAssetFolder();
    world_->SetHost(std::move(host));
}

void FuzzRun::Step() {
    now_ += kFrameSeconds;
    clock_.Advance(kFrameSeconds);
    world_->Step(now_);
}

}  // namespace fuzzing

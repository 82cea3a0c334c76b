#pragma once
// The real game on the harness from its first frame, against a router on loopback: the one it embeds, or routers
// of the test's own on chosen ports, polled before every frame on a clock of their own that moves with the game's.
// It reads back what the run recorded: the analytics events in order, what was logged, and the loading screen.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "app/harness.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "net/network_manager.h"
#include "platform/files.h"
#include "platform/sim/manual_clock.h"
#include "player/user_monitor.h"
#include "router/router.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/scene_names.h"

namespace startup_testing {

// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_pattern("%l %v");
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(std::string_view text) const {
        const auto lines = sink_->last_formatted();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8192);
    std::shared_ptr<spdlog::logger> previous_;
};

class StartupRun {
public:
    // Past the splash and the second before the link starts.
    static constexpr double kSplashAndConnect = 3.6;

    StartupRun() : dataFolder_(MakeFolder()) {}
    ~StartupRun() {
        harness_.reset();
        routers_.clear();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    // The shipped configuration, for routers that serve it or a changed copy of it.
    static std::filesystem::path ShippedConfigs() { return platform::FindAssetFolder() / "Configs"; }
    static router::RouterOptions Options() {
        router::RouterOptions options;
        options.configFolder = ShippedConfigs();
        return options;
    }

    // A router of the test's own; `slot` names it for StopRouter. Started again with the same options it
    // listens on the same port.
    router::Router& StartRouter(router::RouterOptions options = Options(), std::size_t slot = 0) {
        if (routers_.size() <= slot) routers_.resize(slot + 1);
        routers_[slot].router.reset();
        routers_[slot].router = std::make_unique<router::Router>(options, routerClock_);
        options.port = routers_[slot].router->Port();
        routers_[slot].options = options;
        return *routers_[slot].router;
    }
    void StopRouter(std::size_t slot = 0) { routers_.at(slot).router.reset(); }
    void StartRouterAgain(std::size_t slot = 0) { StartRouter(routers_.at(slot).options, slot); }
    std::uint16_t Port(std::size_t slot = 0) const { return routers_.at(slot).options.port; }

    // The game, talking to the routers of the test when there are any (the first two as port and alternative
    // port), else to the one it embeds.
    app::Harness& Start() {
        app::HarnessOptions options{dataFolder_};
        options.startGame = true;
        if (!routers_.empty()) {
            options.routerHost = "127.0.0.1";
            options.routerPort = Port(0);
            options.routerAltPort = routers_.size() > 1 ? Port(1) : Port(0);
        }
        harness_ = std::make_unique<app::Harness>(options);
        harness_->EachFrame([this] {
            routerClock_.Advance(1.0 / 60.0);
            for (auto& slot : routers_) {
                if (slot.router) slot.router->Poll();
            }
        });
        return *harness_;
    }
    void Restart() { harness_->Restart(); }

    app::Harness& Game() { return *harness_; }
    engine::World& World() { return harness_->World(); }

    LoadingScene* Loading() {
        for (const auto& root : World().Roots()) {
            if (auto* scene = root->Get<LoadingScene>()) return scene;
        }
        return nullptr;
    }
    // The start-up has asked for the board scene.
    bool ReachedBoard() {
        if (World().ActiveScene() == scenes::kMergeBoardScene) return true;
        const LoadingScene* loading = Loading();
        return loading && loading->BoardRequested();
    }
    bool RunToBoard(double seconds = 30.0) {
        return harness_->RunUntil([this] { return ReachedBoard(); }, seconds);
    }
    Networking::NetworkManager* Link() { return Networking::NetworkManager::Instance(); }
    bool Joined() {
        auto* link = Link();
        return link && link->IsConnected();
    }
    UserData* Player() {
        auto* users = UserMonitor::Instance();
        return users ? users->userData.get() : nullptr;
    }
    std::string Preference(std::string_view key) { return run_host::Preferences().GetString(std::string(key), ""); }

    // Every analytics event of every run on the data folder, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(dataFolder_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.contains("event")) names.push_back(event["event"].get<std::string>());
        }
        return names;
    }
    int CountEvent(std::string_view name) const {
        const auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    LogCapture log;

private:
    struct Slot {
        router::RouterOptions options;
        std::unique_ptr<router::Router> router;
    };

    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "startup-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a data folder";
        return pattern;
    }

    std::filesystem::path dataFolder_;
    platform::ManualClock routerClock_;
    std::vector<Slot> routers_;
    std::unique_ptr<app::Harness> harness_;
};

// Whether `wanted` appear in `names` in this order, others between them allowed.
inline bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    auto at = names.begin();
    for (const std::string& name : wanted) {
        at = std::find(at, names.end(), name);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

}  // namespace startup_testing

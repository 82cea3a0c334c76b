#pragma once
// The game's router link on a simulated clock against a real router on loopback. Every socket the link opens is
// tapped: the test sees the URL, each frame sent and received, and can hand the link a frame of its own as if the
// router had sent it.
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sim_run.h"
#include "net/network_manager.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/file_preferences.h"
#include "platform/settings.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/stub_device.h"
#include "router/router.h"
#include "router/router_messages.h"

namespace net_testing {

using Bytes = std::vector<std::uint8_t>;

// What one socket of the link did.
struct Tap {
    std::string url;
    double openedAt = 0.0;  // simulated seconds when the link asked for it
    std::vector<Bytes> sent;
    std::vector<Bytes> received;
    std::function<void(std::span<const std::uint8_t>)> deliver;
    bool alive = true;
};

class TapSocket : public platform::WebSocket {
public:
    TapSocket(std::unique_ptr<platform::WebSocket> inner, std::shared_ptr<Tap> tap)
        : inner_(std::move(inner)), tap_(std::move(tap)) {}
    ~TapSocket() override { tap_->alive = false; }
    State GetState() const override { return inner_->GetState(); }
    const std::string& Url() const override { return inner_->Url(); }
    bool Send(std::span<const std::uint8_t> frame) override {
        tap_->sent.emplace_back(frame.begin(), frame.end());
        return inner_->Send(frame);
    }
    void Close() override { inner_->Close(); }

private:
    std::unique_ptr<platform::WebSocket> inner_;
    std::shared_ptr<Tap> tap_;
};

class TapNetwork : public platform::Network {
public:
    explicit TapNetwork(const double& now) : now_(now) {}
    std::unique_ptr<platform::WebSocket> Connect(const std::string& url,
                                                 platform::WebSocketHandlers handlers) override {
        auto tap = std::make_shared<Tap>();
        tap->url = url;
        tap->openedAt = now_;
        tap->deliver = handlers.onMessage;
        handlers.onMessage = [tap, inner = handlers.onMessage](std::span<const std::uint8_t> frame) {
            tap->received.emplace_back(frame.begin(), frame.end());
            inner(frame);
        };
        taps.push_back(tap);
        return std::make_unique<TapSocket>(real_.Connect(url, std::move(handlers)), tap);
    }
    void Poll() override { real_.Poll(); }

    std::vector<std::shared_ptr<Tap>> taps;

private:
    const double& now_;
    platform::DesktopNetwork real_;
};

class LinkRun {
public:
    static constexpr double kStep = 0.02;  // simulated seconds a frame
    static constexpr auto kPatience = std::chrono::seconds(10);

    LinkRun() : dataFolder_(MakeFolder()), preferences_(dataFolder_) {
        settings.routerHost = "127.0.0.1";
        Begin();
    }
    ~LinkRun() {
        sim_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    // A router on loopback; the ports of `options` are kept so that a router started again is found again.
    router::Router& StartRouter(router::RouterOptions options = Options()) {
        router_.reset();
        router_ = std::make_unique<router::Router>(std::move(options), clock);
        return *router_;
    }
    void StopRouter() { router_.reset(); }
    router::Router* Router() { return router_.get(); }

    // A router that serves no configuration files: the link never asks for one.
    static router::RouterOptions Options() {
        router::RouterOptions options;
        options.configFolder = std::filesystem::path(::testing::TempDir()) / "net-run-no-configs";
        std::filesystem::create_directories(options.configFolder);
        return options;
    }

    // A loopback port that nothing listens on.
    std::uint16_t ClosedPort() {
        router::Router probe(Options(), clock);
        return probe.Port();
    }

    // The link's settings point at the router's ports; call before the link is first used.
    void Aim(std::uint16_t port, std::uint16_t altPort) {
        settings.routerPort = port;
        settings.routerAltPort = altPort;
    }

    // A new run on the same preference store.
    void Restart() {
        sim_.reset();
        Begin();
    }

    Networking::NetworkManager& Link() { return *Networking::NetworkManager::Instance(); }
    engine::World& World() { return sim_->world; }
    double Now() const { return sim_->now; }

    void Step() {
        clock.Advance(kStep);
        sim_->now += kStep;
        if (router_) router_->Poll();
        sim_->world.Step(sim_->now);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    // Steps until `done` holds; false when it did not within the real-time patience or `simSeconds`.
    bool RunUntil(const std::function<bool()>& done, double simSeconds = 60.0) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        const double end = Now() + simSeconds;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || Now() > end) return false;
            Step();
        }
        return true;
    }
    void RunFor(double simSeconds) {
        const double end = Now() + simSeconds;
        while (Now() < end) Step();
    }

    bool Joined() {
        return RunUntil([&] { return Link().IsConnected(); });
    }

    std::vector<std::shared_ptr<Tap>>& Taps() { return network_->taps; }
    Tap& LastTap() { return *network_->taps.back(); }

    platform::Preferences& Preferences() { return preferences_; }

    platform::ManualClock clock;
    platform::StubDevice device;
    platform::Settings settings;

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "net-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a data folder";
        return pattern;
    }

    void Begin() {
        sim_ = std::make_unique<SimRun>();
        network_ = std::make_unique<TapNetwork>(sim_->now);
        engine::Host host;
        host.clock = &clock;
        host.device = &device;
        host.preferences = &preferences_;
        host.network = network_.get();
        host.settings = &settings;
        host.dataFolder = dataFolder_;
        sim_->world.SetHost(std::move(host));
    }

    std::filesystem::path dataFolder_;
    platform::FilePreferences preferences_;
    std::unique_ptr<TapNetwork> network_;  // outlives the world, whose link holds its sockets
    std::unique_ptr<SimRun> sim_;
    std::unique_ptr<router::Router> router_;
};

}  // namespace net_testing

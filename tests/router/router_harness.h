#pragma once
// A router on loopback with a clock that moves only when told, and game-side sockets that talk to it as the
// game does, with what each of them heard.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "platform/desktop/desktop_network.h"
#include "platform/sim/manual_clock.h"
#include "router/router.h"
#include "router/router_messages.h"
#include "schema/get_config_generated.h"
#include "schema/packet_generated.h"
#include "schema/router_join_generated.h"
#include "schema/user_get_generated.h"
#include "schema/verified_buffer.h"

namespace router::testing {

inline std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(VM_ROUTER_FIXTURES) / relative;
}

inline Bytes ReadFixture(const std::string& relative) {
    std::ifstream in(FixturePath(relative), std::ios::binary);
    EXPECT_TRUE(in) << relative;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes Finished(const flatbuffers::FlatBufferBuilder& builder) {
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// The game's join, user get and configuration request.
inline Bytes JoinFrame(const std::string& deviceId = "device-a") {
    flatbuffers::FlatBufferBuilder builder;
    const auto device = builder.CreateString(deviceId);
    const auto user = builder.CreateString("");
    builder.Finish(routerpackets::CreateRouterJoinFBS(builder, 1, 16, device, user));
    return BuildPacket(kRouterService, kJoin, Finished(builder));
}

inline Bytes UserGetFrame(const std::string& deviceId = "device-a", std::optional<Bytes> savedGame = std::nullopt) {
    flatbuffers::FlatBufferBuilder builder;
    const auto saved = savedGame ? builder.CreateVector(*savedGame) : 0;
    const auto name = builder.CreateString("Wren");
    const auto device = builder.CreateString(deviceId);
    const auto country = builder.CreateString("NL");
    builder.Finish(packets::CreateUserGetFBS(builder, name, 1, 16, device, country, saved));
    return BuildPacket(kUserService, kUserGet, Finished(builder));
}

inline Bytes GetConfigFrame(std::uint16_t type) {
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(packets::CreateGetConfigFBS(builder, type, 16, 1));
    return BuildPacket(kUserService, kGetConfig, Finished(builder));
}

// A frame from the router, opened; fails the test when it is not a packet.
struct Envelope {
    std::string service;
    std::string endpoint;
    std::optional<Bytes> payload;

    template <class Root>
    VerifiedBuffer<Root> Open() const {
        auto opened = VerifiedBuffer<Root>::Open(payload.value_or(Bytes{}));
        if (!opened) throw std::runtime_error("the payload of " + endpoint + " does not verify");
        return std::move(*opened);
    }
};

inline Envelope OpenFrame(const Bytes& frame) {
    const auto packet = VerifiedBuffer<routerpackets::PacketFBS>::Open(frame);
    if (!packet) throw std::runtime_error("a frame that is not a packet");
    const auto& root = packet->root();
    Envelope envelope;
    if (root.Service()) envelope.service = root.Service()->str();
    if (root.EndPoint()) envelope.endpoint = root.EndPoint()->str();
    if (root.Payload()) envelope.payload = Bytes(root.Payload()->begin(), root.Payload()->end());
    return envelope;
}

// One game-side socket and what it heard, in order.
struct TestClient {
    std::unique_ptr<platform::WebSocket> socket;
    int opened = 0;
    int closed = 0;
    std::vector<std::string> errors;
    std::vector<Bytes> frames;

    bool Ended() const { return closed > 0 || !errors.empty(); }
    bool IsOpen() const { return socket && socket->IsOpen(); }
    void Send(const Bytes& frame) { ASSERT_TRUE(socket->Send(frame)); }
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> endpoints;
        for (const Bytes& frame : frames) endpoints.push_back(OpenFrame(frame).endpoint);
        return endpoints;
    }
};

// Keeps what is logged while it lives, in place of printing it.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) { Clear(); }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines kept hold `text`.
    int Count(std::string_view text) const {
        int found = 0;
        for (const std::string& line : sink_->last_formatted()) {
            if (line.find(text) != std::string::npos) ++found;
        }
        return found;
    }

    // Forgets the lines kept so far.
    void Clear() {
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLines);
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_pattern("%l %v");
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
    }

private:
    static constexpr std::size_t kLines = 1024;

    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

class RouterTest : public ::testing::Test {
protected:
    static constexpr auto kPatience = std::chrono::seconds(5);
    // Long enough for a loopback answer to arrive many times over: what has not come by then does not come.
    static constexpr auto kQuiet = std::chrono::milliseconds(100);

    static RouterOptions Options() {
        RouterOptions options;
        options.configFolder = FixturePath("configs");
        return options;
    }

    Router& Start(RouterOptions options = Options()) {
        router_.reset();
        router_ = std::make_unique<Router>(std::move(options), clock_);
        return *router_;
    }

    // A socket to the router's first port, or to `port`; open when it returns.
    TestClient& Connect(std::optional<std::uint16_t> port = std::nullopt) {
        auto& client = *clients_.emplace_back(std::make_unique<TestClient>());
        const std::string url = "ws://127.0.0.1:" + std::to_string(port ? *port : router_->Port()) + "/ws";
        client.socket = network_.Connect(
            url, {.onOpen = [&client] { ++client.opened; },
                  .onMessage =
                      [&client](std::span<const std::uint8_t> frame) {
                          client.frames.emplace_back(frame.begin(), frame.end());
                      },
                  .onError = [&client](const std::string& message) { client.errors.push_back(message); },
                  .onClose = [&client] { ++client.closed; }});
        EXPECT_TRUE(PumpUntil([&] { return client.opened == 1 || client.Ended(); })) << url;
        return client;
    }

    // A socket whose join the router has acknowledged; the acknowledgement is taken off what it heard.
    TestClient& Joined(std::optional<std::uint16_t> port = std::nullopt) {
        TestClient& client = Connect(port);
        client.Send(JoinFrame());
        EXPECT_TRUE(Await(client, 1));
        EXPECT_EQ(client.Endpoints(), std::vector<std::string>{"JA"});
        client.frames.clear();
        return client;
    }

    // Sends one request and waits for the one frame that answers it.
    Envelope Ask(TestClient& client, const Bytes& request) {
        const std::size_t before = client.frames.size();
        client.Send(request);
        if (!Await(client, before + 1)) throw std::runtime_error("no answer");
        return OpenFrame(client.frames[before]);
    }

    bool Await(TestClient& client, std::size_t frames) {
        return PumpUntil([&] { return client.frames.size() >= frames || client.Ended(); }) &&
               client.frames.size() >= frames;
    }

    // Polls both sides until `done` holds; false when it did not within the patience.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Pump();
        }
        return true;
    }

    // Polls both sides for a while of real time, to show that nothing more comes.
    void PumpFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) Pump();
    }

    void Pump() {
        network_.Poll();
        if (router_) router_->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    LogCapture log_;
    platform::ManualClock clock_;
    platform::DesktopNetwork network_;
    std::unique_ptr<Router> router_;
    std::vector<std::unique_ptr<TestClient>> clients_;
};

}  // namespace router::testing

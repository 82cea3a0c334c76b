// The parked socket: the one a silent router left behind. Sockets here open, fail and speak only when the test
// says, so the link can be caught between two attempts.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sim_run.h"
#include "net/network_manager.h"
#include "platform/desktop/file_preferences.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/stub_device.h"
#include "router/router_messages.h"

namespace {

using Networking::NetworkManager;
using State = NetworkManager::State;

struct ScriptedSocket : platform::WebSocket {
    // The state lives in a shared Line rather than in the socket, so the test can still read it
    // after the link has destroyed the socket.
    struct Line {
        platform::WebSocketHandlers handlers;
        // State here is the WebSocket's own, inherited by the enclosing struct, not the link's
        // alias above.
        State state = State::Connecting;
        bool destroyed = false;
        std::string url;
    };
    explicit ScriptedSocket(std::shared_ptr<Line> line) : line(std::move(line)) {}
    ~ScriptedSocket() override { line->destroyed = true; }
    State GetState() const override { return line->state; }
    const std::string& Url() const override { return line->url; }
    bool Send(std::span<const std::uint8_t>) override { return line->state == State::Open; }
    // Only the state changes; no handler is called, so the link gets no callback that the test did
    // not trigger itself.
    void Close() override { line->state = State::Closed; }
    std::shared_ptr<Line> line;
};

struct ScriptedNetwork : platform::Network {
    std::unique_ptr<platform::WebSocket> Connect(const std::string& url,
                                                 platform::WebSocketHandlers handlers) override {
        auto line = std::make_shared<ScriptedSocket::Line>();
        line->handlers = std::move(handlers);
        line->url = url;
        lines.push_back(line);
        return std::make_unique<ScriptedSocket>(line);
    }
    void Poll() override {}

    // The socket the test lets open (its callback runs as it would inside a poll).
    void Open(std::size_t index) {
        // Holding a copy of the pointer keeps the line valid even if the callback connects again
        // and `lines` grows.
        auto line = lines.at(index);
        // The state turns Open before the callback runs, so that a Send from inside it is
        // accepted.
        line->state = platform::WebSocket::State::Open;
        if (!line->destroyed) line->handlers.onOpen();
    }
    // Kept in order of connection: index 0 is the first attempt, the socket that gets parked, and
    // index 1 the attempt that replaces it.
    std::vector<std::shared_ptr<ScriptedSocket::Line>> lines;
};

class ParkedSocket : public ::testing::Test {
protected:
    ParkedSocket() : folder_(MakeFolder()), preferences_(folder_) {
        settings_.routerHost = "127.0.0.1";
        engine::Host host;
        host.clock = &clock_;
        host.device = &device_;
        host.preferences = &preferences_;
        host.network = &network;
        host.settings = &settings_;
        run_.world.SetHost(std::move(host));
    }
    ~ParkedSocket() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    NetworkManager& Link() { return *NetworkManager::Instance(); }
    // The extra frame makes up for the cut to whole frames: 20 s become 1201 frames at 60 a
    // second.
    void RunFor(double seconds) { run_.Frames(static_cast<int>(seconds * 60.0) + 1); }

    // Connects and lets the watchdog give up on a first socket that never opens.
    void ParkTheFirstSocket() {
        Link().Connect();
        RunFor(20.0);
        ASSERT_TRUE(Link().HasParkedSocket());
        ASSERT_GE(network.lines.size(), 2u);
    }

    ScriptedNetwork network;

private:
    static std::string MakeFolder() {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string and holds
        // the real path afterwards.
        std::string pattern = ::testing::TempDir() + "parked-socket-XXXXXX";
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a data folder";
        return pattern;
    }

    std::string folder_;
    platform::FilePreferences preferences_;
    platform::ManualClock clock_;
    platform::StubDevice device_;
    platform::Settings settings_;
    // Declared last and so destroyed first: the host it was given points at the members above.
    SimRun run_;
};

TEST_F(ParkedSocket, OpeningWhileANewAttemptConnectsTakesOver) {
    ParkTheFirstSocket();
    ASSERT_EQ(Link().GetState(), State::Connecting);
    network.Open(0);
    EXPECT_EQ(Link().GetState(), State::Connected);
    EXPECT_FALSE(Link().HasParkedSocket());
    EXPECT_TRUE(network.lines[1]->destroyed) << "the attempt in progress is abandoned";
    EXPECT_FALSE(network.lines[0]->destroyed);
}

TEST_F(ParkedSocket, OpeningAfterTheLinkIsBackIsClosed) {
    ParkTheFirstSocket();
    // The new attempt opens first here, so the parked socket comes too late to take over.
    network.Open(1);
    ASSERT_EQ(Link().GetState(), State::Connected);
    network.Open(0);
    EXPECT_EQ(Link().GetState(), State::Connected);
    EXPECT_TRUE(network.lines[0]->destroyed);
    EXPECT_FALSE(network.lines[1]->destroyed);
}

TEST_F(ParkedSocket, AFrameOnItClosesIt) {
    ParkTheFirstSocket();
    // A join acknowledgement is the frame that would bring a live socket to Acked, so it shows
    // best that the parked one no longer counts. The handler is kept in the Line and therefore
    // outlives the socket that is destroyed during the call.
    network.lines[0]->handlers.onMessage(router::BuildJoinAck("somewhere"));
    EXPECT_TRUE(network.lines[0]->destroyed);
    EXPECT_FALSE(Link().HasParkedSocket());
    EXPECT_NE(Link().GetState(), State::Acked);
}

}  // namespace

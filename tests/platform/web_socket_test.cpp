/*
 * Runs the desktop WebSocket client against the project's own server over loopback, with both ends
 * polled from the test's thread. PumpUntil alternates the two polls until a condition holds, while
 * callbacks fill a Journal that the test then compares. Besides the plain exchange, the tests
 * cover failed connects, a peer that never answers, and sockets destroyed inside a callback or
 * after their network.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_network.h"
#include "platform/desktop/web_socket_server.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

// The longest wait for a condition. A passing test leaves as soon as the condition holds, so a
// generous value costs time only on failure.
constexpr auto kPatience = std::chrono::seconds(5);

// What one client socket reported, in order.
struct Journal {
    int opened = 0;
    int closed = 0;
    std::vector<std::string> errors;
    std::vector<Bytes> frames;

    // The handlers capture this, so a Journal must stay in place while its socket may still
    // report. Each frame is copied, because the span merely borrows the bytes.
    WebSocketHandlers Handlers() {
        return {
            .onOpen = [this] { ++opened; },
            .onMessage =
                [this](std::span<const std::uint8_t> frame) { frames.emplace_back(frame.begin(), frame.end()); },
            .onError = [this](const std::string& message) { errors.push_back(message); },
            .onClose = [this] { ++closed; },
        };
    }
    bool Ended() const { return closed > 0 || !errors.empty(); }
};

// A loopback server that sends every frame back, and the client side polled beside it.
class WebSocketTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which Url then asks the server for, so test runs
    // side by side do not collide.
    WebSocketTest()
        : server_("127.0.0.1", 0, "/ws",
                  {.onOpen = [this](WebSocketServer::ConnectionId id) { serverOpened_.push_back(id); },
                   .onMessage = [this](WebSocketServer::ConnectionId id,
                                       std::span<const std::uint8_t> frame) { server_.Send(id, frame); },
                   .onClose = [this](WebSocketServer::ConnectionId) { ++serverClosed_; }}) {}

    std::string Url(const std::string& path = "/ws") const {
        return "ws://127.0.0.1:" + std::to_string(server_.Port()) + path;
    }

    // Polls both sides until `done` holds; false when it did not within the patience.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + kPatience;
        // The condition is tested before the first poll, so one that already holds returns true at
        // once.
        while (!done()) {
            if (Clock::now() > deadline) return false;
            // A handshake or an echo needs work on both sides; polling the client alone would run
            // into the deadline.
            network_.Poll();
            server_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    DesktopNetwork network_;
    WebSocketServer server_;
    std::vector<WebSocketServer::ConnectionId> serverOpened_;
    int serverClosed_ = 0;
};

TEST_F(WebSocketTest, OpensSendsBinaryFramesBackAndForthAndCloses) {
    Journal journal;
    auto socket = network_.Connect(Url(), journal.Handlers());
    EXPECT_EQ(socket->GetState(), WebSocket::State::Connecting);
    // A frame sent before the connection is open is refused and not queued: {1} is absent from the
    // frames compared below.
    EXPECT_FALSE(socket->Send(Bytes{1}));
    ASSERT_TRUE(PumpUntil([&] { return journal.opened == 1; }));
    EXPECT_TRUE(socket->IsOpen());
    EXPECT_EQ(socket->Url(), Url());

    // The sizes 256, 0, 3 MiB and 3 cover the WebSocket length forms: up to 125 bytes, up to
    // 65535, and beyond. The large one is also likely to need several reads and writes.
    Bytes every(256);
    std::iota(every.begin(), every.end(), 0);
    Bytes large(3 * 1024 * 1024);
    // Cut to a byte, i * 7 runs 0, 7, 14 up to 252 at i = 36 and goes on with 3, so a lost or
    // doubled byte shifts everything after it and shows.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<Bytes> sent = {every, Bytes{}, large, Bytes{0, 0, 0}};
    for (const Bytes& frame : sent) ASSERT_TRUE(socket->Send(frame));
    ASSERT_TRUE(PumpUntil([&] { return journal.frames.size() == sent.size(); }));
    EXPECT_EQ(journal.frames, sent);

    socket->Close();
    // Close merely begins the closing. Sends are refused from here on, but onClose and the state
    // Closed arrive through later polls.
    EXPECT_EQ(socket->GetState(), WebSocket::State::Closing);
    EXPECT_FALSE(socket->Send(every));
    ASSERT_TRUE(PumpUntil([&] { return journal.closed == 1 && serverClosed_ == 1; }));
    EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);
    EXPECT_TRUE(journal.errors.empty());
    EXPECT_EQ(journal.opened, 1);
}

TEST_F(WebSocketTest, AServerThatClosesIsReportedAsAClose) {
    Journal journal;
    auto socket = network_.Connect(Url(), journal.Handlers());
    // The two ends may learn of the opening in different polls. Waiting for both makes sure that
    // serverOpened_[0] exists.
    ASSERT_TRUE(PumpUntil([&] { return journal.opened == 1 && serverOpened_.size() == 1; }));
    server_.Close(serverOpened_[0]);
    ASSERT_TRUE(PumpUntil([&] { return journal.Ended(); }));
    EXPECT_EQ(journal.closed, 1);
    EXPECT_TRUE(journal.errors.empty());
}

TEST_F(WebSocketTest, FailuresToConnectAreReportedAsErrorsAtAPoll) {
    // A port that nothing listens on: bound and closed again.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // sin_port is still 0, so the kernel chooses the port. getsockname writes the choice back in
    // network byte order, hence the ntohs.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const int freePort = ntohs(address.sin_port);
    close(probe);

    struct Case {
        std::string url;
        const char* says;
    };
    // The first two fail at the other end: nothing listens, or the server does not serve that
    // path. The other four are refused for the URL itself: a secure scheme, a scheme other than
    // ws, a user name, and a port above 65535.
    const Case cases[] = {
        {"ws://127.0.0.1:" + std::to_string(freePort) + "/ws", "refused"},
        {Url("/elsewhere"), "no WebSocket"},
        {"wss://127.0.0.1/ws", "secure"},
        {"http://127.0.0.1/ws", "ws://"},
        {"ws://user@127.0.0.1/ws", "host"},
        {"ws://127.0.0.1:99999/ws", "host"},
    };
    for (const Case& c : cases) {
        Journal journal;
        auto socket = network_.Connect(c.url, journal.Handlers());
        EXPECT_TRUE(journal.errors.empty()) << "no callback inside Connect";
        ASSERT_TRUE(PumpUntil([&] { return journal.Ended(); })) << c.url;
        ASSERT_EQ(journal.errors.size(), 1u) << c.url;
        EXPECT_THAT(journal.errors[0], HasSubstr(c.says));
        // Both counters only go up, so a sum of 0 means that neither callback ran.
        EXPECT_EQ(journal.opened + journal.closed, 0);
        EXPECT_EQ(socket->GetState(), WebSocket::State::Closed);
    }
}

TEST_F(WebSocketTest, PollNeverWaitsForAPeerThatDoesNotAnswer) {
    // A listener that takes connections into its backlog and never answers the upgrade.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // No accept is needed: the kernel completes the TCP connection by itself, and the client is
    // left waiting for a reply to its upgrade.
    listen(silent, 8);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    Journal journal;
    // A host name instead of an address, so that looking it up falls under the time limit too.
    auto socket =
        network_.Connect("ws://localhost:" + std::to_string(ntohs(address.sin_port)) + "/ws", journal.Handlers());
    Clock::duration longest{};
    const auto until = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < until) {
        const auto start = Clock::now();
        network_.Poll();
        // Keeps the slowest single Poll, since one blocking call would vanish in an average.
        longest = std::max(longest, Clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(longest, std::chrono::milliseconds(5));
    EXPECT_FALSE(journal.Ended());
    EXPECT_EQ(socket->GetState(), WebSocket::State::Connecting);

    // Giving up on it is silent and immediate.
    socket->Close();
    // Closing before the connection opened still ends in one onClose, although the peer never
    // takes part.
    ASSERT_TRUE(PumpUntil([&] { return journal.Ended(); }));
    EXPECT_EQ(journal.closed, 1);
    close(silent);
}

TEST_F(WebSocketTest, ASocketMayBeDestroyedInsideItsOwnCallbackAndOutliveItsNetwork) {
    std::unique_ptr<WebSocket> socket;
    int messages = 0;
    // onOpen uses `socket`, which is assigned once Connect has returned. That works because
    // callbacks wait for a poll.
    socket = network_.Connect(Url(), {.onOpen = [&] { socket->Send(Bytes{9}); },
                                      .onMessage =
                                          [&](std::span<const std::uint8_t>) {
                                              ++messages;
                                              // Destroys the socket while its own onMessage is
                                              // running, so Poll must not touch it afterwards. The
                                              // lambda uses nothing after this line either.
                                              socket.reset();
                                          }});
    ASSERT_TRUE(PumpUntil([&] { return messages == 1; }));
    // Destroying a socket without Close must still end the connection for the server.
    ASSERT_TRUE(PumpUntil([&] { return serverClosed_ == 1; }));
    EXPECT_EQ(messages, 1);

    Journal journal;
    auto network = std::make_unique<DesktopNetwork>();
    auto orphan = network->Connect(Url(), journal.Handlers());
    // PumpUntil polls network_ and not this separate network, so the wait is written out here.
    const auto deadline = Clock::now() + kPatience;
    while (journal.opened == 0 && Clock::now() < deadline) {
        network->Poll();
        server_.Poll();
    }
    ASSERT_EQ(journal.opened, 1);
    network.reset();
    // A socket that outlives its network turns Closed and refuses to send, but stays valid to call
    // and to destroy.
    EXPECT_EQ(orphan->GetState(), WebSocket::State::Closed);
    EXPECT_FALSE(orphan->Send(Bytes{1}));
    orphan.reset();
    // The count is 2 because the first socket's close, from the upper half of the test, is
    // included.
    ASSERT_TRUE(PumpUntil([&] { return serverClosed_ == 2; }));
    // Losing the network is silent: the orphan's handlers hear neither a close nor an error.
    EXPECT_EQ(journal.closed + static_cast<int>(journal.errors.size()), 0);
}

}  // namespace
}  // namespace platform

// The router link against a real router on loopback: the join, heartbeats, a router that goes away or falls
// silent, and the switch to the second port.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/link_run.h"
#include "net/packet_manager.h"
#include "schema/packet_generated.h"
#include "schema/router_join_generated.h"
#include "schema/verified_buffer.h"

namespace {

using net_testing::Bytes;
using net_testing::LinkRun;
using Networking::NetworkManager;
using Networking::PacketManager;
using State = NetworkManager::State;

// A frame that does not verify, or that has no endpoint, reads as "?", so it stays visible in a
// list of endpoints instead of causing a null dereference.
std::string EndpointOf(const Bytes& frame) {
    auto packet = VerifiedBuffer<routerpackets::PacketFBS>::Open(frame);
    if (!packet || !packet->root().EndPoint()) return "?";
    return packet->root().EndPoint()->str();
}

std::vector<std::string> Endpoints(const std::vector<Bytes>& frames) {
    std::vector<std::string> names;
    for (const Bytes& frame : frames) names.push_back(EndpointOf(frame));
    return names;
}

int PortOf(const std::string& url) {
    const auto colon = url.rfind(':');
    return std::stoi(url.substr(colon + 1));
}

// The default of -1 equals no real port, so a port that was never stored cannot pass for a match.
int StoredPort(LinkRun& run) {
    return run.Preferences().GetInt("cp", -1);
}

class NetworkManagerTest : public ::testing::Test {
protected:
    // Both port settings point at the one router, so the link finds it even after it switches
    // ports.
    void StartAndAim(router::RouterOptions options = LinkRun::Options()) {
        auto& router = run.StartRouter(std::move(options));
        run.Aim(router.Port(), router.Port());
    }
    LinkRun run;
};

TEST_F(NetworkManagerTest, JoinsAndCountsAsConnectedOnlyOnceAcknowledged) {
    StartAndAim();
    int acks = 0;
    PacketManager::UserService().onRouterAck = [&] { ++acks; };
    run.device.deviceId = "device-join";
    run.Preferences().SetString("user_id", "u-42");

    run.Link().Connect();
    // Connect only begins the attempt; the socket opens and the acknowledgement arrives while the
    // run advances.
    EXPECT_FALSE(run.Link().IsConnected());
    ASSERT_TRUE(run.Joined());
    EXPECT_EQ(run.Link().GetState(), State::Acked);
    EXPECT_EQ(acks, 1);
    EXPECT_EQ(StoredPort(run), run.Router()->Port());
    EXPECT_EQ(run.LastTap().url, "ws://127.0.0.1:" + std::to_string(run.Router()->Port()) + "/ws");

    // The join is the first frame: an envelope with nothing but its codes, the device data in its own table.
    ASSERT_FALSE(run.LastTap().sent.empty());
    auto packet = VerifiedBuffer<routerpackets::PacketFBS>::Open(run.LastTap().sent.front());
    ASSERT_TRUE(packet);
    const auto& envelope = packet->root();
    EXPECT_EQ(envelope.Service()->str(), "r");
    EXPECT_EQ(envelope.EndPoint()->str(), "JO");
    EXPECT_EQ(envelope.SequenceId(), 0);
    // A FlatBuffers string that was never written reads as null, so these checks tell an absent
    // field from an empty one.
    EXPECT_EQ(envelope.UserID(), nullptr);
    EXPECT_EQ(envelope.DeviceId(), nullptr);
    EXPECT_EQ(envelope.Ip(), nullptr);
    EXPECT_EQ(envelope.ClientVersion(), 0);
    EXPECT_EQ(envelope.Country(), nullptr);
    // The payload is a buffer of its own inside the envelope and is verified separately.
    auto join = VerifiedBuffer<routerpackets::RouterJoinFBS>::OpenNested(envelope.Payload());
    ASSERT_TRUE(join);
    EXPECT_EQ(join->root().ClientVersion(), 16);
    EXPECT_EQ(join->root().UserId()->str(), "u-42");
    EXPECT_FALSE(join->root().DeviceId()->str().empty());
}

TEST_F(NetworkManagerTest, AnswersEachHeartbeatOnceAndStaysOnTheSameSocket) {
    auto options = LinkRun::Options();
    // One heartbeat every 2 s gives about 15 in the 30 s below; asking for at least 10 leaves room
    // for timing.
    options.heartbeatPeriod = std::chrono::milliseconds(2000);
    StartAndAim(options);
    run.Link().Connect();
    ASSERT_TRUE(run.Joined());

    run.RunFor(30.0);  // longer than the watchdog's patience: the heartbeats keep it quiet
    EXPECT_TRUE(run.Link().IsConnected());
    EXPECT_EQ(run.Taps().size(), 1u);
    EXPECT_EQ(run.Link().ReconnectCount(), 0);

    auto& tap = run.LastTap();
    const auto heard = Endpoints(tap.received);
    const auto heartbeats = std::count(heard.begin(), heard.end(), "HB");
    EXPECT_GE(heartbeats, 10);
    const auto said = Endpoints(tap.sent);
    EXPECT_EQ(std::count(said.begin(), said.end(), "HBA"), heartbeats);

    for (const Bytes& frame : tap.sent) {
        if (EndpointOf(frame) != "HBA") continue;
        auto answer = VerifiedBuffer<routerpackets::PacketFBS>::Open(frame);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->root().Service()->str(), "r");
        EXPECT_EQ(answer->root().Payload(), nullptr);
        EXPECT_EQ(answer->root().SequenceId(), 0);
    }
}

TEST_F(NetworkManagerTest, SilentRouterIsNoticedByTheWatchdogAndTheSocketParked) {
    auto options = LinkRun::Options();
    options.misbehaviour = router::Misbehaviour::Silent;
    StartAndAim(options);
    run.Link().Connect();
    // Connected is the state between the socket's opening and the acknowledgement, which this
    // router never sends.
    ASSERT_TRUE(run.RunUntil([&] { return run.Link().GetState() == State::Connected; }));
    const double opened = run.Now();
    EXPECT_FALSE(run.Link().IsConnected());  // joined, not acknowledged

    // A heartbeat before the acknowledgement resets the watchdog but is not answered.
    run.LastTap().deliver(router::BuildHeartBeat());
    const auto said = Endpoints(run.LastTap().sent);
    EXPECT_EQ(said, std::vector<std::string>{"JO"});

    ASSERT_TRUE(run.RunUntil([&] { return run.Link().ReconnectCount() > 0; }, 30.0));
    const double silence = run.Now() - opened;
    // The heartbeat above arrives practically at the moment of opening, so the silence can be
    // measured from there. It has to be noticed after 15 to 20 s, with 0.1 s of leeway at both
    // ends.
    EXPECT_GE(silence, 14.9);
    EXPECT_LE(silence, 20.1);
    EXPECT_TRUE(run.Link().HasParkedSocket());

    // The parked socket is adopted or closed; either way the link goes on on a new socket.
    ASSERT_TRUE(run.RunUntil([&] { return run.Taps().size() >= 2; }, 5.0));
    // The new socket is expected to get no further than Connected, since the router is still
    // silent.
    EXPECT_TRUE(run.RunUntil([&] { return run.Link().GetState() == State::Connected; }, 5.0));
}

TEST_F(NetworkManagerTest, ReconnectsAndJoinsAgainWhenTheRouterComesBack) {
    auto options = LinkRun::Options();
    auto& first = run.StartRouter(options);
    // Pins the port the first router was given, so that the second one comes back where the link
    // is still looking.
    options.port = first.Port();
    run.Aim(first.Port(), first.Port());
    int acks = 0;
    PacketManager::UserService().onRouterAck = [&] { ++acks; };
    run.Link().Connect();
    ASSERT_TRUE(run.Joined());

    run.StopRouter();
    ASSERT_TRUE(run.RunUntil([&] { return run.Link().ReconnectCount() >= 4; }, 40.0));
    EXPECT_FALSE(run.Link().IsConnected());

    run.StartRouter(options);
    ASSERT_TRUE(run.Joined());
    EXPECT_EQ(acks, 2);
    // The count covers the current outage only: the acknowledged join sets it back to zero.
    EXPECT_EQ(run.Link().ReconnectCount(), 0);
}

TEST_F(NetworkManagerTest, RetriesWithGrowingDelaysAndSwitchesPortEveryThirdAttempt) {
    // The two ports have to differ, or the switch from one to the other would not show in the
    // URLs.
    const std::uint16_t closed = run.ClosedPort();
    const std::uint16_t alsoClosed = run.ClosedPort();
    run.Aim(closed, alsoClosed);
    run.Link().Connect();
    ASSERT_TRUE(run.RunUntil([&] { return run.Taps().size() >= 8; }, 30.0));

    // Entry i is the wait between socket i and socket i + 1: the first retry is immediate and each
    // later one waits 0.5 s longer. The seven waits add up to 10.5 s, well within the 30 s limit.
    const std::vector<double> delays = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
    // Sockets 0 to 2 try the first port, 3 to 5 the second, and 6 returns to the first.
    const std::vector<int> ports = {closed, closed, closed, alsoClosed, alsoClosed, alsoClosed, closed, closed};
    EXPECT_EQ(PortOf(run.Taps()[0]->url), ports[0]);
    for (std::size_t attempt = 1; attempt < 8; ++attempt) {
        const double gap = run.Taps()[attempt]->openedAt - run.Taps()[attempt - 1]->openedAt;
        EXPECT_NEAR(gap, delays[attempt - 1], 0.2) << "attempt " << attempt;
        EXPECT_EQ(PortOf(run.Taps()[attempt]->url), ports[attempt]) << "attempt " << attempt;
    }
}

TEST_F(NetworkManagerTest, KeepsThePortThatLastOpenedForTheNextStart) {
    const std::uint16_t closed = run.ClosedPort();
    auto& router = run.StartRouter();
    run.Aim(closed, router.Port());
    run.Link().Connect();
    ASSERT_TRUE(run.Joined());
    EXPECT_EQ(PortOf(run.LastTap().url), router.Port());
    EXPECT_EQ(run.Taps().size(), 4u);  // three refusals on the first port, then the second
    EXPECT_EQ(StoredPort(run), router.Port());

    // The stored preferences outlive the restart while the list of sockets starts empty, so the
    // single socket below shows that the stored port was tried first.
    run.Restart();
    run.Link().Connect();
    EXPECT_EQ(run.Link().CurrentPort(), router.Port());
    ASSERT_TRUE(run.Joined());
    EXPECT_EQ(run.Taps().size(), 1u);

    // A stored port that is neither setting gives way to the first port.
    run.Restart();
    run.Preferences().SetInt("cp", 1);
    run.Link().Connect();
    EXPECT_EQ(run.Link().CurrentPort(), closed);
}

TEST_F(NetworkManagerTest, ReloadClosesTheLinkForGood) {
    StartAndAim();
    run.Link().Connect();
    ASSERT_TRUE(run.Joined());
    run.Link().Reload();
    EXPECT_FALSE(run.Link().IsConnected());
    EXPECT_EQ(run.Link().GetState(), State::None);
    // The watchdog gives up within about 20 s, so 25 s would bring out a timer or a retry that
    // outlived the reload.
    run.RunFor(25.0);
    EXPECT_EQ(run.Taps().size(), 1u);
    EXPECT_EQ(run.Router()->ConnectionCount(), 0u);
}

}  // namespace

// Dispatch of what the router sends: its own messages, the user service's answers, and frames that must not be
// read.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "net/link_run.h"
#include "net/packet_manager.h"
#include "schema/packet_generated.h"
#include "schema/user_get_generated.h"
#include "schema/user_get_response_generated.h"
#include "schema/verified_buffer.h"

namespace {

using net_testing::Bytes;
using net_testing::LinkRun;
using Networking::PacketManager;

class PacketManagerTest : public ::testing::Test {
protected:
    // The receiver is installed before Connect, so no answer can arrive unheard.
    void Join(router::RouterOptions options = LinkRun::Options()) {
        auto& router = run.StartRouter(std::move(options));
        run.Aim(router.Port(), router.Port());
        PacketManager::UserService().onMessage = [this](const std::string& endpoint, std::vector<std::uint8_t> bytes) {
            answers.emplace_back(endpoint, std::move(bytes));
        };
        PacketManager::Connect();
    }
    LinkRun run;
    // Endpoint and payload of each user service answer, in order of arrival; the bytes are owned
    // here and can be opened after the callback has returned.
    std::vector<std::pair<std::string, Bytes>> answers;
};

TEST_F(PacketManagerTest, RouterRefusalsRaiseTheErrorInfo) {
    struct Case {
        bool forcedUpdate;
        bool maintenance;
        ErrorInfoCode code;
    };
    for (const Case c :
         {Case{true, false, ErrorInfoCode::ForceUpdate}, Case{false, true, ErrorInfoCode::ServerMaintenance}}) {
        // Each refusal gets a fresh run, so that the second case does not start from the link
        // state the first one left behind.
        run.Restart();
        std::vector<ErrorInfoCode> raised;
        auto listening = EventMonitor::Instance()->Listen(
            events::ShowErrorInfo, [&](const EventDataErrorInfoCode& info) { raised.push_back(info.code); });
        auto options = LinkRun::Options();
        options.forcedUpdate = c.forcedUpdate;
        options.maintenance = c.maintenance;
        Join(options);
        ASSERT_TRUE(run.RunUntil([&] { return !raised.empty(); }, 5.0));
        // Comparing the whole list also fails on a second or a different code.
        EXPECT_EQ(raised, std::vector<ErrorInfoCode>{c.code});
        EXPECT_FALSE(run.Link().IsConnected());
    }
}

TEST_F(PacketManagerTest, UserServiceAnswersReachTheirReceiver) {
    Join();
    ASSERT_TRUE(run.Joined());
    flatbuffers::FlatBufferBuilder userGet(1024);
    // FlatBuffers wants a string finished before the table that refers to it is begun.
    const auto device = userGet.CreateString("device-answer");
    userGet.Finish(packets::CreateUserGetFBS(userGet, 0, 1, 16, device));
    // Sent only after the join is acknowledged, because the link lets nothing but joins out before
    // that.
    PacketManager::Send("u", "UG", &userGet, 0);
    ASSERT_TRUE(run.RunUntil([&] { return !answers.empty(); }, 5.0));
    EXPECT_EQ(answers.front().first, "UG");
    auto answer = VerifiedBuffer<packets::UserGetResponseFBS>::Open(answers.front().second);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->root().UserId());
}

TEST_F(PacketManagerTest, FramesThatMustNotBeReadAreDroppedAndTheLinkStays) {
    Join();
    ASSERT_TRUE(run.Joined());
    std::vector<ErrorInfoCode> raised;
    auto listening = EventMonitor::Instance()->Listen(
        events::ShowErrorInfo, [&](const EventDataErrorInfoCode& info) { raised.push_back(info.code); });
    // The frames below must not provoke a reply either, so the number sent so far is the
    // yardstick.
    const std::size_t sentBefore = run.LastTap().sent.size();

    const Bytes garbage = {0x10, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x7f, 0x01, 0x02};
    const Bytes notAUserGetAnswer = {1, 2, 3, 4, 5, 6, 7, 8};
    // A user service frame wrongly passed on would end up in `answers`, and a refusal wrongly
    // shown to the player in `raised`; the mix of frames covers both.
    const std::vector<Bytes> frames = {
        {},
        garbage,
        router::BuildPacket("u", "UG"),                     // no payload
        router::BuildPacket("u", "UG", notAUserGetAnswer),  // a payload that does not verify
        router::BuildPacket("u", "XX", notAUserGetAnswer),  // an endpoint the game is never answered on
        router::BuildPacket("x", "FU"),                     // another service
        router::BuildPacket("", "FU"),
    };
    // The frames are handed straight to the link, and the checks follow without running the
    // simulation in between, so traffic from the real router cannot blur the counts.
    for (const Bytes& frame : frames) run.LastTap().deliver(frame);

    // No service at all.
    flatbuffers::FlatBufferBuilder bare;
    // A table with no field set is still a well-formed buffer: it passes verification, and the
    // service then reads as null.
    bare.Finish(routerpackets::CreatePacketFBS(bare));
    run.LastTap().deliver(Bytes(bare.GetBufferPointer(), bare.GetBufferPointer() + bare.GetSize()));

    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(run.LastTap().sent.size(), sentBefore);
    EXPECT_TRUE(run.Link().IsConnected());
}

TEST_F(PacketManagerTest, NothingButTheJoinLeavesBeforeTheAcknowledgement) {
    auto options = LinkRun::Options();
    options.misbehaviour = router::Misbehaviour::Silent;
    Join(options);
    // Waiting for the open socket makes the held-back packet a matter of the missing
    // acknowledgement, not of a missing connection.
    ASSERT_TRUE(run.RunUntil([&] { return run.Link().GetState() == Networking::NetworkManager::State::Connected; }));
    PacketManager::Send("u", "GC", nullptr, 0);
    PacketManager::JoinRouter();
    // One join went out when the socket opened and one from the explicit JoinRouter call; the "GC"
    // packet is not among them.
    ASSERT_EQ(run.LastTap().sent.size(), 2u);
    for (const Bytes& frame : run.LastTap().sent) {
        auto packet = VerifiedBuffer<routerpackets::PacketFBS>::Open(frame);
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->root().EndPoint()->str(), "JO");
    }
}

}  // namespace

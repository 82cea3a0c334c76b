/*
 * Tests a router from its clients' side: frames go out through TestClient, and the answers gather
 * in its frames list and are opened as envelopes with a service, an endpoint and perhaps a
 * payload. Start puts a router into router_, Joined gives a client that is past its join, and
 * Connect leaves the join to the test. Heartbeats and server time hang on clock_, which the tests
 * advance by hand. PumpFor(kQuiet) gives an unwanted frame time to show up before the frames are
 * counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/startup_error.h"
#include "router/player_identity.h"
#include "router/request_handler.h"
#include "router_harness.h"
#include "schema/game_play_data_generated.h"
#include "schema/get_config_response_generated.h"
#include "schema/router_join_ack_generated.h"
#include "schema/server_maintenance_generated.h"
#include "schema/user_get_response_generated.h"

namespace router::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::SizeIs;

// A small saved game: a wallet, and a reward queue of `rewards` entries to give it bulk.
Bytes SavedGame(std::int64_t coins, std::size_t rewards = 1) {
    // The strings and the user table are finished before the game table is begun, because
    // FlatBuffers cannot build one object while the table of another is open.
    flatbuffers::FlatBufferBuilder builder;
    std::vector<std::string> queue(rewards, "27-1");
    const auto queued = builder.CreateVectorOfStrings(queue);
    const auto user = packets::CreateUserFBS(builder, 9, coins);
    packets::GamePlayDataFBSBuilder game(builder);
    game.add_User(user);
    game.add_RewardsQueue(queued);
    game.add_TruckUnlocked(true);
    builder.Finish(game.Finish());
    return Finished(builder);
}

// An absent vector and an empty one both come out as empty Bytes, so a test that must tell them
// apart has to look at the pointer itself.
Bytes Carried(const flatbuffers::Vector<std::uint8_t>* bytes) {
    return bytes == nullptr ? Bytes{} : Bytes(bytes->begin(), bytes->end());
}

TEST_F(RouterTest, AcknowledgesAJoinAndSendsAHeartbeatEveryPeriodToJoinedClientsOnly) {
    Start();
    TestClient& idle = Connect();
    TestClient& game = Connect();
    game.Send(JoinFrame());
    ASSERT_TRUE(Await(game, 1));
    const Envelope ack = OpenFrame(game.frames[0]);
    EXPECT_EQ(ack.service, "r");
    EXPECT_EQ(ack.endpoint, "JA");
    EXPECT_EQ(ack.Open<routerpackets::RouterJoinAckFBS>().root().ServerAddress()->str(),
              "127.0.0.1:" + std::to_string(router_->Port()));

    // The heartbeat period is 5 s: 4.9 s must bring nothing, and the further 0.1 s completes the
    // period. The quiet pump between them would let an early heartbeat arrive and be counted.
    clock_.Advance(4.9);
    PumpFor(kQuiet);
    EXPECT_THAT(game.frames, SizeIs(1));
    clock_.Advance(0.1);
    ASSERT_TRUE(Await(game, 2));
    // The acknowledgement of a heartbeat draws no answer of its own; the list of endpoints below
    // would show one.
    game.Send(ReadFixture("frames/heartbeat_ack.bin"));
    clock_.Advance(5.0);
    ASSERT_TRUE(Await(game, 3));
    // A long silence of the clock gives one heartbeat, not a burst of the missed ones.
    clock_.Advance(60.0);
    // 60 s span twelve periods, yet the count may rise only from 3 to 4. The quiet pump that
    // follows would bring in any further ones.
    ASSERT_TRUE(Await(game, 4));
    PumpFor(kQuiet);

    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"JA", "HB", "HB", "HB"}));
    const Envelope beat = OpenFrame(game.frames[1]);
    EXPECT_EQ(beat.service, "r");
    EXPECT_FALSE(beat.payload);
    // The idle client is connected for the whole test but sends no join, so it gets neither an
    // acknowledgement nor a heartbeat.
    EXPECT_TRUE(idle.frames.empty());
    EXPECT_TRUE(game.IsOpen() && idle.IsOpen());
}

TEST_F(RouterTest, ANewPlayerGetsIdsFromTheDeviceTheServerTimeTheVersionsAndAStartingWallet) {
    for (const bool updateAvailable : {false, true}) {
        SCOPED_TRACE(updateAvailable);
        RouterOptions options = Options();
        options.appUpdateAvailable = updateAvailable;
        Start(options);
        // Moves the clock away from where it stood at the start, so that a server time taken when
        // the router started would not match the one expected below.
        clock_.Advance(3.0);
        TestClient& game = Joined();
        const Envelope answer = Ask(game, UserGetFrame("device-a"));
        EXPECT_EQ(answer.service, "u");
        EXPECT_EQ(answer.endpoint, "UG");
        const auto opened = answer.Open<packets::UserGetResponseFBS>();
        const packets::UserGetResponseFBS& user = opened.root();
        EXPECT_EQ(user.UserId()->str(), UserIdFor("device-a"));
        EXPECT_EQ(user.GameCode()->str(), GameCodeFor("device-a"));
        EXPECT_EQ(user.Name()->str(), "Wren");
        EXPECT_EQ(user.Coins(), RequestHandler::kStartingCoins);
        EXPECT_EQ(user.Gems(), RequestHandler::kStartingGems);
        EXPECT_EQ(user.Energy(), 120);  // the ceiling of the folder's common-info file
        EXPECT_EQ(user.Xp(), 0);
        // Checked on the pointer and not through Carried: for a new player the field is absent,
        // not merely empty.
        EXPECT_EQ(user.GamePlayData(), nullptr);
        EXPECT_EQ(user.AppUpdateAvailable(), updateAvailable);
        EXPECT_EQ(user.ServerUtc(), clock_.UtcNanos());
        // The entries are compared as (key, version) pairs, and ElementsAre also fixes their order
        // and number: exactly three, by rising key.
        std::vector<std::pair<int, int>> versions;
        for (const auto* entry : *user.ConfigVersions()) versions.emplace_back(entry->Key(), entry->Val());
        EXPECT_THAT(versions, ElementsAre(FieldsAre(1, 2), FieldsAre(7, 7), FieldsAre(20, 3)));
    }
}

// The ids are 64-bit FNV-1a hashes of "user:" and "code:" before the device id; a change would hand every player
// a new id.
TEST_F(RouterTest, IdsAreTheSameForADeviceOnEveryRunAndDifferBetweenDevices) {
    // The expected ids are written out as literals, since comparing two calls of the same function
    // would still pass after a change to the hash or its prefixes.
    EXPECT_EQ(UserIdFor("device-a"), "17ff7764b4fd7ba4");
    EXPECT_EQ(GameCodeFor("device-a"), "GXN4ZUM4");
    EXPECT_NE(UserIdFor("device-a"), UserIdFor("device-b"));
    EXPECT_NE(GameCodeFor("device-a"), GameCodeFor("device-b"));
    EXPECT_THAT(GameCodeFor("device-b"), ::testing::MatchesRegex("[A-HJ-NP-Z2-9]{8}"));
}

TEST_F(RouterTest, TheSavedGameSentComesBackByteForByteAndWithoutOneThePlayerIsNew) {
    const Bytes saved = SavedGame(340);
    Bytes damaged = saved;
    // Half of the buffer is cut away, so offsets in the remaining half point past its end and
    // verification fails.
    damaged.resize(damaged.size() / 2);
    struct Case {
        const char* what;
        std::optional<Bytes> sent;
        Bytes back;
    };
    const std::vector<Case> cases = {
        {"a saved game", saved, saved},
        {"an empty vector", Bytes{}, Bytes{}},
        {"a saved game that does not verify", damaged, Bytes{}},
    };
    Start();
    TestClient& game = Joined();
    // The three cases run over one connection in turn, so the damaged save, which comes last, must
    // leave it open for the check after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.Clear();
        const auto opened = Ask(game, UserGetFrame("device-a", c.sent)).Open<packets::UserGetResponseFBS>();
        EXPECT_EQ(Carried(opened.root().GamePlayData()), c.back);
        // Only the damaged save is worth a log line; the empty vector counts as no save and passes
        // without one.
        EXPECT_EQ(log_.Count("does not verify"), c.sent == damaged ? 1 : 0);
        // With a saved game the wallet travels inside it: the 340 coins are in the returned bytes,
        // and the Coins field of the answer stays 0. Without a usable save the field holds the
        // starting sum.
        EXPECT_EQ(opened.root().Coins(), c.back.empty() ? RequestHandler::kStartingCoins : 0);
    }
    EXPECT_TRUE(game.IsOpen());
}

TEST_F(RouterTest, ARequestedConfigurationFileComesWhole) {
    Start();
    TestClient& game = Joined();
    struct Case {
        std::uint16_t type;
        const char* file;
    };
    // One file lies directly in the configuration folder and the other two folders deeper, so both
    // depths of lookup are covered.
    for (const Case c : {Case{7, "configs/xp_level_config.bin"},
                         Case{1, "configs/ItemConfigs/BasicItemConfig/basic_items_config.bin"}}) {
        SCOPED_TRACE(c.file);
        const Envelope answer = Ask(game, GetConfigFrame(c.type));
        EXPECT_EQ(answer.service, "u");
        EXPECT_EQ(answer.endpoint, "GC");
        const auto opened = answer.Open<packets::GetConfigResponseFBS>();
        EXPECT_EQ(opened.root().ConfigType(), c.type);
        EXPECT_EQ(Carried(opened.root().Config()), ReadFixture(c.file));
    }
}

TEST_F(RouterTest, AForcedUpdateOrMaintenanceAnswersTheJoinInsteadOfTheAcknowledgement) {
    struct Case {
        bool forcedUpdate;
        bool maintenance;
        const char* answer;
    };
    // The third case sets both options and expects the maintenance notice, which fixes the
    // precedence: maintenance wins over a forced update.
    for (const Case c : {Case{true, false, "FU"}, Case{false, true, "SM"}, Case{true, true, "SM"}}) {
        SCOPED_TRACE(c.answer);
        RouterOptions options = Options();
        options.forcedUpdate = c.forcedUpdate;
        options.maintenance = c.maintenance;
        Start(options);
        TestClient& game = Connect();
        game.Send(JoinFrame());
        ASSERT_TRUE(Await(game, 1));
        const Envelope notice = OpenFrame(game.frames[0]);
        EXPECT_EQ(notice.service, "r");
        EXPECT_EQ(notice.endpoint, c.answer);
        if (notice.endpoint == "SM") {
            EXPECT_EQ(notice.Open<routerpackets::ServerMaintenanceFBS>().root().Header()->str(),
                      "Server under maintenance");
        } else {
            EXPECT_FALSE(notice.payload);
        }
        // The game is not served, but its connection is kept alive.
        game.Send(UserGetFrame());
        // One heartbeat period passes after the user get. The second frame being the heartbeat
        // shows that the request drew no answer, as that would have come first.
        clock_.Advance(5.0);
        ASSERT_TRUE(Await(game, 2));
        EXPECT_EQ(OpenFrame(game.frames[1]).endpoint, "HB");
        PumpFor(kQuiet);
        EXPECT_THAT(game.frames, SizeIs(2));
    }
}

// A packet made field by field, for the frames that the game's own builder never makes.
Bytes PacketOf(const char* service, const char* endpoint, std::optional<Bytes> payload) {
    // An offset of 0 leaves a field out of the table. So a null service or std::nullopt as payload
    // makes a packet without that field, while an empty Bytes makes one with a vector of length 0.
    // The endpoint has no such choice and must not be null.
    flatbuffers::FlatBufferBuilder builder;
    const auto serviceText = service ? builder.CreateString(service) : 0;
    const auto endpointText = builder.CreateString(endpoint);
    const auto bytes = payload ? builder.CreateVector(*payload) : 0;
    builder.Finish(routerpackets::CreatePacketFBS(builder, serviceText, endpointText, 0, bytes));
    return Finished(builder);
}

// Takes the valid payload out of a complete user get, so that a case can change the service or
// endpoint around it and be refused for that reason alone. The payload is dereferenced unchecked,
// so the frame must carry one.
Bytes UserGetPayload(const std::string& deviceId) {
    const Envelope envelope = OpenFrame(UserGetFrame(deviceId));
    return *envelope.payload;
}

TEST_F(RouterTest, AFrameThatDoesNotVerifyCostsOnlyItsOwnConnection) {
    const Bytes join = JoinFrame();
    Bytes truncated = UserGetFrame();
    truncated.resize(truncated.size() - 9);
    struct Case {
        const char* what;
        bool joinFirst;
        Bytes frame;
    };
    // The first three frames fail as packets. The other three are valid packets around a payload
    // that fails its own schema, so both levels of verification are covered. The bad join goes out
    // on a connection that has not joined yet.
    const std::vector<Case> cases = {
        {"bytes that are no packet", true, Bytes{0xde, 0xad, 0xbe, 0xef, 0x01, 0x02, 0x03}},
        {"an empty frame", true, Bytes{}},
        {"a cut packet", true, truncated},
        {"a user get whose payload is no user get", true, PacketOf("u", "UG", Bytes(24, 0xff))},
        {"a configuration request whose payload is no request", true, PacketOf("u", "GC", Bytes{3, 0, 0, 0})},
        {"a join whose payload is no join", false, PacketOf("r", "JO", Bytes(12, 0x7f))},
    };
    Start();
    TestClient& bystander = Joined();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestClient& bad = c.joinFirst ? Joined() : Connect();
        log_.Clear();
        bad.Send(c.frame);
        ASSERT_TRUE(PumpUntil([&] { return bad.Ended(); }));
        // The connection ends without any answer to the bad frame. The acknowledgement of the join
        // does not count here, because Joined leaves the list of frames empty.
        EXPECT_TRUE(bad.frames.empty());
        EXPECT_EQ(log_.Count("closing its connection"), 1);
        EXPECT_EQ(Ask(bystander, UserGetFrame()).endpoint, "UG");
    }
    // The closed connections are also gone from the router's count, which leaves the bystander's.
    EXPECT_EQ(router_->ConnectionCount(), 1u);
}

TEST_F(RouterTest, AWellFormedFrameThatCannotBeServedIsDroppedAndTheConnectionKept) {
    struct Case {
        const char* what;
        bool joinFirst;
        Bytes frame;
    };
    // These frames all pass verification and fail later, on routing, on a missing field or on the
    // state of the connection. A missing payload belongs here, whereas a payload that is present
    // but malformed closes the connection in the test above.
    const std::vector<Case> cases = {
        {"a packet without service", true, PacketOf(nullptr, "UG", UserGetPayload("device-a"))},
        {"an unknown service", true, PacketOf("x", "UG", UserGetPayload("device-a"))},
        {"a user get without payload", true, PacketOf("u", "UG", std::nullopt)},
        {"an unknown user request", true, PacketOf("u", "ZZ", UserGetPayload("device-a"))},
        {"a user get without device id", true, UserGetFrame("")},
        {"a request for a file the router lacks", true, GetConfigFrame(19)},
        {"a router message only the router sends", true, PacketOf("r", "HB", std::nullopt)},
        {"a join without payload", false, PacketOf("r", "JO", std::nullopt)},
        {"a user get before the join", false, UserGetFrame()},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestClient& game = c.joinFirst ? Joined() : Connect();
        log_.Clear();
        game.Send(c.frame);
        // What follows is answered, and nothing comes before it: the dropped frame drew no answer.
        if (!c.joinFirst) {
            game.Send(JoinFrame());
            ASSERT_TRUE(Await(game, 1));
            EXPECT_EQ(OpenFrame(game.frames[0]).endpoint, "JA");
            // Drops the acknowledgement, so that in both kinds of case the list holds just the
            // answer to the user get when its size is checked.
            game.frames.clear();
        }
        EXPECT_EQ(Ask(game, UserGetFrame()).endpoint, "UG");
        PumpFor(kQuiet);
        EXPECT_THAT(game.frames, SizeIs(1));
        EXPECT_TRUE(game.IsOpen());
        EXPECT_EQ(log_.Count("; dropped"), 1);
    }
}

TEST_F(RouterTest, AFrameBeyondTheLimitClosesTheConnection) {
    RouterOptions options = Options();
    options.maxFrameBytes = 64 * 1024;
    Start(options);
    // An entry "27-1" takes 16 bytes: 4 for its offset and 12 for the string with its length,
    // terminator and padding. So 3000 entries make about 48000 bytes and 4500 about 72000, on
    // either side of the limit of 65536.
    const Bytes largeGame = SavedGame(1, 3000);
    const Bytes large = UserGetFrame("device-a", largeGame);
    const Bytes tooLarge = UserGetFrame("device-a", SavedGame(1, 4500));
    // The two assertions guard the premise of the test: if the schema or the limit changes, they
    // fail here instead of letting both frames fall on the same side.
    ASSERT_LT(large.size(), options.maxFrameBytes);
    ASSERT_GT(tooLarge.size(), options.maxFrameBytes);

    TestClient& bystander = Joined();
    TestClient& game = Joined();
    const auto answer = Ask(game, large).Open<packets::UserGetResponseFBS>();
    EXPECT_EQ(Carried(answer.root().GamePlayData()), largeGame);
    game.Send(tooLarge);
    ASSERT_TRUE(PumpUntil([&] { return game.Ended(); }));
    EXPECT_THAT(game.frames, SizeIs(1));
    EXPECT_EQ(Ask(bystander, UserGetFrame()).endpoint, "UG");
}

TEST_F(RouterTest, ASilentRouterTakesConnectionsAndNeverAnswers) {
    RouterOptions options = Options();
    options.misbehaviour = Misbehaviour::Silent;
    Start(options);
    TestClient& game = Connect();
    ASSERT_TRUE(game.IsOpen());
    game.Send(JoinFrame());
    PumpFor(kQuiet);
    // Six heartbeat periods go by, so neither the join nor the passing time gets a frame out of
    // the router.
    clock_.Advance(30.0);
    PumpFor(kQuiet);
    EXPECT_TRUE(game.frames.empty());
    EXPECT_TRUE(game.IsOpen());
}

TEST_F(RouterTest, ADroppingRouterClosesEachConnectionAsItOpens) {
    RouterOptions options = Options();
    options.misbehaviour = Misbehaviour::DropConnections;
    Start(options);
    // The second attempt shows that the router still accepts connections after it has dropped one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TestClient& game = Connect();
        ASSERT_TRUE(PumpUntil([&] { return game.Ended(); }));
        EXPECT_TRUE(game.frames.empty());
    }
}

TEST_F(RouterTest, ARouterKilledAndStartedAgainOnItsPortServesAnew) {
    Start();
    // The port is read before the reset, which leaves router_ null. The new router must be given
    // this number to be reachable at the same place.
    const std::uint16_t port = router_->Port();
    TestClient& before = Joined();
    router_.reset();
    ASSERT_TRUE(PumpUntil([&] { return before.Ended(); }));

    RouterOptions options = Options();
    options.port = port;
    Start(options);
    EXPECT_EQ(router_->Port(), port);
    TestClient& after = Joined();
    EXPECT_EQ(Ask(after, UserGetFrame()).endpoint, "UG");
}

TEST_F(RouterTest, BothPortsServeAlike) {
    RouterOptions options = Options();
    // Port 0 lets the system choose a free port, so the number has to be read back through
    // AltPort, which holds a value only when there is a second port.
    options.altPort = 0;
    Start(options);
    ASSERT_TRUE(router_->AltPort());
    EXPECT_NE(*router_->AltPort(), router_->Port());
    for (const std::uint16_t port : {router_->Port(), *router_->AltPort()}) {
        SCOPED_TRACE(port);
        TestClient& game = Joined(port);
        EXPECT_EQ(Ask(game, UserGetFrame()).endpoint, "UG");
    }
    // Both clients are counted together: the two ports belong to one router with one set of
    // connections.
    EXPECT_EQ(router_->ConnectionCount(), 2u);

    // Both failures must come out of the constructor: the same number given for both ports, and a
    // port that router_ is still listening on. The second needs router_ alive up to this point.
    RouterOptions clash = Options();
    clash.port = 40123;
    clash.altPort = 40123;
    EXPECT_THROW(Router(clash, clock_), platform::StartupError);
    RouterOptions taken = Options();
    taken.port = router_->Port();
    EXPECT_THROW(Router(taken, clock_), platform::StartupError);
}

}  // namespace
}  // namespace router::testing

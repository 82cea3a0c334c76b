// Frames as the game sends them, made by flatc from JSON rather than by our builders, and the saved game one of
// them carries: the router must read them all, and hand the saved game back unchanged.
#include <gtest/gtest.h>

#include "router/player_identity.h"
#include "router_harness.h"
#include "schema/game_play_data_generated.h"
#include "schema/get_config_response_generated.h"
#include "schema/user_get_response_generated.h"

namespace router::testing {
namespace {

constexpr const char* kGoldenDevice = "golden-device-7";

// The saved game inside the golden user get, as flatc laid it out.
Bytes GoldenSavedGame() {
    const auto frame = OpenFrame(ReadFixture("frames/user_get_saved.bin"));
    const auto request = frame.Open<packets::UserGetFBS>();
    const auto* carried = request.root().GamePlayData();
    return carried ? Bytes(carried->begin(), carried->end()) : Bytes{};
}

TEST_F(RouterTest, GoldenFramesOfAFirstStartAreServed) {
    Start();
    TestClient& game = Connect();
    EXPECT_EQ(Ask(game, ReadFixture("frames/join.bin")).endpoint, "JA");

    const auto user = Ask(game, ReadFixture("frames/user_get_new.bin")).Open<packets::UserGetResponseFBS>();
    EXPECT_EQ(user.root().UserId()->str(), UserIdFor(kGoldenDevice));
    EXPECT_EQ(user.root().GameCode()->str(), GameCodeFor(kGoldenDevice));
    EXPECT_EQ(user.root().Coins(), 25);
    EXPECT_EQ(user.root().GamePlayData(), nullptr);

    // The heartbeat answer draws nothing, so the next frame is the file.
    game.Send(ReadFixture("frames/heartbeat_ack.bin"));
    const auto file = Ask(game, ReadFixture("frames/get_config.bin")).Open<packets::GetConfigResponseFBS>();
    EXPECT_EQ(file.root().ConfigType(), 7);
    const Bytes expected = ReadFixture("configs/xp_level_config.bin");
    EXPECT_EQ(Bytes(file.root().Config()->begin(), file.root().Config()->end()), expected);
    EXPECT_EQ(game.frames.size(), 3u);
}

TEST_F(RouterTest, TheGoldenSavedGameComesBackUnchangedAndReadsAsWritten) {
    const Bytes golden = GoldenSavedGame();
    ASSERT_FALSE(golden.empty());
    Start();
    TestClient& game = Connect();
    EXPECT_EQ(Ask(game, ReadFixture("frames/join.bin")).endpoint, "JA");
    const auto answer = Ask(game, ReadFixture("frames/user_get_saved.bin")).Open<packets::UserGetResponseFBS>();
    EXPECT_EQ(answer.root().Name()->str(), "Wren");
    const auto* carried = answer.root().GamePlayData();
    ASSERT_NE(carried, nullptr);
    ASSERT_EQ(Bytes(carried->begin(), carried->end()), golden);

    const auto saved = VerifiedBuffer<packets::GamePlayDataFBS>::OpenNested(carried);
    ASSERT_TRUE(saved);
    const packets::GamePlayDataFBS& restored = saved->root();
    EXPECT_EQ(restored.User()->Gems(), 5000000000);
    EXPECT_EQ(restored.User()->Coins(), 340);
    EXPECT_EQ(restored.User()->LastEnergyBuy(), INT64_MIN);
    EXPECT_EQ(restored.GameState()->Items()->size(), 4u);
    EXPECT_EQ(restored.GameState()->Items()->Get(1)->Position()->Y(), -32768);
    EXPECT_EQ(restored.GameState()->Items()->Get(1)->ChestRewards()->Get(1)->ItemID()->str(), "1-2");
    EXPECT_EQ(restored.GameState()->Buildings()->Get(0)->FactoryData()->ProcessingItems()->Get(1)->ProcessEndTime(),
              1700000090000000000);
    EXPECT_EQ(restored.Tasks()->ActiveAuxTasksData()->Get(0)->TaskInfo()->Order(), -1);
    EXPECT_EQ(restored.Shop()->DailyDeals()->Get(0)->Cost(), 40);
    EXPECT_EQ(restored.NpcWalkInPositions()->Get(0)->CharacterName(), nullptr);
    EXPECT_EQ(restored.NpcWalkInPositions()->Get(1)->TaskID()->Key(), -1);
    EXPECT_TRUE(restored.TruckUnlocked());
    // A known player's answer gives no starting wallet.
    EXPECT_EQ(answer.root().Coins(), 0);
}

}  // namespace
}  // namespace router::testing

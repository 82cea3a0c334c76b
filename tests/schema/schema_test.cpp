/*
 * Reads FlatBuffers data through VerifiedBuffer, which checks a buffer before it hands out its
 * root, and tests both the field values and the refusals. Stored fixtures are loaded from disk by
 * Fixture; buffers built in a test are copied out of their builder by Finished, and both kinds go
 * into Open. Buffers held as byte vectors inside a table go through OpenNested, one call for each
 * level. The generated accessors return null for absent strings, vectors and tables but the
 * default for absent scalars, so several checks separate absent from zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "schema/game_play_data_generated.h"
#include "schema/packet_generated.h"
#include "schema/user_get_generated.h"
#include "schema/user_get_response_generated.h"
#include "schema/verified_buffer.h"

namespace {

// FlatBuffers reads a struct straight from the buffer, so its layout is part of the format: three
// 16-bit integers take 6 bytes with no padding.
static_assert(sizeof(packets::Vector3IntFBS) == 6 && alignof(packets::Vector3IntFBS) == 2);

std::vector<std::uint8_t> Fixture(std::string_view schema, std::string_view name) {
    std::ifstream in(std::filesystem::path(VM_FIXTURE_DIR) / schema / (std::string(name) + ".bin"), std::ios::binary);
    // A fatal ASSERT needs a void function, so a file that does not open is recorded as a failure
    // and an empty vector is returned.
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes are copied, so the result outlives the builder. Finish must have been called first:
// GetBufferPointer asserts it.
std::vector<std::uint8_t> Finished(const flatbuffers::FlatBufferBuilder& builder) {
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(SchemaTest, SavedGameReadsBack) {
    const auto saved = VerifiedBuffer<packets::GamePlayDataFBS>::Open(Fixture("game_play_data", "saved_game"));
    ASSERT_TRUE(saved);
    const packets::GamePlayDataFBS& game = saved->root();

    // Above the 32-bit range, so a narrower field would lose the value.
    EXPECT_EQ(game.User()->Gems(), 5000000000);
    EXPECT_EQ(game.User()->Xp(), 0);  // absent
    // The top of an unsigned 16-bit field; read as signed it would be -1.
    EXPECT_EQ(game.User()->Energy(), 65535);
    EXPECT_EQ(game.User()->LastEnergyBuy(), INT64_MIN);
    EXPECT_EQ(game.User()->LastEnergyRefillTimer(), 89);

    const auto* items = game.GameState()->Items();
    ASSERT_EQ(items->size(), 4u);
    EXPECT_EQ(items->Get(0)->Position()->X(), -3);
    EXPECT_EQ(items->Get(0)->ChestRewards(), nullptr);
    EXPECT_EQ(items->Get(1)->Position()->Y(), -32768);
    EXPECT_EQ(items->Get(1)->ChestRewards()->Get(1)->ItemID()->str(), "1-2");
    EXPECT_TRUE(items->Get(1)->ChestRewards()->Get(1)->Locked());
    EXPECT_EQ(items->Get(2)->LockedLevel(), 2);
    EXPECT_EQ(items->Get(3)->ProducerSpawnerOutputs()->size(), 2u);

    const packets::BuildingFBS* factory = game.GameState()->Buildings()->Get(0);
    EXPECT_EQ(factory->SectionID(), 4);
    EXPECT_TRUE(factory->Rotated());
    EXPECT_EQ(factory->CropData(), nullptr);
    const packets::FactorySlotFBS* idle = factory->FactoryData()->ProcessingItems()->Get(0);
    EXPECT_EQ(idle->SlotIndex(), 1);
    // The idle slot has no processing ID stored and reads as null, while the end time, a scalar,
    // reads as 0.
    EXPECT_EQ(idle->ProcessingID(), nullptr);
    EXPECT_EQ(idle->ProcessEndTime(), 0);
    EXPECT_EQ(game.GameState()->Buildings()->Get(1)->CropData()->LastCropTime(), 1);
    EXPECT_EQ(game.GameState()->AreasReadyToUnlock()->Get(0), 65535);

    EXPECT_EQ(game.Tasks()->ActiveTasks()->Get(1)->Val(), 1003);
    EXPECT_EQ(game.Tasks()->ActiveAuxTasksData()->Get(0)->TaskInfo()->Order(), -1);
    EXPECT_EQ(game.Tasks()->ActiveAuxTasksData()->Get(0)->TaskInfo()->Td(), nullptr);
    EXPECT_EQ(game.Tasks()->DeliveringTask()->Key(), 0);
    EXPECT_EQ(game.Tasks()->LastCyclicTaskId(), -1);
    EXPECT_EQ(game.Tasks()->CompletedTasks(), nullptr);

    EXPECT_EQ(game.RewardsQueue()->Get(1)->str(), "");
    EXPECT_EQ(game.Shop()->DailyDeals()->Get(0)->Curr(), nullptr);
    EXPECT_EQ(game.Shop()->DailyDeals()->Get(0)->GameCurrency(), 2);
    EXPECT_EQ(game.Shop()->DailydealsRefreshCount(), 3);

    const packets::NPCWalkInPosFBS* free = game.NpcWalkInPositions()->Get(0);
    EXPECT_EQ(free->Position(), 0);
    EXPECT_EQ(free->CharacterName(), nullptr);
    EXPECT_EQ(free->TaskID(), nullptr);
    EXPECT_EQ(game.NpcWalkInPositions()->Get(1)->TaskID()->Key(), -1);
    EXPECT_TRUE(game.TruckUnlocked());
}

TEST(SchemaTest, BuffersCarriedInsideOthersReadBackByteForByte) {
    const std::vector<std::uint8_t> saved = Fixture("game_play_data", "saved_game");

    flatbuffers::FlatBufferBuilder request(1024);
    // Vectors and strings must be finished before the table that holds them is begun, as a builder
    // cannot nest them. Those made in the argument list are ready before CreateUserGetFBS runs.
    const auto gamePlay = request.CreateVector(saved);
    request.Finish(packets::CreateUserGetFBS(request, request.CreateString("Ada"), 1, 16, request.CreateString("d-1"),
                                             request.CreateString("DE"), gamePlay));
    const std::vector<std::uint8_t> payload = Finished(request);

    flatbuffers::FlatBufferBuilder envelope(payload.size() + 128);
    routerpackets::FinishPacketFBSBuffer(
        envelope, routerpackets::CreatePacketFBS(envelope, envelope.CreateString("u"), envelope.CreateString("UG"), 0,
                                                 envelope.CreateVector(payload)));

    const auto packet = VerifiedBuffer<routerpackets::PacketFBS>::Open(Finished(envelope));
    ASSERT_TRUE(packet);
    // The envelope was built without a user ID, and an offset that is not written reads as null.
    EXPECT_EQ(packet->root().UserID(), nullptr);
    const auto userGet = VerifiedBuffer<packets::UserGetFBS>::OpenNested(packet->root().Payload());
    ASSERT_TRUE(userGet);
    EXPECT_EQ(userGet->root().Name()->str(), "Ada");
    const auto carried = VerifiedBuffer<packets::GamePlayDataFBS>::OpenNested(userGet->root().GamePlayData());
    ASSERT_TRUE(carried);
    EXPECT_EQ(std::vector<std::uint8_t>(carried->bytes().begin(), carried->bytes().end()), saved);
}

TEST(SchemaTest, ACarriedBufferIsVerifiedOnItsOwn) {
    // A damaged saved game inside a well-formed answer: the answer opens, the saved game does not.
    std::vector<std::uint8_t> damaged = Fixture("game_play_data", "saved_game");
    // Byte 0 is the low byte of the offset to the root table, so the saved game now points to the
    // wrong place. The outer check still passes because it sees only a vector of bytes and does
    // not look into it.
    damaged[0] = 0xff;
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(packets::CreateUserGetResponseFBS(builder, builder.CreateString("u-1"), 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                     builder.CreateVector(damaged)));
    const auto answer = VerifiedBuffer<packets::UserGetResponseFBS>::Open(Finished(builder));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(VerifiedBuffer<packets::GamePlayDataFBS>::OpenNested(answer->root().GamePlayData()));

    // A present but empty saved game is no saved game; an absent one neither.
    const auto empty = VerifiedBuffer<packets::UserGetResponseFBS>::Open(Fixture("user_get_response", "no_saved_game"));
    ASSERT_TRUE(empty);
    ASSERT_NE(empty->root().GamePlayData(), nullptr);
    EXPECT_EQ(empty->root().GamePlayData()->size(), 0u);
    EXPECT_FALSE(VerifiedBuffer<packets::GamePlayDataFBS>::OpenNested(empty->root().GamePlayData()));
    EXPECT_FALSE(VerifiedBuffer<packets::GamePlayDataFBS>::OpenNested(nullptr));
    EXPECT_EQ(empty->root().ConfigVersions()->Get(1)->Val(), 8);
    EXPECT_EQ(empty->root().ServerUtc(), 1700000000000000000);
}

}  // namespace

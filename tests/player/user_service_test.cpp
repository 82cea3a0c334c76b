// The user-service exchange: the user get at each join acknowledgement until its answer, the answer taken once,
// and a new player made from the answer's wallet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/save/local_data_manager.h"
#include "core/time/zr_time.h"
#include "platform/files.h"
#include "player/save/save_run.h"
#include "player_run.h"
#include "schema/user_get_response_generated.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The defaults describe a player without a saved game; a test changes only the fields it is about
// and sends the result through Finished().
struct Answer {
    std::string userId = "0123456789abcdef";
    std::string gameCode = "K7PQ2MZX";
    std::int64_t coins = 25;
    std::int64_t gems = 30;
    std::uint16_t energy = 80;
    std::uint16_t xp = 3;
    std::int64_t serverUtc = 1'700'000'000'000'000'000;
    std::optional<Bytes> savedGame;  // none: the field is left out
    // The server's configuration versions; with none listed the check is over at once.
    std::vector<std::pair<ConfigType, std::int32_t>> versions;

    // Strings and vectors are written before the response table, because FlatBuffers does not
    // allow another object to be built while a table is open.
    Bytes Finished() const {
        flatbuffers::FlatBufferBuilder builder;
        const auto user = builder.CreateString(userId);
        const auto code = builder.CreateString(gameCode);
        std::vector<flatbuffers::Offset<packets::IntKeyValueFBS>> listed;
        for (const auto& [type, version] : versions) {
            listed.push_back(packets::CreateIntKeyValueFBS(builder, static_cast<std::int32_t>(type), version));
        }
        // The list goes into the answer even when it is empty, so the versions field is present
        // with length zero.
        const auto configs = builder.CreateVector(listed);
        // Offset 0 makes the builder leave the field out, while an engaged but empty savedGame
        // writes a vector of length zero. The receiver can tell the two apart, so both are tested.
        const auto saved = savedGame ? builder.CreateVector(*savedGame) : 0;
        builder.Finish(packets::CreateUserGetResponseFBS(builder, user, 0, code, coins, gems, energy, xp, 0, 0, configs,
                                                         saved, false, serverUtc));
        // The bytes are copied out because the builder frees its buffer on return.
        return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
    }
};

std::string Preference(std::string_view key) {
    return run_host::Preferences().GetString(std::string(key), "");
}

// The parameter is the saved-game field of the answer: absent, or present with no bytes. Both must
// lead to a new player.
class UserService : public testing::TestWithParam<std::optional<Bytes>> {};

TEST_P(UserService, AnAnswerWithoutSavedGameMakesANewPlayerWithTheServersWallet) {
    PlayerRun run;
    UserMonitor& users = run.user();
    // Cleared first, so that the player checked below can only have been made by the calls of this
    // test.
    users.userData.reset();
    // Must be listening before the message goes in: with no versions listed, the event is raised
    // inside OnMessage.
    RaiseCounter synced(events::ConfigsSynced);
    Answer answer;
    answer.savedGame = GetParam();
    users.OnMessage("UG", answer.Finished());
    EXPECT_TRUE(users.userGetDone);
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::UserId), answer.userId);
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::GameCode), answer.gameCode);
    EXPECT_EQ(synced.count, 1);

    // The answer has been taken by now; this call is the step after it, in which the wallet
    // becomes a player.
    users.InitializeUserOnConfigSync();
    ASSERT_NE(users.userData, nullptr);
    EXPECT_EQ(users.userData->coins, 25);
    EXPECT_EQ(users.userData->gems, 30);
    EXPECT_EQ(users.userData->energy, 80);
    EXPECT_EQ(users.userData->xp, 3);
    // The answer carries nanoseconds since 1970, so 1'700'000'000'000'000'000 is 1,700,000,000
    // seconds. The player holds the converted value.
    EXPECT_EQ(users.userData->serverUtc, ZRTime::UnixNanoToUtc(answer.serverUtc));
    // With 80 energy the bar is not full, so a new player starts with one whole refill interval to
    // wait.
    EXPECT_EQ(users.userData->refillTimer, static_cast<float>(users.userData->defaultRefillTime));
}

TEST(UserServiceExchange, ANewPlayerWithAFullBarHasNoRefillRunning) {
    PlayerRun run;
    UserMonitor& users = run.user();
    users.userData.reset();
    Answer answer;
    // The ceiling comes from the shared defaults, so the bar stays exactly full if that default
    // changes; the cast fits it to the answer's 16-bit field.
    answer.energy = static_cast<std::uint16_t>(UserData::Shared().defaultMaxEnergy);
    users.OnMessage("UG", answer.Finished());
    users.InitializeUserOnConfigSync();
    ASSERT_NE(users.userData, nullptr);
    EXPECT_EQ(users.userData->refillTimer, 0.0f);
    const std::int32_t full = users.userData->energy;
    // Three frames make a second, so this runs five seconds past one refill interval: an interval
    // of 60 would give 195 frames, or 65 seconds. A timer running by mistake would have come due
    // by then.
    run.Frames(3 * (users.userData->defaultRefillTime + 5), 1.0 / 3.0);  // a frame counts at most a third of a second
    EXPECT_EQ(users.userData->energy, full);
}

// The name depends on whether the optional is engaged, not on whether it holds bytes, so Bytes{}
// is the EmptyVector case.
INSTANTIATE_TEST_SUITE_P(NoSavedGame, UserService, testing::Values(std::nullopt, Bytes{}),
                         [](const auto& info) { return info.param ? "EmptyVector" : "FieldLeftOut"; });

TEST(UserServiceExchange, ASecondAnswerIsIgnored) {
    PlayerRun run;
    UserMonitor& users = run.user();
    RaiseCounter synced(events::ConfigsSynced);
    users.OnMessage("UG", Answer{}.Finished());
    // Both identifiers differ from the first answer's, so an overwrite of either one shows up in
    // the preferences.
    Answer other;
    other.userId = "fedcba9876543210";
    other.gameCode = "ZZZZ2222";
    users.OnMessage("UG", other.Finished());
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::UserId), Answer{}.userId);
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::GameCode), Answer{}.gameCode);
    EXPECT_EQ(synced.count, 1) << "the start-up runs once";
}

TEST(UserServiceExchange, JoinsSendTheUserGetUntilItsAnswerThenRaiseUiGlAndAskAgainForFilesStillAwaited) {
    PlayerRun run;
    UserMonitor& users = run.user();
    RaiseCounter uiGl(events::UiGl);
    const auto previous = spdlog::default_logger();
    // What is sent is observed through the log. The sink keeps the last 64 lines, so the counts
    // below hold only while fewer than that are logged.
    const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    // Swapped in after PlayerRun has been made, so lines logged during its construction are not
    // counted.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    // Rescans every kept line, so the result is a running total: an unchanged 2 after another join
    // means that nothing more was sent.
    const auto userGets = [&sink] {
        int sent = 0;
        for (const std::string& line : sink->last_formatted())
            sent += line.find("networkCountryCode") != std::string::npos;
        return sent;
    };
    const auto configRequests = [&sink] {
        int sent = 0;
        for (const std::string& line : sink->last_formatted()) sent += line.find("SendGetConfig") != std::string::npos;
        return sent;
    };
    // Two joins with no answer in between: each one sends the request again.
    users.OnRouterAck();
    users.OnRouterAck();
    EXPECT_EQ(userGets(), 2);
    Answer answer;
    // Version 999 differs from the one the store holds, so the file is requested. The test never
    // delivers it, which leaves it awaited at the next join.
    answer.versions = {{ConfigType::XpLevelConfig, 999}};  // a file the store has read
    users.OnMessage("UG", answer.Finished());
    EXPECT_EQ(configRequests(), 1);
    users.OnRouterAck();  // a new join: the answer to the request sent before it will not come
    EXPECT_EQ(userGets(), 2);
    EXPECT_EQ(uiGl.count, 1);
    EXPECT_EQ(configRequests(), 2);
    // The checks since the swap are all EXPECT, so a failed one still reaches this line and later
    // tests get their own logger back.
    spdlog::set_default_logger(previous);
}

// Which saved game makes the player: the server's answer against what the device holds.
struct SavedGameCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool onTheDevice;        // the golden saved game is the local file
    const char* fromServer;  // "golden", "damaged" or "" (none)
    bool restored;           // the player is the golden one; else a new player with the server's wallet
    bool held;               // a saved game is held for the board afterwards
};

class SavedGameFromTheAnswer : public testing::TestWithParam<SavedGameCase> {};

TEST_P(SavedGameFromTheAnswer, DecidesThePlayerAndWhatTheBoardRestores) {
    const SavedGameCase& c = GetParam();
    SaveRun run;
    const Bytes golden = SaveRun::SavedGameFixture("golden");
    // The file has to be in place before SendUserGet, or the keeper would start without it.
    if (c.onTheDevice) {
        const auto file = Paths::FilePaths::LOCAL_PLAYER_DATA();
        platform::EnsureFolder(file.parent_path());
        ASSERT_TRUE(platform::ReplaceFile(file, golden));
    }
    Answer answer;
    // Wrapped in a string_view to compare the characters; == on two const char* would compare
    // addresses.
    if (std::string_view(c.fromServer) == "golden") answer.savedGame = golden;
    // A damaged copy is still a field that is present, unlike "", which leaves savedGame unset.
    if (std::string_view(c.fromServer) == "damaged") answer.savedGame = Bytes{1, 2, 3, 4, 5, 6, 7, 8};
    UserMonitor& users = run.user();
    users.userData.reset();
    users.SendUserGet();  // makes the keeper of the saved game, which reads the file
    users.OnMessage("UG", answer.Finished());
    users.InitializeUserOnConfigSync();

    // Read from the fixture itself, so the expected amount follows the golden file when that is
    // remade.
    const std::int64_t goldenCoins = packets::GetGamePlayDataFBS(golden.data())->User()->Coins();
    // If both amounts were equal, the next check would pass whichever player had been made.
    ASSERT_NE(goldenCoins, answer.coins);
    EXPECT_EQ(users.userData->coins, c.restored ? goldenCoins : answer.coins);
    EXPECT_EQ(LocalDataManager::Instance()->GetGamePlayData() != nullptr, c.held);
    EXPECT_EQ(LocalDataManager::Instance()->LocalGamePlayDataExists(), c.onTheDevice) << "the file is never deleted";
}

// An answer without a saved game outranks the device's file: a new player is made and nothing is
// held for the board. The device's copy steps in when the server did send one but it is damaged.
INSTANTIATE_TEST_SUITE_P(
    UserService, SavedGameFromTheAnswer,
    testing::Values(SavedGameCase{"ServersCopy", false, "golden", true, true},
                    SavedGameCase{"NoneOnTheServerThoughTheDeviceHasOne", true, "", false, false},
                    SavedGameCase{"DamagedOnTheServerSoundOnTheDevice", true, "damaged", true, true},
                    SavedGameCase{"DamagedOnTheServerNoneOnTheDevice", false, "damaged", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

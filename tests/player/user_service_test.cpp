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
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/time/zr_time.h"
#include "player_run.h"
#include "schema/user_get_response_generated.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Answer {
    std::string userId = "0123456789abcdef";
    std::string gameCode = "K7PQ2MZX";
    std::int64_t coins = 25;
    std::int64_t gems = 30;
    std::uint16_t energy = 80;
    std::uint16_t xp = 3;
    std::int64_t serverUtc = 1'700'000'000'000'000'000;
    std::optional<Bytes> savedGame;  // none: the field is left out

    // Lists no configuration, so the check is over at once.
    Bytes Finished() const {
        flatbuffers::FlatBufferBuilder builder;
        const auto user = builder.CreateString(userId);
        const auto code = builder.CreateString(gameCode);
        const auto saved = savedGame ? builder.CreateVector(*savedGame) : 0;
        builder.Finish(packets::CreateUserGetResponseFBS(builder, user, 0, code, coins, gems, energy, xp, 0, 0, 0,
                                                         saved, false, serverUtc));
        return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
    }
};

std::string Preference(std::string_view key) {
    return run_host::Preferences().GetString(std::string(key), "");
}

class UserService : public testing::TestWithParam<std::optional<Bytes>> {};

TEST_P(UserService, AnAnswerWithoutSavedGameMakesANewPlayerWithTheServersWallet) {
    PlayerRun run;
    UserMonitor& users = run.user();
    users.userData.reset();
    RaiseCounter synced(events::ConfigsSynced);
    Answer answer;
    answer.savedGame = GetParam();
    users.OnMessage("UG", answer.Finished());
    EXPECT_TRUE(users.userGetDone);
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::UserId), answer.userId);
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::GameCode), answer.gameCode);
    EXPECT_EQ(synced.count, 1);

    users.InitializeUserOnConfigSync();
    ASSERT_NE(users.userData, nullptr);
    EXPECT_EQ(users.userData->coins, 25);
    EXPECT_EQ(users.userData->gems, 30);
    EXPECT_EQ(users.userData->energy, 80);
    EXPECT_EQ(users.userData->xp, 3);
    EXPECT_EQ(users.userData->serverUtc, ZRTime::UnixNanoToUtc(answer.serverUtc));
}

INSTANTIATE_TEST_SUITE_P(NoSavedGame, UserService, testing::Values(std::nullopt, Bytes{}),
                         [](const auto& info) { return info.param ? "EmptyVector" : "FieldLeftOut"; });

TEST(UserServiceExchange, ASecondAnswerIsIgnored) {
    PlayerRun run;
    UserMonitor& users = run.user();
    RaiseCounter synced(events::ConfigsSynced);
    users.OnMessage("UG", Answer{}.Finished());
    Answer other;
    other.userId = "fedcba9876543210";
    other.gameCode = "ZZZZ2222";
    users.OnMessage("UG", other.Finished());
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::UserId), Answer{}.userId);
    EXPECT_EQ(Preference(Prefs::NetworkPrefs::GameCode), Answer{}.gameCode);
    EXPECT_EQ(synced.count, 1) << "the start-up runs once";
}

TEST(UserServiceExchange, JoinAcknowledgementsSendTheUserGetUntilItsAnswerThenOnlyRaiseUiGl) {
    PlayerRun run;
    UserMonitor& users = run.user();
    RaiseCounter uiGl(events::UiGl);
    const auto previous = spdlog::default_logger();
    const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    const auto userGets = [&sink] {
        int sent = 0;
        for (const std::string& line : sink->last_formatted())
            sent += line.find("networkCountryCode") != std::string::npos;
        return sent;
    };
    users.OnRouterAck();
    users.OnRouterAck();
    EXPECT_EQ(userGets(), 2);
    users.OnMessage("UG", Answer{}.Finished());
    users.OnRouterAck();
    EXPECT_EQ(userGets(), 2);
    EXPECT_EQ(uiGl.count, 1);
    spdlog::set_default_logger(previous);
}

}  // namespace

#pragma once
// A run of the player on small known configurations, compiled by flatc from the JSON under fixtures/ and laid out
// in the data folder as downloaded copies, with a fresh player state made from them; and the golden saved games.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "platform/files.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/player_configs.h"
#include "player/player_run.h"
#include "player/save/struct_to_fbs.h"
#include "player/save/user_fbs_to_struct.h"
#include "schema/game_play_data_generated.h"

class SaveRun : public PlayerRun {
public:
    // The game clock of the golden saved game's time stamp.
    static constexpr std::int64_t kGoldenTimestamp = 1'700'000'000'000'000'000;

    SaveRun() {
        std::filesystem::copy(std::filesystem::path(VM_SAVE_FIXTURES) / "Configs", DataFolder() / "Configs",
                              std::filesystem::copy_options::recursive);
        Restart();
    }

    void Restart() {
        PlayerRun::Restart();
        FreshPlayer();
    }

    // A new record, as the start-up makes one before the saved game is decoded into it.
    void FreshPlayer() {
        user().levelConfig = PlayerConfigs().GetXpLevelConfig();
        user().userData =
            std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    }

    static std::vector<std::uint8_t> SavedGameFixture(const std::string& name) {
        std::ifstream in(std::filesystem::path(VM_SAVE_FIXTURES) / "saved_games" / (name + ".bin"), std::ios::binary);
        EXPECT_TRUE(in) << name;
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::vector<std::uint8_t> Encode(const UserData& user) {
        const flatbuffers::FlatBufferBuilder fbb = StructToFbs::GetGamePlayDataFBSFromUser(user);
        return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
    }

    // Decodes into a fresh record; the number of entries skipped, or -1 when the bytes do not verify.
    std::int32_t Decode(const std::vector<std::uint8_t>& bytes) {
        FreshPlayer();
        return UserFbsToStruct::GetUserDataFromBytes(data(), bytes).value_or(-1);
    }

    // Has the analytics service answer that it is available, so events reach its file.
    static void ReadyAnalytics() { AnalyticsEventManager::Instance()->Initialize(); }

    // The names of the analytics events logged so far, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        const auto text = platform::ReadTextFile(analytics->Path()).value_or("");
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            names.push_back(nlohmann::json::parse(text.substr(start, end - start)).value("event", ""));
            start = end + 1;
        }
        return names;
    }

    // Sets the game clock `seconds` after the golden time stamp.
    static void ClockAfterGolden(double seconds) {
        ZRTime::SetServerTime(ZRTime::UnixNanoToUtc(kGoldenTimestamp) +
                              std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds)));
    }
};

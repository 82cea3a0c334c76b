// The version check against the server's list and the download of the files it finds out of step.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "config/config_monitor.h"
#include "config/fixture_files.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/sim_run.h"
#include "platform/files.h"
#include "platform/sim/stub_device.h"
#include "schema/get_config_response_generated.h"
#include "schema/user_get_response_generated.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Versions = std::vector<std::pair<ConfigType, std::int32_t>>;

// The shipped fixtures with a run around the store, counting "configs-synced".
class ConfigSync : public testing::Test {
protected:
    // SetHost comes before the first store() call, so that the service finds these folders.
    // Initialize then fills configVersions, the versions that Compare is measured against.
    ConfigSync() {
        engine::Host host;
        host.assetFolder = folders_.shipped();
        host.dataFolder = folders_.persistent();
        host.device = &device_;  // the requests name the platform
        run_.world.SetHost(host);
        store().Initialize();
        synced_ = EventMonitor::Instance()->Listen(events::ConfigsSynced, [this] { ++syncs; });
    }

    ConfigMonitor& store() { return *ConfigMonitor::Instance(); }

    // The versions as the store read them, with some changed.
    Versions Listed(const Versions& changed = {}) {
        // Starts from the versions in the store, so a plain Listed() matches it fully. An entry in
        // changed replaces the one of its type, such as 11 by 21 for the coin shop, or is appended
        // when the store has not read that type, such as BuildingsConfig.
        Versions listed;
        for (const auto& [type, version] : store().configVersions) listed.emplace_back(type, version);
        for (const auto& [type, version] : changed) {
            auto at = std::find_if(listed.begin(), listed.end(), [&](const auto& e) { return e.first == type; });
            if (at == listed.end()) {
                listed.emplace_back(type, version);
            } else {
                at->second = version;
            }
        }
        return listed;
    }

    void Compare(const Versions& listed) {
        flatbuffers::FlatBufferBuilder builder;
        std::vector<flatbuffers::Offset<packets::IntKeyValueFBS>> entries;
        for (const auto& [type, version] : listed) {
            entries.push_back(packets::CreateIntKeyValueFBS(builder, static_cast<std::int32_t>(type), version));
        }
        // FlatBuffers cannot build a vector while a table is open, so the entries and their vector
        // are finished before the answer's builder starts.
        const auto vector = builder.CreateVector(entries);
        packets::UserGetResponseFBSBuilder answer(builder);
        answer.add_ConfigVersions(vector);
        builder.Finish(answer.Finish());
        store().CompareWithLocalConfigVersions(
            *flatbuffers::GetRoot<packets::UserGetResponseFBS>(builder.GetBufferPointer()));
    }

    // Wraps the file in a server response and hands it to the store. The type is passed apart from
    // the bytes, so a test can send a type that was not asked for, or bytes that are no config
    // file.
    void Answer(ConfigType type, const Bytes& file) {
        flatbuffers::FlatBufferBuilder builder;
        const auto bytes = builder.CreateVector(file);
        builder.Finish(packets::CreateGetConfigResponseFBS(builder, static_cast<std::uint16_t>(type), bytes));
        store().UpdateConfig({builder.GetBufferPointer(), builder.GetSize()});
    }

    // Counts lines, so a text that occurs twice in one line counts once.
    int Logged(std::string_view text) const {
        const std::vector<std::string> lines = log_.Lines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    // This is the total since the fixture was built, so a test with several steps has to include
    // the earlier requests in the number it expects.
    int Requests() const { return Logged("SendGetConfig :  "); }

    int syncs = 0;
    ConfigFolders folders_;

private:
    // Members are destroyed from the last to the first: the connection goes before the run, and
    // the run before the device and the folders that its host was given.
    platform::StubDevice device_;
    SimRun run_;
    engine::Connection synced_;
    LogCapture log_;
};

TEST_F(ConfigSync, EqualVersionsAreInStepAtOnce) {
    Compare(Listed());
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(Logged("* * * Configs : Already up-to-date"), 1);
    EXPECT_FALSE(store().IsDownloading());
}

TEST_F(ConfigSync, AnyDifferenceIsAskedForButUnlistedAndUnreadKindsAreNot) {
    // Four kinds here were not read by the store and are skipped although the list has them; the
    // captions were read but are taken off the list. That leaves the coin shop, and 2 against the
    // stored 11 shows that any difference counts, not just a higher number.
    Versions listed = Listed({{ConfigType::CoinShopConfig, 2},  // lower than the copy read
                              {ConfigType::BuildingsConfig, 90},
                              {ConfigType::WalkinTasks, 90},
                              {ConfigType::FixedPositionsConfig, 90},
                              {static_cast<ConfigType>(77), 1}});
    std::erase_if(listed, [](const auto& e) { return e.first == ConfigType::CaptionsConfig; });
    Compare(listed);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Logged("SendGetConfig :  CoinShopConfig"), 1);
    EXPECT_EQ(syncs, 0);
    EXPECT_TRUE(store().IsDownloading());
}

TEST_F(ConfigSync, DownloadsReplaceTheStoredCopiesAndEverythingIsReadAgainOnce) {
    const auto oldCoins = store().GetShopConfig(ShopSection::Coins);
    Compare(Listed({{ConfigType::CoinShopConfig, 21}, {ConfigType::BasicItem, 30}}));
    ASSERT_EQ(Requests(), 2);

    // The basic items' folder does not exist yet in the persistent folder.
    const Bytes basic = FixtureBytes("merge_item_configs", "basic_items");
    Answer(ConfigType::BasicItem, basic);
    // One of two answers is in: its file is stored already, but the reload and the event wait for
    // the other.
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(platform::ReadFile(folders_.Downloaded("ItemConfigs/BasicItemConfig/basic_items_config.bin")), basic);

    const Bytes coins = FixtureBytes("shop_config", "coins_shop_download");
    Answer(ConfigType::CoinShopConfig, coins);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(Logged("* * * updating "), 2);
    EXPECT_EQ(platform::ReadFile(folders_.Downloaded("coins_shop_config.bin")), coins);
    const auto newCoins = store().GetShopConfig(ShopSection::Coins);
    EXPECT_NE(newCoins, oldCoins);
    EXPECT_EQ(newCoins->version, 21);
    EXPECT_EQ(store().configVersions.at(ConfigType::CoinShopConfig), 21);
    EXPECT_EQ(store().configVersions.size(), 16u);  // the reload read every file of the start again

    // The same answer again is for nothing that is awaited.
    Answer(ConfigType::CoinShopConfig, coins);
    EXPECT_EQ(syncs, 1);
}

TEST_F(ConfigSync, ADamagedAnswerKeepsTheStoredCopyAndEndsItsWait) {
    const Bytes stored = FixtureBytes("xp_level_config", "xp_levels");
    // A valid earlier download, so the test can show that a rejected answer does not overwrite it.
    WriteFile(folders_.Downloaded("xp_level_config.bin"), stored);
    Compare(Listed({{ConfigType::XpLevelConfig, 99}, {ConfigType::CaptionsConfig, 99}}));
    ASSERT_EQ(Requests(), 2);

    Answer(ConfigType::XpLevelConfig, FixtureBytes("xp_level_config", "unordered_levels"));  // breaks a rule
    Answer(ConfigType::SellItemConfig, FixtureBytes("sell_item_config", "sell_items"));      // never asked for
    EXPECT_EQ(platform::ReadFile(folders_.Downloaded("xp_level_config.bin")), stored);
    EXPECT_FALSE(std::filesystem::exists(folders_.Downloaded("sell_item_config.bin")));
    EXPECT_EQ(syncs, 0);

    Answer(ConfigType::CaptionsConfig, {1, 2, 3});  // not a file at all
    // The rejected level file had already ended its own wait, so the bad captions end the last
    // one. The sync is reported even though neither file was replaced.
    EXPECT_EQ(syncs, 1);
    EXPECT_FALSE(std::filesystem::exists(folders_.Downloaded("captions_config.bin")));
    EXPECT_EQ(store().GetXpLevelConfig()->version, 7);
}

TEST_F(ConfigSync, OnlyTheRequestsStillAwaitedGoOutAgain) {
    store().ResendPendingRequests();  // before the check nothing is awaited
    EXPECT_EQ(Requests(), 0);
    Compare(Listed({{ConfigType::CoinShopConfig, 21}, {ConfigType::BasicItem, 30}}));
    Answer(ConfigType::BasicItem, FixtureBytes("merge_item_configs", "basic_items"));
    store().ResendPendingRequests();
    // Two requests come from the comparison and one from the resend, for the coin shop; the basic
    // items were answered and are not asked for again.
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(Logged("SendGetConfig :  CoinShopConfig"), 2);
    Answer(ConfigType::CoinShopConfig, FixtureBytes("shop_config", "coins_shop_download"));
    store().ResendPendingRequests();
    // Both answers are in, so this resend adds nothing to the 3.
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(syncs, 1);
}

}  // namespace

// Every configuration file, downloaded truncated or with damaged bytes, either loads or falls back to the shipped
// copy. Run under the sanitizers, this shows that no damaged file is read out of bounds.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "config/config_store.h"
#include "config/fixture_files.h"

namespace {

using Getter = std::function<bool(ConfigStore&)>;  // reads one file; true when a record came back

// Turns a pointer to a ConfigStore member function without arguments into a Getter. Get is
// deduced, so getters with different result types fit in one map.
template <class Get>
Getter Reads(Get get) {
    // The cast is spelled out because types such as std::optional convert to bool only explicitly.
    return [get](ConfigStore& store) { return static_cast<bool>((store.*get)()); };
}

// Built on the first call and shared afterwards. The keys have to equal the relativePath values of
// ConfigFixtures(), since the test finds a getter by that path. The three shop files share one
// getter that takes a section, so they need lambdas instead of Reads.
const std::map<std::string, Getter>& GettersByPath() {
    static const std::map<std::string, Getter> getters = {
        {"common_info_config.bin", Reads(&ConfigStore::GetCommonInfoConfig)},
        {"ItemConfigs/BasicItemConfig/basic_items_config.bin", Reads(&ConfigStore::GetBasicItemsConfig)},
        {"ItemConfigs/ProducerSpawnerConfig/producer_spawners_config.bin",
         Reads(&ConfigStore::GetProducerSpawnerConfig)},
        {"ItemConfigs/ChestConfig/chests_config.bin", Reads(&ConfigStore::GetChestsConfig)},
        {"ItemConfigs/ConsumableConfig/consumables_config.bin", Reads(&ConfigStore::GetConsumableConfig)},
        {"Buildings/buildingsConfig.bin", Reads(&ConfigStore::GetBuildingsConfig)},
        {"sell_item_config.bin", Reads(&ConfigStore::GetSellItemsConfig)},
        {"xp_level_config.bin", Reads(&ConfigStore::GetXpLevelConfig)},
        {"locked_items_positions_config.bin", Reads(&ConfigStore::GetLockedItemsPositionConfig)},
        {"tasks_config.bin", Reads(&ConfigStore::GetTasksConfig)},
        {"aux_tasks_config.bin", Reads(&ConfigStore::GetAuxTasksConfig)},
        {"coins_shop_config.bin", [](ConfigStore& s) { return bool(s.GetShopConfig(ShopSection::Coins)); }},
        {"gems_shop_config.bin", [](ConfigStore& s) { return bool(s.GetShopConfig(ShopSection::Gems)); }},
        {"chests_shop_config.bin", [](ConfigStore& s) { return bool(s.GetShopConfig(ShopSection::Chests)); }},
        {"energy_buy_config.bin", Reads(&ConfigStore::GetEnergyBuyConfig)},
        {"daily_deals_shop_config.bin", Reads(&ConfigStore::GetDailyDealsConfig)},
        {"captions_config.bin", Reads(&ConfigStore::GetCaptionsConfig)},
        {"walk_in_config.bin", Reads(&ConfigStore::GetWalkInTasksConfig)},
        {"fixed_positions_config.bin", Reads(&ConfigStore::GetFixedPositionsConfig)},
    };
    return getters;
}

// A file of 100 bytes is read 400 times: 100 shortened copies, then three altered copies for each
// byte. Some altered copies may still be valid, so the test asks only that a record comes back,
// not which one.
TEST(DamagedDownloadTest, EveryFileLoadsOrFallsBack) {
    ConfigFolders folders;
    LogCapture quiet;
    ConfigStore store(folders.shipped(), folders.persistent());
    // Every read has to look at the bytes just written; a record kept from an earlier read would
    // leave the later cases untested.
    store.forceReadAgain = true;
    // A getter without a fixture shows up here as a difference in size; a fixture without a getter
    // makes at() throw below.
    ASSERT_EQ(GettersByPath().size(), ConfigFixtures().size());

    for (const ConfigFixture& file : ConfigFixtures()) {
        SCOPED_TRACE(file.relativePath);
        const Getter& read = GettersByPath().at(file.relativePath);
        const std::vector<std::uint8_t> good = FixtureBytes(file.schema, file.name);
        // If the read throws, loaded stays false, so the ASSERT_TRUE around the call ends the test
        // as well.
        auto loads = [&](const std::vector<std::uint8_t>& bytes) {
            WriteFile(folders.Downloaded(file.relativePath), bytes);
            bool loaded = false;
            EXPECT_NO_THROW(loaded = read(store));
            return loaded;
        };

        // Starts with an empty file and stops one byte short of the whole one.
        for (std::size_t length = 0; length < good.size(); ++length) {
            ASSERT_TRUE(loads(std::vector<std::uint8_t>(good.begin(), good.begin() + length))) << length;
        }
        for (std::size_t at = 0; at < good.size(); ++at) {
            // The masks change the lowest bit, the highest bit and all bits: 0x05 becomes 0x04,
            // 0x85 and 0xfa. Each case starts from a new copy, so just one byte differs.
            for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xff}}) {
                std::vector<std::uint8_t> damaged = good;
                damaged[at] ^= flip;
                ASSERT_TRUE(loads(damaged)) << at << " ^ " << int(flip);
            }
        }
    }
}

}  // namespace

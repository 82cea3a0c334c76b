/*
 * Checks how the store picks, reads and caches config files, given a folder of shipped copies and
 * a folder of downloads that the tests alter. A getter tries the download first, falls back to the
 * shipped copy, and throws a StartupError when that one cannot be used either. The record is then
 * shared by later calls until a forced read replaces it, so files have to be in place before the
 * first getter. The chosen source shows in the recorded version and in the captured log.
 */
#include "config/config_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/fixture_files.h"
#include "platform/startup_error.h"

namespace {

using testing::HasSubstr;

constexpr std::string_view kLevels = "xp_level_config.bin";
constexpr std::string_view kCoinShop = "coins_shop_config.bin";
constexpr std::string_view kChestShop = "chests_shop_config.bin";

class ConfigStoreTest : public testing::Test {
protected:
    ConfigFolders folders;
    // folders must be declared first, since members are built in this order and the store is given
    // its paths. Building the store does not read the config files yet, so a test can still write
    // or remove some before its first getter.
    ConfigStore store{folders.shipped(), folders.persistent()};
    LogCapture log;
};

TEST_F(ConfigStoreTest, StartReadsEveryStartFileFromTheShippedCopies) {
    store.Initialize();

    // Every file read at start records its version under the type it carries, and the path of its download.
    const std::vector<std::pair<ConfigType, std::int32_t>> expected = {
        {ConfigType::CommonInfoConfig, 20}, {ConfigType::BasicItem, 3},      {ConfigType::Chests, 5},
        {ConfigType::Consumables, 6},       {ConfigType::ProduceSpawner, 4}, {ConfigType::ChestShopConfig, 13},
        {ConfigType::CoinShopConfig, 11},   {ConfigType::GemShopConfig, 12}, {ConfigType::EnergyBuyConfig, 14},
        {ConfigType::DailyDealsConfig, 15}, {ConfigType::TaskConfig, 9},     {ConfigType::AuxTaskConfig, 10},
        {ConfigType::SellItemConfig, 16},   {ConfigType::XpLevelConfig, 7},  {ConfigType::LockedItemPositionConfig, 8},
        {ConfigType::CaptionsConfig, 17},
    };
    // The whole sequence is compared, so an extra, missing or misplaced entry fails. A new start
    // file needs its row at the place where the map's iteration puts it.
    std::vector<std::pair<ConfigType, std::int32_t>> versions(store.configVersions.begin(), store.configVersions.end());
    EXPECT_EQ(versions, expected);
    EXPECT_EQ(store.downloadPaths.at(ConfigType::XpLevelConfig), folders.Downloaded(kLevels).string());
    EXPECT_EQ(store.downloadPaths.at(ConfigType::BasicItem),
              folders.Downloaded("ItemConfigs/BasicItemConfig/basic_items_config.bin").string());
    EXPECT_TRUE(log.Contains("info ConfigName: XpLevelConfig ConfigVersion: 7"));

    // The files of first use stay unread.
    EXPECT_FALSE(store.configVersions.contains(ConfigType::BuildingsConfig));
    EXPECT_FALSE(store.configVersions.contains(ConfigType::WalkinTasks));
    EXPECT_FALSE(store.configVersions.contains(ConfigType::FixedPositionsConfig));
    store.GetBuildingsConfig();
    EXPECT_EQ(store.configVersions.at(ConfigType::BuildingsConfig), 11);
    // A read on first use records the version but writes no line with the name, unlike the reads
    // in Initialize.
    EXPECT_FALSE(log.Contains("ConfigName: BuildingsConfig"));
}

TEST_F(ConfigStoreTest, GettersShareTheirRecordUntilAForcedRead) {
    const auto first = store.GetTasksConfig();
    EXPECT_EQ(store.GetTasksConfig(), first);
    // While this is set a getter reads its file again, so it goes back to false right after one
    // call. The new record has then taken the old one's place in the cache, as the next unforced
    // call shows.
    store.forceReadAgain = true;
    const auto again = store.GetTasksConfig();
    store.forceReadAgain = false;
    EXPECT_NE(again, first);
    EXPECT_EQ(store.GetTasksConfig(), again);
    EXPECT_EQ(first->tasksByBatch.size(), 2u);  // a holder of the former record keeps it
}

TEST_F(ConfigStoreTest, ADownloadedCopyIsPreferred) {
    WriteFile(folders.Downloaded(kCoinShop), FixtureBytes("shop_config", "coins_shop_download"));
    const auto coins = store.GetShopConfig(ShopSection::Coins);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->shopOptions.at(0).order, 8);
    EXPECT_EQ(store.configVersions.at(ConfigType::CoinShopConfig), 21);
    EXPECT_TRUE(log.Contains("warning * * * download available : CoinShopConfig"));
    EXPECT_FALSE(log.Contains("ConfigName: CoinShopConfig"));
}

TEST_F(ConfigStoreTest, AnUnusableDownloadFallsBackToTheShippedCopy) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> chestShop = FixtureBytes("shop_config", "chests_shop");
    // The cases fail for different reasons: three bytes and the cut copy are no valid buffer,
    // while the coin shop is a sound file whose type does not match the path it was put at.
    const std::vector<Case> cases = {
        {"three bytes", {1, 2, 3}},
        {"another file's type", FixtureBytes("shop_config", "coins_shop")},  // the coin shop at the chest shop's path
        {"a truncated copy", std::vector<std::uint8_t>(chestShop.begin(), chestShop.begin() + 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A store that has read the chest shop would answer from its cache, so each case needs a
        // new one.
        ConfigStore fresh(folders.shipped(), folders.persistent());
        WriteFile(folders.Downloaded(kChestShop), c.bytes);
        const auto chests = fresh.GetShopConfig(ShopSection::Chests);
        ASSERT_TRUE(chests);
        EXPECT_EQ(chests->configType, ConfigType::ChestShopConfig);
        EXPECT_EQ(chests->shopOptions.size(), 2u);
        EXPECT_EQ(fresh.configVersions.at(ConfigType::ChestShopConfig), 13);
        EXPECT_TRUE(std::filesystem::exists(folders.Downloaded(kChestShop)));  // nothing is deleted
    }
    EXPECT_TRUE(log.Contains("error * * * Error deserializing config : "));
    EXPECT_TRUE(log.Contains("carries the type CoinShopConfig instead of ChestShopConfig"));
}

TEST_F(ConfigStoreTest, ADownloadThatBreaksARuleOfItsFileFallsBack) {
    // These bytes can be read as a level file; the order of the levels is what rejects them.
    // Version 7 is that of the shipped copy.
    WriteFile(folders.Downloaded(kLevels), FixtureBytes("xp_level_config", "unordered_levels"));
    EXPECT_EQ(store.GetXpLevelConfig()->version, 7);
    EXPECT_TRUE(log.Contains("the level at position 1 is level 2"));

    WriteFile(folders.Downloaded("ItemConfigs/BasicItemConfig/basic_items_config.bin"),
              FixtureBytes("merge_item_configs", "repeated_family"));
    EXPECT_EQ(store.GetBasicItemsConfig()->size(), 2u);
    EXPECT_EQ(store.configVersions.at(ConfigType::BasicItem), 3);
    EXPECT_TRUE(log.Contains("family 27 is listed twice"));
}

TEST_F(ConfigStoreTest, TheShippedCopyCanBeForced) {
    WriteFile(folders.Downloaded(kCoinShop), {1, 2, 3});
    // The shipped copy is read without trying the download, hence no deserializing error, and the
    // download is removed. The fallback above leaves the file in place.
    store.forceReadStreamingAsset = true;
    EXPECT_EQ(store.GetShopConfig(ShopSection::Coins)->version, 11);
    EXPECT_FALSE(std::filesystem::exists(folders.Downloaded(kCoinShop)));
    EXPECT_FALSE(log.Contains("Error deserializing"));
}

TEST_F(ConfigStoreTest, AMissingOrDamagedShippedFileStopsTheStartNamingIt) {
    std::filesystem::remove(folders.Shipped(kLevels));
    // The text of the error matters here, so it is caught by hand, and FAIL ends the test if
    // nothing is thrown.
    try {
        store.GetXpLevelConfig();
        FAIL() << "no error";
    } catch (const platform::StartupError& error) {
        EXPECT_THAT(error.what(), HasSubstr("xp_level_config.bin is missing"));
    }

    WriteFile(folders.Shipped("captions_config.bin"), FixtureBytes("captions_config", "repeated_character"));
    try {
        store.GetCaptionsConfig();
        FAIL() << "no error";
    } catch (const platform::StartupError& error) {
        EXPECT_THAT(error.what(), HasSubstr("captions_config.bin is damaged"));
        EXPECT_THAT(error.what(), HasSubstr("character Mira of caption scene Intro1 is listed twice"));
    }

    // A chain list that fails keeps the empty list it started with.
    std::filesystem::remove(folders.Shipped("ItemConfigs/ChestConfig/chests_config.bin"));
    // The first call throws, and the two after it return the empty list without throwing, so this
    // error is reported once.
    EXPECT_THROW(store.GetChestsConfig(), platform::StartupError);
    ASSERT_TRUE(store.GetChestsConfig());
    EXPECT_TRUE(store.GetChestsConfig()->empty());
}

TEST_F(ConfigStoreTest, AForcedReadOfOneShopSectionDropsTheOthers) {
    const auto chests = store.GetShopConfig(ShopSection::Chests);
    store.GetShopConfig(ShopSection::Coins);
    EXPECT_EQ(store.GetShopConfig(ShopSection::Chests), chests);

    // A forced read of the coins also clears the record of the chests, so they are read again at
    // their next call although the flag is already off.
    store.forceReadAgain = true;
    store.GetShopConfig(ShopSection::Coins);
    store.forceReadAgain = false;
    const auto reread = store.GetShopConfig(ShopSection::Chests);
    EXPECT_NE(reread, chests);
    EXPECT_FALSE(store.GetShopConfig(ShopSection::DailyDeals));
}

TEST_F(ConfigStoreTest, ShopCardOfAPackageIsTheFirstMatch) {
    // The lookup searches records already in memory and reads no file, so the same package is
    // found after GetShopConfig and not before.
    EXPECT_FALSE(store.GetShopCardIDForPkgID(ShopSection::Gems, "gems_small_0.99"));  // not read yet
    store.GetShopConfig(ShopSection::Gems);
    EXPECT_EQ(store.GetShopCardIDForPkgID(ShopSection::Gems, "gems_small_0.99"), 1);
    EXPECT_EQ(store.GetShopCardIDForPkgID(ShopSection::Gems, "gems_large_4.99"), 2);
    EXPECT_FALSE(store.GetShopCardIDForPkgID(ShopSection::Gems, "gems_huge"));
}

TEST_F(ConfigStoreTest, ChainLookupSearchesTheListsInOrder) {
    // Wheat is also a chest chain here; the basic items are searched first.
    WriteFile(folders.Shipped("ItemConfigs/ChestConfig/chests_config.bin"),
              FixtureBytes("merge_item_configs", "chests_with_wheat"));
    // Initialize has not run; the lookup loads the lists itself. That is why the chest file can be
    // swapped before the first call.
    EXPECT_EQ(store.GetBaseConfig(ItemFamily::Wheat)->itemType, ItemType::BasicItem);
    EXPECT_EQ(store.GetBaseConfig(ItemFamily::WheatAutoProducerSpawner)->itemType, ItemType::ProducerSpawner);
    EXPECT_EQ(store.GetBaseConfig(ItemFamily::Coin)->itemType, ItemType::Consumable);

    EXPECT_FALSE(store.GetBaseConfig(ItemFamily::Candy));
    EXPECT_TRUE(log.Contains("error ItemFamily is missing : Candy"));
}

TEST_F(ConfigStoreTest, LevelsCountTheBuildingsEachLevelAdds) {
    const auto before = store.GetBuildingsUnlockStatus();
    EXPECT_TRUE(before->empty());

    store.GetXpLevelConfig();
    // The keys go level, section, building: at(1).at(4).at(2) is building 2 of section 4 at level
    // 1. Before the levels are read the table is empty but not null.
    const auto counts = store.GetBuildingsUnlockStatus();
    ASSERT_EQ(counts->size(), 3u);
    EXPECT_EQ(counts->at(1).at(4).at(2), 3);  // two allowances of one level add up
    EXPECT_EQ(counts->at(1).at(1).at(3), 1);
    EXPECT_TRUE(counts->at(2).empty());       // a level without buildings has an empty entry
    EXPECT_EQ(counts->at(3).at(4).at(2), 1);  // not a running total

    store.GetXpLevelConfig();
    EXPECT_EQ(store.countByBIDBySIDByLevel, counts);  // served from the cache, the table stays
    // A forced read puts a new table in the store instead of keeping the old one, so counts now
    // points at the former table.
    store.forceReadAgain = true;
    store.GetXpLevelConfig();
    EXPECT_NE(store.countByBIDBySIDByLevel, counts);
}

}  // namespace

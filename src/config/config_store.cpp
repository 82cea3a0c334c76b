/*
 * Loads configuration files into shared, read-only records and caches them. A getter goes through
 * Cached or ReadChains, or its own variant for shops and levels, to Read, which picks the
 * downloaded or the shipped copy and hands the bytes to Load for verification, conversion and rule
 * checks. Read also notes the version and the download path, which ConfigMonitor needs for its
 * comparison and its writes. IsSoundFile runs the same Load on bytes that are not stored yet, so a
 * file is judged before storing as it will be when read back.
 */
#include "config/config_store.h"

#include <system_error>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "config/config_invariants.h"
#include "config/fbs_to_struct.h"
#include "platform/files.h"
#include "platform/startup_error.h"
#include "schema/aux_tasks_config_generated.h"
#include "schema/buildings_config_generated.h"
#include "schema/captions_config_generated.h"
#include "schema/common_info_generated.h"
#include "schema/daily_deals_config_generated.h"
#include "schema/energy_buy_config_generated.h"
#include "schema/fixed_positions_config_generated.h"
#include "schema/locked_items_position_config_generated.h"
#include "schema/merge_item_configs_generated.h"
#include "schema/sell_item_config_generated.h"
#include "schema/shop_config_generated.h"
#include "schema/tasks_config_generated.h"
#include "schema/verified_buffer.h"
#include "schema/walk_in_tasks_config_generated.h"
#include "schema/xp_level_config_generated.h"

// When a read writes the "ConfigName: ..." information line.
enum class InfoLine {
    Always,
    Never,
    UnlessFallenBack,     // after a downloaded copy, or a shipped copy read because there was none
    OnlyWithoutDownload,  // after a shipped copy read because there was no downloaded copy
};

struct ConfigFile {
    ConfigType type;  // the type the file must carry
    // Relative to the "Configs" folder, and the same below the shipped and the persistent folder.
    // The view points at a string literal, so it stays valid for the whole run.
    std::string_view relativePath;
    InfoLine infoLine;
};

namespace {

constexpr std::string_view kConfigFolder = "Configs";

// Each descriptor pairs a path with the type the file there must carry. The type also becomes the
// key in configVersions and downloadPaths, so two descriptors must not share one.
constexpr ConfigFile kCommonInfo{ConfigType::CommonInfoConfig, "common_info_config.bin", InfoLine::Always};
constexpr ConfigFile kBasicItems{ConfigType::BasicItem, "ItemConfigs/BasicItemConfig/basic_items_config.bin",
                                 InfoLine::Always};
constexpr ConfigFile kProducerSpawners{
    ConfigType::ProduceSpawner, "ItemConfigs/ProducerSpawnerConfig/producer_spawners_config.bin", InfoLine::Always};
constexpr ConfigFile kChests{ConfigType::Chests, "ItemConfigs/ChestConfig/chests_config.bin", InfoLine::Always};
constexpr ConfigFile kConsumables{ConfigType::Consumables, "ItemConfigs/ConsumableConfig/consumables_config.bin",
                                  InfoLine::Always};
constexpr ConfigFile kBuildings{ConfigType::BuildingsConfig, "Buildings/buildingsConfig.bin", InfoLine::Never};
constexpr ConfigFile kSellItems{ConfigType::SellItemConfig, "sell_item_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kXpLevels{ConfigType::XpLevelConfig, "xp_level_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kLockedItems{ConfigType::LockedItemPositionConfig, "locked_items_positions_config.bin",
                                  InfoLine::UnlessFallenBack};
constexpr ConfigFile kTasks{ConfigType::TaskConfig, "tasks_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kAuxTasks{ConfigType::AuxTaskConfig, "aux_tasks_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kCoinShop{ConfigType::CoinShopConfig, "coins_shop_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kGemShop{ConfigType::GemShopConfig, "gems_shop_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kChestShop{ConfigType::ChestShopConfig, "chests_shop_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kEnergyBuy{ConfigType::EnergyBuyConfig, "energy_buy_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kDailyDeals{ConfigType::DailyDealsConfig, "daily_deals_shop_config.bin",
                                 InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kCaptions{ConfigType::CaptionsConfig, "captions_config.bin", InfoLine::OnlyWithoutDownload};
constexpr ConfigFile kWalkIn{ConfigType::WalkinTasks, "walk_in_config.bin", InfoLine::Always};
constexpr ConfigFile kFixedPositions{ConfigType::FixedPositionsConfig, "fixed_positions_config.bin", InfoLine::Always};

// Gives the descriptor of a shop section, or null for a section without a shop file. Daily deals
// have a table and a getter of their own.
const ConfigFile* ShopFile(ShopSection section) {
    switch (section) {
        case ShopSection::Chests: return &kChestShop;
        case ShopSection::Coins: return &kCoinShop;
        case ShopSection::Gems: return &kGemShop;
        case ShopSection::DailyDeals: break;
    }
    return nullptr;
}

// Keeps the version next to the converted record, because Read still needs it after the buffer it
// came from is gone.
template <class Record>
struct Loaded {
    Record record;
    std::int32_t version;
};

// Verifies one copy of a file, checks the type it carries, converts it and checks the rules of its record.
// Gives the record, or says in `why` what is wrong.
template <class Root, class Record, class Convert>
std::optional<Loaded<Record>> Load(std::vector<std::uint8_t> bytes, ConfigType expected, Convert convert,
                                   std::string& why) {
    // The buffer takes over the bytes and must live as long as root, which refers into it. Nothing
    // of the table is read before this verification has succeeded.
    const auto buffer = VerifiedBuffer<Root>::Open(std::move(bytes));
    if (!buffer) {
        why = "it is not a well-formed configuration file of its kind";
        return std::nullopt;
    }
    const Root& root = buffer->root();
    const auto carried = static_cast<ConfigType>(root.ConfigType());
    // Verification alone cannot tell files apart that share a table. A chests file lying at the
    // path of the basic items is a valid MergeItemConfigsFBS, and only its type, Chests instead of
    // BasicItem, gives it away.
    if (carried != expected) {
        why = fmt::format("it carries the type {} instead of {}", ConfigTypeName(carried), ConfigTypeName(expected));
        return std::nullopt;
    }
    std::optional<Loaded<Record>> loaded;
    // A converter reports bad data by throwing. Turning that into a reason lets Read fall back
    // from a damaged download to the shipped copy instead of ending the start.
    try {
        loaded.emplace(Loaded<Record>{convert(root), root.Version()});
    } catch (const std::exception& error) {
        why = error.what();
        return std::nullopt;
    }
    // Compiled in only for record types that ConfigInvariants::Check accepts, such as
    // XPLevelConfig; for ShopConfig, which has no overload, conversion is the last check. A new
    // overload of Check takes effect here without further changes, both for reading and for
    // IsSoundFile.
    if constexpr (requires { ConfigInvariants::Check(loaded->record); }) {
        const ConfigInvariants::Problems problems = ConfigInvariants::Check(loaded->record);
        if (!problems.empty()) {
            // All broken rules go into one message, so a file with three faults shows them
            // together in the log.
            why = fmt::format("{}", fmt::join(problems, "; "));
            return std::nullopt;
        }
    }
    return loaded;
}

}  // namespace

// Reads no file yet. The building counts start as an empty table rather than null, so
// GetBuildingsUnlockStatus gives a usable pointer even before the level file has been read.
ConfigStore::ConfigStore(std::filesystem::path shippedFolder, std::filesystem::path persistentFolder)
    : countByBIDBySIDByLevel(std::make_shared<const BuildingCountsByLevel>()),
      shippedFolder_(std::move(shippedFolder)),
      persistentFolder_(std::move(persistentFolder)) {}

// Tries the downloaded copy, then the shipped one, and returns a new record without touching any
// cache; caching is left to the callers. The result is never null, since a shipped copy that fails
// ends in an exception.
template <class Root, class Record, class Convert>
std::shared_ptr<const Record> ConfigStore::Read(const ConfigFile& file, Convert convert) {
    const std::filesystem::path downloaded = persistentFolder_ / kConfigFolder / file.relativePath;
    const std::filesystem::path shipped = shippedFolder_ / kConfigFolder / file.relativePath;
    const std::string typeName = ConfigTypeName(file.type);

    // The overloads taking an error code do not throw. A path that cannot be examined counts as
    // absent, and the shipped copy is used.
    std::error_code ignored;
    // Must run before hadDownload is worked out: with the copy deleted, the read counts as one
    // without a download, which also decides whether the information line is written.
    if (forceReadStreamingAsset && std::filesystem::exists(downloaded, ignored)) {
        std::filesystem::remove(downloaded, ignored);
    }

    std::optional<Loaded<Record>> loaded;
    const bool hadDownload = std::filesystem::exists(downloaded, ignored);
    if (hadDownload) {
        // This text survives only when the bytes cannot be read at all; when Load refuses them it
        // puts its own reason in its place.
        std::string why = "it cannot be read";
        if (auto bytes = ReadStreamingAsset(downloaded)) {
            loaded = Load<Root, Record>(std::move(*bytes), file.type, convert, why);
        }
        if (loaded) {
            spdlog::warn("* * * download available : {}", typeName);
        } else {
            spdlog::error("* * * Error deserializing config : {}: {}", downloaded.string(), why);
        }
    }
    // Has to be taken before the shipped copy fills loaded. After a damaged download loaded is
    // empty and this is true; computed further down it would be false in every case.
    const bool fellBack = hadDownload && !loaded;
    // Reached without a usable download. There is no third copy to turn to, so both failures below
    // throw.
    if (!loaded) {
        auto bytes = ReadStreamingAsset(shipped);
        if (!bytes) {
            throw platform::StartupError(fmt::format("The configuration file {} is missing.", shipped.string()));
        }
        std::string why;
        loaded = Load<Root, Record>(std::move(*bytes), file.type, convert, why);
        if (!loaded) {
            throw platform::StartupError(
                fmt::format("The configuration file {} is damaged: {}.", shipped.string(), why));
        }
    }

    // The version of the copy really used is recorded. If a download of version 7 is damaged and
    // the shipped copy is version 5, the entry is 5, and a server listing 7 makes the monitor ask
    // for the file again.
    configVersions[file.type] = loaded->version;
    // Noted even when the shipped copy was read, because UpdateConfig writes a new download to
    // this path.
    downloadPaths[file.type] = downloaded.string();

    // After a damaged download, hadDownload and fellBack are both true, so only Always writes the
    // line. After a good download Always and UnlessFallenBack write it, and with no download
    // OnlyWithoutDownload does so too.
    const bool info = file.infoLine == InfoLine::Always || (file.infoLine == InfoLine::UnlessFallenBack && !fellBack) ||
                      (file.infoLine == InfoLine::OnlyWithoutDownload && !hadDownload);
    if (info) {
        spdlog::info("ConfigName: {} ConfigVersion: {}", typeName, loaded->version);
    }
    return std::make_shared<const Record>(std::move(loaded->record));
}

// Runs Load and drops the record, keeping only whether there was one. The table, record and
// converter named for a kind must match those its getter uses; otherwise a file could be accepted
// here, stored, and then refused by Read.
bool ConfigStore::IsSoundFile(ConfigType type, std::vector<std::uint8_t> bytes, std::string& why) {
    switch (type) {
        // These four kinds share one table and one converter, so the type check inside Load is
        // what keeps them apart.
        case ConfigType::BasicItem:
        case ConfigType::ProduceSpawner:
        case ConfigType::Chests:
        case ConfigType::Consumables:
            return Load<packets::MergeItemConfigsFBS, std::vector<ChainConfig>>(
                       std::move(bytes), type, FbsToStruct::GetMergeItemsConfigFromFBS, why)
                .has_value();
        case ConfigType::BuildingsConfig:
            return Load<packets::BuildingsConfigFBS, BuildingsConfig>(std::move(bytes), type,
                                                                      FbsToStruct::GetBuildingsConfigFromFbs, why)
                .has_value();
        case ConfigType::SellItemConfig:
            return Load<packets::SellItemConfigFBS, SellItemConfig>(std::move(bytes), type,
                                                                    FbsToStruct::GetSellItemConfigFromFbs, why)
                .has_value();
        case ConfigType::XpLevelConfig:
            return Load<packets::XPLevelConfigFBS, XPLevelConfig>(std::move(bytes), type,
                                                                  FbsToStruct::GetXpLevelConfigFromFbs, why)
                .has_value();
        case ConfigType::LockedItemPositionConfig:
            return Load<packets::LockedItemsPositionConfigFBS, LockedItemsPositionConfig>(
                       std::move(bytes), type, FbsToStruct::GetLockedItemsPositionConfigFromFbs, why)
                .has_value();
        case ConfigType::TaskConfig:
            return Load<packets::TasksConfigFBS, TasksConfig>(std::move(bytes), type,
                                                              FbsToStruct::GetTasksConfigFromFbs, why)
                .has_value();
        case ConfigType::AuxTaskConfig:
            return Load<packets::AuxTasksConfigFBS, AuxTasksConfig>(std::move(bytes), type,
                                                                    FbsToStruct::GetAuxTasksConfigFromFbs, why)
                .has_value();
        // The three shop sections likewise share a table and differ in the type they carry.
        case ConfigType::CoinShopConfig:
        case ConfigType::GemShopConfig:
        case ConfigType::ChestShopConfig:
            return Load<packets::ShopConfigFBS, ShopConfig>(std::move(bytes), type, FbsToStruct::GetShopConfigFromFbs,
                                                            why)
                .has_value();
        case ConfigType::EnergyBuyConfig:
            return Load<packets::EnergyBuyConfigFBS, EnergyBuyConfig>(std::move(bytes), type,
                                                                      FbsToStruct::GetEnergyBuyConfigFromFbs, why)
                .has_value();
        case ConfigType::DailyDealsConfig:
            return Load<packets::DailyDealsConfigFBS, DailyDealsConfig>(std::move(bytes), type,
                                                                        FbsToStruct::GetDailyDealsConfigFromFbs, why)
                .has_value();
        case ConfigType::CaptionsConfig:
            return Load<packets::CaptionsConfigFBS, CaptionsConfig>(std::move(bytes), type,
                                                                    FbsToStruct::GetCaptionsConfigFromFbs, why)
                .has_value();
        case ConfigType::WalkinTasks:
            return Load<packets::WalkInTasksConfigFBS, WalkInTasksConfig>(std::move(bytes), type,
                                                                          FbsToStruct::GetWalkInTasksConfigFromFbs, why)
                .has_value();
        case ConfigType::FixedPositionsConfig:
            return Load<packets::FixedPositionsConfigFBS, FixedPositionsConfig>(
                       std::move(bytes), type, FbsToStruct::GetFixedPositionsConfigFromFbs, why)
                .has_value();
        case ConfigType::CommonInfoConfig:
            return Load<packets::CommonInfoFBS, CommonInfoConfig>(std::move(bytes), type,
                                                                  FbsToStruct::GetCommonInfoConfigFromFbs, why)
                .has_value();
        // Kinds without a descriptor above. Naming them instead of using a default lets the
        // compiler warn when a new kind is not handled.
        case ConfigType::None:
        case ConfigType::ShopPackages: break;
    }
    // A type cast from a number outside the enumeration ends up here as well.
    why = fmt::format("no configuration file is of the kind {}", ConfigTypeName(type));
    return false;
}

// Despite its name it serves both folders: Read calls it for the downloaded copy and for the
// shipped one.
std::optional<std::vector<std::uint8_t>> ConfigStore::ReadStreamingAsset(const std::filesystem::path& filePath) {
    return platform::ReadFile(filePath);
}

// Called for the effect on the caches, configVersions and downloadPaths; the returned records are
// dropped. The first shipped file that fails throws, and the files after it are not read. With
// forceReadAgain set, the same calls replace the records read earlier.
void ConfigStore::Initialize() {
    GetCommonInfoConfig();
    GetBasicItemsConfig();
    GetChestsConfig();
    GetConsumableConfig();
    GetProducerSpawnerConfig();
    // In a forced read each of these three calls empties the section cache first, so afterwards
    // only Gems, the last one, is held. Chests and Coins are read again when next requested.
    GetShopConfig(ShopSection::Chests);
    GetShopConfig(ShopSection::Coins);
    GetShopConfig(ShopSection::Gems);
    GetEnergyBuyConfig();
    GetDailyDealsConfig();
    GetTasksConfig();
    GetAuxTasksConfig();
    GetSellItemsConfig();
    GetXpLevelConfig();
    GetLockedItemsPositionConfig();
    GetCaptionsConfig();
}

// Returns the cached record, or reads the file when there is none or a read is forced. The cache
// is assigned only after Read has returned, so an exception leaves the former record in place.
template <class Root, class Record, class Convert>
std::shared_ptr<const Record> ConfigStore::Cached(std::shared_ptr<const Record>& cache, const ConfigFile& file,
                                                  Convert convert) {
    if (!cache || forceReadAgain) {
        cache = Read<Root, Record>(file, convert);
    }
    return cache;
}

// Does for the chain lists what Cached does for the other records, but empties the cache before
// reading. After an exception the next unforced call therefore returns the empty list without
// another attempt.
ConfigStore::ChainList ConfigStore::ReadChains(ChainList& cache, const ConfigFile& file) {
    if (cache && !forceReadAgain) {
        return cache;
    }
    // A failed read leaves the empty list behind.
    cache = std::make_shared<const std::vector<ChainConfig>>();
    cache = Read<packets::MergeItemConfigsFBS, std::vector<ChainConfig>>(file, FbsToStruct::GetMergeItemsConfigFromFBS);
    return cache;
}

ConfigStore::ChainList ConfigStore::GetBasicItemsConfig() {
    return ReadChains(cachedBasicItemsConfig_, kBasicItems);
}
ConfigStore::ChainList ConfigStore::GetChestsConfig() {
    return ReadChains(cachedChestsConfig_, kChests);
}
ConfigStore::ChainList ConfigStore::GetConsumableConfig() {
    return ReadChains(cachedConsumableConfig_, kConsumables);
}
ConfigStore::ChainList ConfigStore::GetProducerSpawnerConfig() {
    return ReadChains(cachedProducerSpawnersConfig_, kProducerSpawners);
}

std::shared_ptr<const CommonInfoConfig> ConfigStore::GetCommonInfoConfig() {
    // Only the table type is named; the record type is deduced from the cache member, so a
    // converter for another record would not compile.
    return Cached<packets::CommonInfoFBS>(cachedCommonInfoConfig_, kCommonInfo,
                                          FbsToStruct::GetCommonInfoConfigFromFbs);
}

std::shared_ptr<const EnergyBuyConfig> ConfigStore::GetEnergyBuyConfig() {
    return Cached<packets::EnergyBuyConfigFBS>(cachedEnergyBuyConfig_, kEnergyBuy,
                                               FbsToStruct::GetEnergyBuyConfigFromFbs);
}

std::shared_ptr<const DailyDealsConfig> ConfigStore::GetDailyDealsConfig() {
    return Cached<packets::DailyDealsConfigFBS>(cachedDailyDealsConfig_, kDailyDeals,
                                                FbsToStruct::GetDailyDealsConfigFromFbs);
}

std::shared_ptr<const TasksConfig> ConfigStore::GetTasksConfig() {
    return Cached<packets::TasksConfigFBS>(cachedTasksConfig_, kTasks, FbsToStruct::GetTasksConfigFromFbs);
}

std::shared_ptr<const AuxTasksConfig> ConfigStore::GetAuxTasksConfig() {
    return Cached<packets::AuxTasksConfigFBS>(cachedAuxTasksConfig_, kAuxTasks, FbsToStruct::GetAuxTasksConfigFromFbs);
}

std::shared_ptr<const SellItemConfig> ConfigStore::GetSellItemsConfig() {
    return Cached<packets::SellItemConfigFBS>(cachedSellItemsConfig_, kSellItems,
                                              FbsToStruct::GetSellItemConfigFromFbs);
}

std::shared_ptr<const LockedItemsPositionConfig> ConfigStore::GetLockedItemsPositionConfig() {
    return Cached<packets::LockedItemsPositionConfigFBS>(cachedLockedItemsPositionConfig_, kLockedItems,
                                                         FbsToStruct::GetLockedItemsPositionConfigFromFbs);
}

std::shared_ptr<const CaptionsConfig> ConfigStore::GetCaptionsConfig() {
    return Cached<packets::CaptionsConfigFBS>(cachedCaptionsConfig_, kCaptions, FbsToStruct::GetCaptionsConfigFromFbs);
}

// Initialize does not call this getter, so the file is first opened here. A missing or damaged
// shipped copy therefore throws at the first use and not at the start.
std::shared_ptr<const BuildingsConfig> ConfigStore::GetBuildingsConfig() {
    return Cached<packets::BuildingsConfigFBS>(cachedBuildingsConfig_, kBuildings,
                                               FbsToStruct::GetBuildingsConfigFromFbs);
}

std::shared_ptr<const WalkInTasksConfig> ConfigStore::GetWalkInTasksConfig() {
    return Cached<packets::WalkInTasksConfigFBS>(cachedWalkInTasksConfig_, kWalkIn,
                                                 FbsToStruct::GetWalkInTasksConfigFromFbs);
}

std::shared_ptr<const FixedPositionsConfig> ConfigStore::GetFixedPositionsConfig() {
    return Cached<packets::FixedPositionsConfigFBS>(cachedFixedPositionsConfig_, kFixedPositions,
                                                    FbsToStruct::GetFixedPositionsConfigFromFbs);
}

// Does not go through Cached, because it has to know whether the file was really read: the
// building counts are derived from the levels and must be rebuilt with them.
std::shared_ptr<const XPLevelConfig> ConfigStore::GetXpLevelConfig() {
    if (cachedXpLevelConfig_ && !forceReadAgain) {
        return cachedXpLevelConfig_;
    }
    cachedXpLevelConfig_ =
        Read<packets::XPLevelConfigFBS, XPLevelConfig>(kXpLevels, FbsToStruct::GetXpLevelConfigFromFbs);

    // Filled aside and swapped in when complete. Whoever holds the former table keeps it
    // unchanged.
    auto counts = std::make_shared<BuildingCountsByLevel>();
    for (const XpAndLevel& level : cachedXpLevelConfig_->levels) {
        // Creates the entry even for a level that unlocks nothing, so each level of the file can
        // be found in the table.
        auto& bySection = (*counts)[level.level];
        for (const SectionAndBuilding& allowance : level.unlockedBuildings) {
            // Adds up rows for the same building: two rows for section 2, building 7 with counts 1
            // and 2 give 3. The sum covers this level alone and is not carried over from lower
            // levels.
            bySection[allowance.sectionID][allowance.buildingID] += allowance.count;
        }
    }
    countByBIDBySIDByLevel = std::move(counts);
    return cachedXpLevelConfig_;
}

// Caches by section in an optional map, which stays unset until the first request.
std::shared_ptr<const ShopConfig> ConfigStore::GetShopConfig(ShopSection section) {
    if (!cachedShopConfigs_ || forceReadAgain) {
        // A forced read of one section drops the others; they are read again at their next request.
        cachedShopConfigs_.emplace();
    } else if (const auto found = cachedShopConfigs_->find(section); found != cachedShopConfigs_->end()) {
        return found->second;
    }
    const ConfigFile* file = ShopFile(section);
    // Nothing is stored for a section without a file, so the map holds no null records and
    // GetShopCardIDForPkgID can follow its pointers unchecked.
    if (file == nullptr) {
        return nullptr;
    }
    // If this throws, the section has no entry, and the next request tries the file again.
    auto record = Read<packets::ShopConfigFBS, ShopConfig>(*file, FbsToStruct::GetShopConfigFromFbs);
    (*cachedShopConfigs_)[section] = record;
    return record;
}

std::shared_ptr<const ChainConfig> ConfigStore::GetBaseConfig(ItemFamily family) {
    // Pairs each cache with the getter that fills it. The order is the search order, so it decides
    // which chain wins if a family stands in two files.
    const std::pair<ChainList*, ChainList (ConfigStore::*)()> lists[] = {
        {&cachedBasicItemsConfig_, &ConfigStore::GetBasicItemsConfig},
        {&cachedProducerSpawnersConfig_, &ConfigStore::GetProducerSpawnerConfig},
        {&cachedConsumableConfig_, &ConfigStore::GetConsumableConfig},
        {&cachedChestsConfig_, &ConfigStore::GetChestsConfig},
    };
    for (const auto& [cache, getter] : lists) {
        // A filled cache is used directly, so a lookup does not read files again even while
        // forceReadAgain is set. Lists are loaded one by one: a family found in the basic items
        // leaves the others unread.
        const ChainList list = *cache ? *cache : (this->*getter)();
        for (const ChainConfig& chain : *list) {
            if (chain.family == family) {
                // Points at the chain but shares ownership of the whole list. The chain thus stays
                // valid for its holder after a forced read has replaced the cached list.
                return std::shared_ptr<const ChainConfig>(list, &chain);
            }
        }
    }
    spdlog::error("ItemFamily is missing : {}", ItemFamilyName(family));
    return nullptr;
}

// Being const, it looks only at what is cached and never reads a file; the section must have been
// requested through GetShopConfig before.
std::optional<std::int32_t> ConfigStore::GetShopCardIDForPkgID(ShopSection section, std::string_view pkgID) const {
    if (!cachedShopConfigs_) {
        return std::nullopt;
    }
    const auto found = cachedShopConfigs_->find(section);
    if (found == cachedShopConfigs_->end()) {
        return std::nullopt;
    }
    for (const ShopOption& option : found->second->shopOptions) {
        // Options without a product id are passed over. The first match wins, and its order value
        // serves as the card id.
        if (option.productID && *option.productID == pkgID) {
            return option.order;
        }
    }
    return std::nullopt;
}

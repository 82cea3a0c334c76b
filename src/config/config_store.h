#pragma once
// The configuration store: reads each configuration file once into its record, caches the record and hands it
// out. A copy downloaded into the persistent data folder is preferred to the copy shipped with the game; a
// downloaded copy that does not verify, does not convert, carries another file's type or breaks a rule of its
// file is logged and the shipped copy is read instead. A shipped copy that is missing or fails the same checks
// throws platform::StartupError naming the file: the game cannot start without it. The store records the version and
// the download path of every file read, by type.
//
// Records are shared and never change: a getter returns the same record until a forced read replaces it, and a
// holder of a former record keeps it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/buildings_config.h"
#include "config/captions_config.h"
#include "config/config_type.h"
#include "config/economy_config.h"
#include "config/item_family.h"
#include "config/locked_items_position_config.h"
#include "config/merge_chain_config.h"
#include "config/shop_section.h"
#include "config/tasks_config.h"
#include "config/xp_level_config.h"

struct ConfigFile;

class ConfigStore {
public:
    using ChainList = std::shared_ptr<const std::vector<ChainConfig>>;

    // Both folders hold the files under "Configs" at the same relative paths.
    ConfigStore(std::filesystem::path shippedFolder, std::filesystem::path persistentFolder);

    // Reads every file that the start needs: common info, basic items, chests, consumables, producer spawners,
    // the shop sections Chests, Coins and Gems, energy purchase, daily deals, tasks, aux tasks, sell items,
    // XP levels, locked-item positions, captions. Buildings, walk-in characters and fixed positions are read on
    // first use.
    void Initialize();

    std::shared_ptr<const CommonInfoConfig> GetCommonInfoConfig();
    ChainList GetBasicItemsConfig();
    ChainList GetChestsConfig();
    ChainList GetConsumableConfig();
    ChainList GetProducerSpawnerConfig();
    // Only Chests, Coins and Gems have files; any other section gives none.
    std::shared_ptr<const ShopConfig> GetShopConfig(ShopSection section);
    std::shared_ptr<const EnergyBuyConfig> GetEnergyBuyConfig();
    std::shared_ptr<const DailyDealsConfig> GetDailyDealsConfig();
    std::shared_ptr<const TasksConfig> GetTasksConfig();
    std::shared_ptr<const AuxTasksConfig> GetAuxTasksConfig();
    std::shared_ptr<const SellItemConfig> GetSellItemsConfig();
    // Also rebuilds countByBIDBySIDByLevel whenever it reads the file.
    std::shared_ptr<const XPLevelConfig> GetXpLevelConfig();
    std::shared_ptr<const LockedItemsPositionConfig> GetLockedItemsPositionConfig();
    std::shared_ptr<const CaptionsConfig> GetCaptionsConfig();
    std::shared_ptr<const BuildingsConfig> GetBuildingsConfig();
    std::shared_ptr<const WalkInTasksConfig> GetWalkInTasksConfig();
    std::shared_ptr<const FixedPositionsConfig> GetFixedPositionsConfig();

    // The chain of a family, searched in the basic items, the producer spawners, the consumables and the chests,
    // in that order, first match; a list not yet read is read first. Logs and gives none for an unknown family.
    std::shared_ptr<const ChainConfig> GetBaseConfig(ItemFamily family);
    std::shared_ptr<const BuildingCountsByLevel> GetBuildingsUnlockStatus() const { return countByBIDBySIDByLevel; }
    // The card id of the first option of a cached section whose product id is `pkgID`; none when the section
    // has not been read or has no such option.
    std::optional<std::int32_t> GetShopCardIDForPkgID(ShopSection section, std::string_view pkgID) const;

    // The bytes of a shipped file; none when it is missing or cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadStreamingAsset(const std::filesystem::path& filePath);

    // Whether `bytes` make a sound configuration file of kind `type`: it verifies as that kind's table, carries
    // that kind, converts and keeps the rules of its record; the checks a downloaded copy must pass to be read.
    // Says in `why` what is wrong.
    static bool IsSoundFile(ConfigType type, std::vector<std::uint8_t> bytes, std::string& why);

    // The version of each file read, by the type it carries; during a version check, the types still to download.
    tsl::ordered_map<ConfigType, std::int32_t> configVersions;
    // The full path of the downloaded copy of each file read, whether or not that copy exists.
    tsl::ordered_map<ConfigType, std::string> downloadPaths;
    // While set, every getter reads its file again.
    bool forceReadAgain = false;
    // While set, every read first deletes the downloaded copy, so that the shipped copy is read.
    bool forceReadStreamingAsset = false;
    // Level -> section id -> building id -> buildings of that kind the level adds; made with the level file.
    std::shared_ptr<const BuildingCountsByLevel> countByBIDBySIDByLevel;

private:
    template <class Root, class Record, class Convert>
    std::shared_ptr<const Record> Read(const ConfigFile& file, Convert convert);
    template <class Root, class Record, class Convert>
    std::shared_ptr<const Record> Cached(std::shared_ptr<const Record>& cache, const ConfigFile& file, Convert convert);
    ChainList ReadChains(ChainList& cache, const ConfigFile& file);

    std::filesystem::path shippedFolder_;
    std::filesystem::path persistentFolder_;

    ChainList cachedProducerSpawnersConfig_;
    ChainList cachedBasicItemsConfig_;
    ChainList cachedChestsConfig_;
    ChainList cachedConsumableConfig_;
    std::shared_ptr<const TasksConfig> cachedTasksConfig_;
    std::shared_ptr<const AuxTasksConfig> cachedAuxTasksConfig_;
    std::shared_ptr<const SellItemConfig> cachedSellItemsConfig_;
    std::shared_ptr<const XPLevelConfig> cachedXpLevelConfig_;
    std::shared_ptr<const CaptionsConfig> cachedCaptionsConfig_;
    std::optional<tsl::ordered_map<ShopSection, std::shared_ptr<const ShopConfig>>> cachedShopConfigs_;
    std::shared_ptr<const DailyDealsConfig> cachedDailyDealsConfig_;
    std::shared_ptr<const BuildingsConfig> cachedBuildingsConfig_;
    std::shared_ptr<const WalkInTasksConfig> cachedWalkInTasksConfig_;
    std::shared_ptr<const FixedPositionsConfig> cachedFixedPositionsConfig_;
    std::shared_ptr<const LockedItemsPositionConfig> cachedLockedItemsPositionConfig_;
    std::shared_ptr<const EnergyBuyConfig> cachedEnergyBuyConfig_;
    std::shared_ptr<const CommonInfoConfig> cachedCommonInfoConfig_;
};

// A configuration file downloaded into the data folder, read by the store as the game reads it: verified,
// converted, checked against the rules of its kind, and replaced by the shipped copy when any of that fails.
// Whatever the file holds, the getter gives a record and records a version.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "config/config_store.h"
#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "platform/files.h"

namespace fuzzing {

namespace {

namespace fs = std::filesystem;

constexpr int kConfigTypeCount = static_cast<int>(ConfigType::CommonInfoConfig) + 1;

std::shared_ptr<const void> ReadKind(ConfigStore& store, ConfigType type) {
    switch (type) {
        case ConfigType::BasicItem: return store.GetBasicItemsConfig();
        case ConfigType::ProduceSpawner: return store.GetProducerSpawnerConfig();
        case ConfigType::Chests: return store.GetChestsConfig();
        case ConfigType::Consumables: return store.GetConsumableConfig();
        case ConfigType::BuildingsConfig: return store.GetBuildingsConfig();
        case ConfigType::SellItemConfig: return store.GetSellItemsConfig();
        case ConfigType::XpLevelConfig: return store.GetXpLevelConfig();
        case ConfigType::LockedItemPositionConfig: return store.GetLockedItemsPositionConfig();
        case ConfigType::TaskConfig: return store.GetTasksConfig();
        case ConfigType::AuxTaskConfig: return store.GetAuxTasksConfig();
        case ConfigType::CoinShopConfig: return store.GetShopConfig(ShopSection::Coins);
        case ConfigType::GemShopConfig: return store.GetShopConfig(ShopSection::Gems);
        case ConfigType::ChestShopConfig: return store.GetShopConfig(ShopSection::Chests);
        case ConfigType::EnergyBuyConfig: return store.GetEnergyBuyConfig();
        case ConfigType::DailyDealsConfig: return store.GetDailyDealsConfig();
        case ConfigType::CaptionsConfig: return store.GetCaptionsConfig();
        case ConfigType::WalkinTasks: return store.GetWalkInTasksConfig();
        case ConfigType::FixedPositionsConfig: return store.GetFixedPositionsConfig();
        case ConfigType::CommonInfoConfig: return store.GetCommonInfoConfig();
        case ConfigType::None:
        case ConfigType::ShopPackages: break;
    }
    return nullptr;
}

// A data folder of this process, in memory where the system offers one.
fs::path MakeDataFolder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "vellamoor-fuzz-XXXXXX").string();
    Expect(::mkdtemp(pattern.data()) != nullptr, "a data folder can be made");
    return pattern;
}

struct Folders {
    fs::path shipped = platform::FindAssetFolder();
    fs::path data = MakeDataFolder();
    // Where the store looks for the downloaded copy of each kind, as it records them after reading the shipped
    // copies.
    std::map<ConfigType, fs::path> downloads;

    Folders() {
        ConfigStore store(shipped, data);
        for (int number = 0; number < kConfigTypeCount; ++number) ReadKind(store, static_cast<ConfigType>(number));
        for (const auto& [type, path] : store.downloadPaths) downloads[type] = path;
    }
    ~Folders() {
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

}  // namespace

void ConfigurationFile(Input input) {
    if (input.empty()) return;
    Folders& folders = TheFolders();
    const auto type = static_cast<ConfigType>(input[0] % kConfigTypeCount);
    const auto download = folders.downloads.find(type);
    if (download == folders.downloads.end()) return;  // a number without a file

    std::error_code ignored;
    fs::create_directories(download->second.parent_path(), ignored);
    {
        std::ofstream file(download->second, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(input.data() + 1), static_cast<std::streamsize>(input.size() - 1));
        Expect(file.good(), "the downloaded copy can be written");
    }

    ConfigStore store(folders.shipped, folders.data);
    Expect(ReadKind(store, type) != nullptr, "a read gives a record, of the download or of the shipped copy");
    Expect(store.configVersions.contains(type), "a read records the version of its kind");
    fs::remove(download->second, ignored);
}

}  // namespace fuzzing

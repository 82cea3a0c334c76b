/*
 * Starts the game in a harness on an emptied folder, fills the live player state through the
 * game's own monitors, and lets the game write the save itself. The configuration supplies the
 * content: the chains give the item ids, the task batches the orders, and the building and
 * position tables the town. The player record is made first, then filled, then saved, and the
 * harness goes to the background last.
 */
#include "late_game_save.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/harness.h"
#include "board/board_map.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/save/local_data_manager.h"
#include "core/time/zr_time.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace bench {
namespace {

constexpr std::int64_t kRichWallet = 60000;

// Family 3 at level 2 gives "3-2", the form used both for the unlocked items and for the items
// laid on the board.
std::string ItemId(ItemFamily family, std::int32_t level) {
    return std::to_string(static_cast<std::int32_t>(family)) + "-" + std::to_string(level);
}

// The plain merge items of every chain but its top level, two by two: neighbours on the board make a pair.
std::vector<std::string> PairedItems(ConfigStore& configs) {
    std::vector<std::string> each;
    const auto chains = configs.GetBasicItemsConfig();
    if (!chains) return each;
    std::int32_t top = 0;
    for (const ChainConfig& chain : *chains) top = std::max(top, static_cast<std::int32_t>(chain.items.size()));
    // Levels run in the outer loop, so the low levels of all chains come before the higher ones:
    // chain 1 with three levels and chain 2 with two give 1-1, 2-1, 1-2.
    for (std::int32_t level = 1; level < top; ++level)
        for (const ChainConfig& chain : *chains)
            if (level < static_cast<std::int32_t>(chain.items.size())) each.push_back(ItemId(chain.family, level));
    return each;
}

void OpenTheWholeTown(UserData& user, ConfigStore& configs) {
    const auto kinds = configs.GetBuildingsConfig();
    const auto places = configs.GetFixedPositionsConfig();
    if (!kinds || !places) return;
    for (const auto& [section, byKind] : places->posByTypeBySec) {
        const auto s = kinds->sections.find(section);
        if (s == kinds->sections.end()) continue;
        for (const auto& [kind, cells] : byKind) {
            const auto k = s->second.buildingTypes.find(kind);
            if (k == s->second.buildingTypes.end()) continue;
            const BuildingType& type = k->second;
            for (const Cell& cell : cells) {
                // A cell already on record, perhaps covered by a building laid earlier in this
                // loop, keeps what it has.
                if (user.landData.contains(cell)) continue;
                auto record = TileMonitor::Instance()->GetBuildingData(true, cell, section, kind, {});
                // Each tile of the footprint gets the same record: a 2 by 3 building at (4, 5)
                // fills x 4 to 5 and y 5 to 7, six keys in all.
                for (int i = 0; i < type.tilesX; ++i)
                    for (int j = 0; j < type.tilesY; ++j) user.landData[cell + Cell{i, j, 0}] = record;
            }
        }
    }
}

}  // namespace

int WriteLateGameSave(const LateGameSave& save) {
    // Cleared before the harness is given the same folder, so that nothing of an earlier save is
    // there when the game starts.
    std::filesystem::remove_all(save.dataFolder);
    app::HarnessOptions options;
    options.dataFolder = save.dataFolder;
    options.assetFolder = save.assetFolder;
    options.screen = save.screen;
    app::Harness game(options);
    ZRTime::SetServerTime(ZRTime::UnixNanoToUtc(game.Clock().UtcNanos()));
    ConfigMonitor& configs = *ConfigMonitor::Instance();
    UserMonitor& users = *UserMonitor::Instance();
    users.levelConfig = configs.GetXpLevelConfig();
    users.userData = std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());
    UserData& user = *users.userData;

    user.coins = kRichWallet;
    user.gems = kRichWallet;
    user.energy = UserData::Shared().defaultMaxEnergy;
    user.refillTimer = 0.0f;
    // One point short of the last level's end, capped at the largest storable value: a last maxXp
    // of 5000 gives 4999.
    if (users.levelConfig && !users.levelConfig->levels.empty())
        user.xp = std::min(UserData::kMaxStoredValue, users.levelConfig->levels.back().maxXp - 1);
    user.truckUnlocked = true;

    const BoardMap* map = BoardMap::Shipped();
    if (!map) return -1;
    for (const MapArea& area : map->areas) user.unlockedAreas.insert(area.area);
    user.areasReadyToUnlock.clear();
    for (const auto* list : {configs.GetBasicItemsConfig().get(), configs.GetChestsConfig().get(),
                             configs.GetConsumableConfig().get(), configs.GetProducerSpawnerConfig().get()})
        if (list)
            for (const ChainConfig& chain : *list)
                for (const ItemConfig& item : chain.items) user.unlockedItems.insert(ItemId(chain.family, item.order));

    // Every batch done but the last, whose orders stand open: each decoration is repaired.
    user.activeTasks.clear();
    user.completedTasks.clear();
    if (const auto tasks = configs.GetTasksConfig(); tasks && !tasks->tasksByBatch.empty()) {
        const auto& batches = tasks->tasksByBatch;
        for (std::size_t b = 0; b < batches.size(); ++b)
            for (std::size_t t = 0; t < batches[b].tasks.size(); ++t) {
                // Task ids count from one, while the loops count from zero. With three batches,
                // the tasks of batches 1 and 2 are completed and those of batch 3 are active.
                const TaskID id{static_cast<std::int32_t>(b + 1), static_cast<std::int32_t>(t + 1)};
                (b + 1 < batches.size() ? user.completedTasks : user.activeTasks).push_back(id);
            }
    }
    OpenTheWholeTown(user, configs);

    const std::vector<std::string> items = PairedItems(configs);
    const std::vector<Cell> cells = map->BoardCells();
    // A request beyond the board is cut to its size: 400 items on 63 cells become 63.
    const int count = save.boardItems < 0 ? static_cast<int>(cells.size())
                                          : std::min(save.boardItems, static_cast<int>(cells.size()));
    // Halving the index gives two cells in a row the same id: cells 0 and 1 take the first, 2 and
    // 3 the second. The remainder starts the list again when the board has more pairs than ids.
    for (int i = 0; i < count && !items.empty(); ++i)
        TileMonitor::Instance()->GetItemData(cells[static_cast<std::size_t>(i)],
                                             items[static_cast<std::size_t>(i / 2) % items.size()]);

    ZRPlayerPrefs::SetBool("opening_story_shown", true);
    if (!LocalDataManager::Instance()->WriteGamePlayData()) return -1;
    game.Background(0.0);  // the preferences are written as the game leaves
    return count;
}

}  // namespace bench

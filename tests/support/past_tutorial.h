#pragma once
// A player whose tutorial lies behind them, for fixtures that test something else at a level where a step of the
// tutorial would otherwise come in the way.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

// Lays out, before the scene opens: the opening story seen, the first producer and the first milk made, and each
// building that an install step leads to, up to `upToLevel` (0: the level reached), standing built where the store
// puts it. No step of the tutorial is then due.
inline void PastTheTutorial(std::int32_t upToLevel = 0) {
    UserData& user = *UserMonitor::Instance()->userData;
    ZRPlayerPrefs::SetBool("opening_story_shown", true);
    user.unlockedItems.insert("54-1");
    user.unlockedItems.insert("36-1");
    ConfigMonitor& configs = *ConfigMonitor::Instance();
    const auto kinds = configs.GetBuildingsConfig();
    const auto positions = configs.GetFixedPositionsConfig();
    const auto& levels = UserMonitor::Instance()->levelConfig->levels;
    const std::int32_t reached = upToLevel > 0 ? upToLevel : UserMonitor::Instance()->GetCurrentLevel();
    // The cow shed, the bakery, the house and the school.
    static constexpr std::pair<std::int32_t, std::int32_t> kStepBuildings[] = {{4, 10}, {4, 1}, {1, 1}, {2, 1}};
    for (std::int32_t level = 1; level <= reached && level <= static_cast<std::int32_t>(levels.size()); ++level)
        for (const auto& kind : levels[static_cast<size_t>(level - 1)].unlockedBuildings) {
            const std::pair<std::int32_t, std::int32_t> k{kind.sectionID, kind.buildingID};
            if (std::find(std::begin(kStepBuildings), std::end(kStepBuildings), k) == std::end(kStepBuildings))
                continue;
            if (ItemManager::Instance()->GetBuildingCount(k.first, k.second) > 0) continue;
            const Cell cell = positions->posByTypeBySec.at(k.first).at(k.second).front();
            const BuildingType& type = kinds->sections.at(k.first).buildingTypes.at(k.second);
            auto record = TileMonitor::Instance()->GetBuildingData(true, cell, k.first, k.second, {});
            for (int i = 0; i < type.tilesX; ++i)
                for (int j = 0; j < type.tilesY; ++j) user.landData[cell + Cell{i, j, 0}] = record;
        }
}

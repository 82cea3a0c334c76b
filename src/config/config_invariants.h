#pragma once
// The rules that configuration data must keep beyond its format, because the game's readers rely on them. Each
// check returns the rules a record breaks, in words, and nothing when it is sound. The store refuses a downloaded
// file that breaks a rule of its own; the rules across files serve the checks of the shipped data.
#include <string>
#include <vector>

#include "config/buildings_config.h"
#include "config/captions_config.h"
#include "config/economy_config.h"
#include "config/locked_items_position_config.h"
#include "config/merge_chain_config.h"
#include "config/tasks_config.h"
#include "config/xp_level_config.h"

class ConfigInvariants {
public:
    using Problems = std::vector<std::string>;

    // Each level at the index of its order; each family once in the file.
    static Problems Check(const std::vector<ChainConfig>& chains);
    // Levels 1, 2, 3 ... in order; the XP bound rising from level to level.
    static Problems Check(const XPLevelConfig& levels);
    // Area i at position i; enough cells of the lock levels that an area's items draw on; cells with z = 0.
    static Problems Check(const LockedItemsPositionConfig& locked);
    // No empty batch; orders 1, 2, 3 ... within a batch, below 1000.
    static Problems Check(const TasksConfig& tasks);
    // Reward rows for easy and medium orders; item levels for both, counted from 1.
    static Problems Check(const AuxTasksConfig& aux);
    // At least one price.
    static Problems Check(const EnergyBuyConfig& energy);
    // A price for every item level up to the highest one offered.
    static Problems Check(const DailyDealsConfig& deals);
    // Characters at places 0, 1, 2 ... in order; every line spoken by one of them; every scene the game opens.
    static Problems Check(const CaptionsConfig& captions);

    // Each family in one chain file only; the producers that chains name exist among the producer chains.
    static Problems CheckChains(const std::vector<ChainConfig>& basicItems,
                                const std::vector<ChainConfig>& producerSpawners,
                                const std::vector<ChainConfig>& chests, const std::vector<ChainConfig>& consumables);
    // A sell price for every level of every basic chain.
    static Problems CheckSellPrices(const SellItemConfig& sell, const std::vector<ChainConfig>& basicItems);
    // A cell for every building that the levels allow: by kind outside the houses, one shared run for the houses.
    static Problems CheckBuildingPositions(const BuildingsConfig& buildings, const FixedPositionsConfig& positions,
                                           const XPLevelConfig& levels);

    // The scenes under which the game opens captions.
    static const std::vector<std::string>& CaptionScenes();
};

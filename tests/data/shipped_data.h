#pragma once
// The game data as the build ships it: every configuration file read through the configuration store, and the
// map, cut-scene and locale table as JSON. Loaded once for all the data tests, with the lookups they share.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "config/buildings_config.h"
#include "config/captions_config.h"
#include "config/economy_config.h"
#include "config/locked_items_position_config.h"
#include "config/merge_chain_config.h"
#include "config/tasks_config.h"
#include "config/xp_level_config.h"

// An item id taken apart: "27-2" is family 27, level 2.
struct ItemId {
    std::int32_t family = 0;
    std::int32_t level = 0;

    static std::optional<ItemId> Parse(const std::string& id);
    std::string Text() const;
    auto operator<=>(const ItemId&) const = default;
};

// One (section id, building id) pair.
using BuildingKind = std::pair<std::int32_t, std::int32_t>;

class ShippedData {
public:
    // The one copy, read from the built assets on first use.
    static const ShippedData& Get();

    std::vector<ChainConfig> basicItems, producers, chests, consumables;
    XPLevelConfig levels;
    TasksConfig tasks;
    AuxTasksConfig auxTasks;
    WalkInTasksConfig walkIns;
    LockedItemsPositionConfig locked;
    BuildingsConfig buildings;
    FixedPositionsConfig positions;
    ShopConfig chestShop, coinShop, gemShop;
    DailyDealsConfig dailyDeals;
    EnergyBuyConfig energyBuy;
    SellItemConfig sellPrices;
    CommonInfoConfig commonInfo;
    CaptionsConfig captions;
    nlohmann::json map, cutscene, locale;

    // The chain of a family in any of the four chain files; none when no file has it.
    const ChainConfig* Chain(std::int32_t family) const;
    std::int32_t ChainLength(std::int32_t family) const;
    // The level record of an item id; none when the id names no level of a real chain.
    const ItemConfig* Item(const std::string& id) const;
    const BuildingType* Building(BuildingKind kind) const;

    // The first level that allows a building of the kind; none when no level does.
    std::optional<std::int32_t> FirstLevelAllowing(BuildingKind kind) const;
    // How many buildings of the kind the levels up to `level` allow in all.
    std::int32_t Capacity(BuildingKind kind, std::int32_t level) const;
    // The level for an XP total, as the player state counts it: the first whose bound lies above it, else 1.
    std::int32_t LevelForXp(std::int32_t xp) const;
    // The XP and coins that an order of the given difficulty pays.
    std::pair<std::int32_t, std::int32_t> Rewards(std::int32_t difficulty) const;

    // The least XP total with which order `position` (from 1) of batch `batch` (from 1) can show: the player has
    // passed the level of the batch before, and has done every order handed out before this one but the dearest
    // few that the other places of the order list may still hold.
    std::int32_t LeastXpWhenShown(std::size_t batch, std::size_t position) const;
    // The lowest level at which that order can show.
    std::int32_t LeastLevelWhenShown(std::size_t batch, std::size_t position) const;
    // Coins that orders and level rewards (coin items included) have paid when the player first reaches `level`,
    // doing each order as the engine hands it out and repeating a batch while the level has not passed it.
    std::int32_t CoinsOnReaching(std::int32_t level) const;
    // The value of a consumable item id; 0 for anything else.
    std::int32_t ConsumableValue(const std::string& id) const;

    // The lowest level at which the player can have items of a family: its producer's factory is allowed, or it
    // is the Tool Workshop that every town starts with, or it comes from merging a chain that can be had.
    std::optional<std::int32_t> LevelToHave(std::int32_t family) const;
    // The chain whose top merge turns into this producer, when it is one of those; 0 otherwise.
    std::int32_t ChainTurningInto(std::int32_t producer) const;
    // Every (section, building) whose building makes level 1 of the producer family, crops included.
    std::vector<BuildingKind> BuildingsMaking(std::int32_t producer) const;

    // The cells of a map area, and of the town land.
    std::set<std::pair<int, int>> AreaCells(std::size_t area) const;
    std::set<std::pair<int, int>> LandCells() const;
    // The world position of a cell's bottom corner on the map's grid.
    glm::vec2 CellToWorld(int x, int y) const;
    // The cell whose diamond holds a world point.
    std::pair<int, int> WorldToCell(glm::vec2 world) const;

    // The locale row of a key; none when the table has none.
    const nlohmann::json* LocaleRow(const std::string& key) const;

private:
    ShippedData();
};

// The section ids of the buildings file.
namespace section {
constexpr std::int32_t kHouses = 1;
constexpr std::int32_t kCommunities = 2;
constexpr std::int32_t kFarming = 3;
constexpr std::int32_t kFactories = 4;
constexpr std::int32_t kAnimals = 5;
}  // namespace section

constexpr std::int32_t kCoinFamily = 1;

// The factory that every town starts with.
constexpr BuildingKind kToolWorkshop{section::kFactories, 5};

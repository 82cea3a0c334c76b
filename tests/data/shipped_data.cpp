/*
 * Loads the shipped configuration once into a shared object and answers questions about it, from
 * simple lookups to the least XP, level or coins a player has at some point. The constructor takes
 * most tables through ConfigStore and reads the map, cut-scene and locale JSON itself; after that
 * the data is only read. Lookups return pointers into the object, so those from Get() stay usable
 * while it lives. Item goes through ItemId::Parse and Chain, and the progress estimates go through
 * Rewards and LevelForXp. Those estimates index the level table directly, so row 0 must be level 1
 * and the rows must rise without gaps.
 */
#include "shipped_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "config/config_store.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// The last two arguments make bad JSON throw and let the files contain comments. A missing file
// throws with its path.
nlohmann::json ReadJson(const fs::path& path) {
    const std::optional<std::string> text = platform::ReadTextFile(path);
    if (!text) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return nlohmann::json::parse(*text, nullptr, true, true);
}

// An empty folder for the downloaded copies, so that the store reads the shipped ones.
fs::path EmptyDownloadFolder() {
    // The process id keeps test programs running side by side out of each other's folder. Clearing
    // it first removes what an earlier process with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / fmt::format("vm_data_test_{}", ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}  // namespace

// Splits at the first dash, so "12-3" becomes family 12, level 3. Only the form is checked here;
// whether the family and level exist is for Item to decide.
std::optional<ItemId> ItemId::Parse(const std::string& id) {
    const std::size_t dash = id.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == id.size()) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        ItemId parsed{std::stoi(id.substr(0, dash), &used), 0};
        // stoi stops quietly at the first character it cannot use: "1x-2" reads 1 from one
        // character while the dash is at 2, so the id is refused.
        if (used != dash) {
            return std::nullopt;
        }
        const std::string level = id.substr(dash + 1);
        parsed.level = std::stoi(level, &used);
        if (used != level.size()) {
            return std::nullopt;
        }
        return parsed;
    } catch (const std::exception&) {
        // stoi throws both for text without digits and for a number too large for int; either
        // makes the id invalid.
        return std::nullopt;
    }
}

std::string ItemId::Text() const {
    return fmt::format("{}-{}", family, level);
}

const ShippedData& ShippedData::Get() {
    // Built on the first call and shared from then on. If the constructor throws, the object stays
    // unbuilt and the next call tries again.
    static const ShippedData data;
    return data;
}

ShippedData::ShippedData() {
    const fs::path assets = platform::FindAssetFolder();
    const fs::path downloads = EmptyDownloadFolder();
    ConfigStore store(assets, downloads);
    // The tables are copied into members because the store lives only as long as this constructor.
    basicItems = *store.GetBasicItemsConfig();
    producers = *store.GetProducerSpawnerConfig();
    chests = *store.GetChestsConfig();
    consumables = *store.GetConsumableConfig();
    levels = *store.GetXpLevelConfig();
    tasks = *store.GetTasksConfig();
    auxTasks = *store.GetAuxTasksConfig();
    walkIns = *store.GetWalkInTasksConfig();
    locked = *store.GetLockedItemsPositionConfig();
    buildings = *store.GetBuildingsConfig();
    positions = *store.GetFixedPositionsConfig();
    chestShop = *store.GetShopConfig(ShopSection::Chests);
    coinShop = *store.GetShopConfig(ShopSection::Coins);
    gemShop = *store.GetShopConfig(ShopSection::Gems);
    dailyDeals = *store.GetDailyDealsConfig();
    energyBuy = *store.GetEnergyBuyConfig();
    sellPrices = *store.GetSellItemsConfig();
    commonInfo = *store.GetCommonInfoConfig();
    captions = *store.GetCaptionsConfig();
    // Removed only after the last table has been taken from the store, which was given this
    // folder.
    fs::remove_all(downloads);

    map = ReadJson(assets / "Config/map.json");
    cutscene = ReadJson(assets / "Config/cutscene.json");
    locale = ReadJson(assets / "Config/locale.json");
}

const ChainConfig* ShippedData::Chain(std::int32_t family) const {
    // The first match wins in this order, so a family number is expected to occur in one table
    // only. An unknown number gives null, which callers use as the test for existence.
    for (const auto* file : {&basicItems, &producers, &consumables, &chests}) {
        for (const ChainConfig& chain : *file) {
            if (static_cast<std::int32_t>(chain.family) == family) {
                return &chain;
            }
        }
    }
    return nullptr;
}

std::int32_t ShippedData::ChainLength(std::int32_t family) const {
    const ChainConfig* chain = Chain(family);
    return chain == nullptr ? 0 : static_cast<std::int32_t>(chain->items.size());
}

const ItemConfig* ShippedData::Item(const std::string& id) const {
    const std::optional<ItemId> parsed = ItemId::Parse(id);
    if (!parsed) {
        return nullptr;
    }
    const ChainConfig* chain = Chain(parsed->family);
    if (chain == nullptr || parsed->level < 1 || parsed->level > static_cast<std::int32_t>(chain->items.size())) {
        return nullptr;
    }
    // Levels count from 1 and the vector from 0, so "3-1" is the first item of family 3.
    return &chain->items[parsed->level - 1];
}

const BuildingType* ShippedData::Building(BuildingKind kind) const {
    const auto found = buildings.sections.find(kind.first);
    if (found == buildings.sections.end()) {
        return nullptr;
    }
    const auto type = found->second.buildingTypes.find(kind.second);
    return type == found->second.buildingTypes.end() ? nullptr : &type->second;
}

std::optional<std::int32_t> ShippedData::FirstLevelAllowing(BuildingKind kind) const {
    for (const XpAndLevel& level : levels.levels) {
        for (const SectionAndBuilding& allowed : level.unlockedBuildings) {
            // A row with a count of 0 does not unlock the building, so the search goes on to a
            // later level.
            if (allowed.sectionID == kind.first && allowed.buildingID == kind.second && allowed.count > 0) {
                return level.level;
            }
        }
    }
    return std::nullopt;
}

// The counts are additions per level, not totals: 2 at level 1 and 1 more at level 3 give 2 at
// level 2 and 3 from level 3 on. Stopping at the first higher level relies on the rows being in
// rising order.
std::int32_t ShippedData::Capacity(BuildingKind kind, std::int32_t level) const {
    std::int32_t total = 0;
    for (const XpAndLevel& entry : levels.levels) {
        if (entry.level > level) {
            break;
        }
        for (const SectionAndBuilding& allowed : entry.unlockedBuildings) {
            if (allowed.sectionID == kind.first && allowed.buildingID == kind.second) {
                total += allowed.count;
            }
        }
    }
    return total;
}

std::int32_t ShippedData::LevelForXp(std::int32_t xp) const {
    for (const XpAndLevel& level : levels.levels) {
        // maxXp is the first value outside the level. With bounds of 10 and 30 for levels 1 and 2,
        // 9 XP is level 1 and 10 XP is already level 2.
        if (level.maxXp > xp) {
            return level.level;
        }
    }
    return 1;  // past the last bound the player state reads level 1
}

std::pair<std::int32_t, std::int32_t> ShippedData::Rewards(std::int32_t difficulty) const {
    for (const RewardsByTaskDifficulty& row : tasks.rewardsByTaskDifficulty) {
        if (row.taskDifficulty == difficulty) {
            return {row.xp, row.coins};
        }
    }
    // A difficulty without a row earns nothing, so sums over orders need no special case.
    return {0, 0};
}

// Both batch and position count from 1. The first order of the first batch has nothing before it
// and gives 0.
std::int32_t ShippedData::LeastXpWhenShown(std::size_t batch, std::size_t position) const {
    // Every order handed out before this one: the earlier batches whole, since the engine moves on only once a
    // batch runs out, and the earlier orders of this batch. A place in the order list is free when this one comes,
    // so all of them are done but as many as the list's other places hold; the least XP leaves the dearest open.
    std::vector<std::int32_t> before;
    // Writing b + 1 < batch avoids subtracting from an unsigned number, which would wrap round at
    // 0. Batch 3 takes indexes 0 and 1.
    for (std::size_t b = 0; b + 1 < batch; ++b) {
        for (const TaskInfoData& task : tasks.tasksByBatch[b].tasks) {
            before.push_back(Rewards(task.taskDifficulty).first);
        }
    }
    for (std::size_t p = 0; p + 1 < position; ++p) {
        before.push_back(Rewards(tasks.tasksByBatch[batch - 1].tasks[p].taskDifficulty).first);
    }
    std::sort(before.begin(), before.end());
    // The limit less one is raised to 0 before the cast, since a negative number would become a
    // huge size. The result is also held to the number of earlier orders.
    const std::size_t open = std::min(before.size(), static_cast<std::size_t>(std::max(0, tasks.taskBarTaskLimit - 1)));
    std::int32_t xp = 0;
    // Sorted upwards, the unfinished orders are the last ones. Rewards of 5, 5, 10 and 20 with a
    // limit of 3 leave two open, so the sum is 5 + 5 = 10.
    for (std::size_t i = 0; i + open < before.size(); ++i) {
        xp += before[i];
    }
    if (batch >= 2) {
        // For batch 3 this is the bound of level 2, in row 1: the smallest XP that LevelForXp no
        // longer counts as level 2.
        xp = std::max(xp, levels.levels[batch - 2].maxXp);  // the batch opens once the level has passed the last one
    }
    return xp;
}

std::int32_t ShippedData::LeastLevelWhenShown(std::size_t batch, std::size_t position) const {
    // The batch number is a floor, which also matters when the XP is past the last bound and
    // LevelForXp falls back to 1.
    return std::max(static_cast<std::int32_t>(batch), LevelForXp(LeastXpWhenShown(batch, position)));
}

std::int32_t ShippedData::ConsumableValue(const std::string& id) const {
    const ItemConfig* item = Item(id);
    return item != nullptr && item->consumable ? item->consumable->value : 0;
}

// Plays the batches in order, finishing every order and adding its coins, its coin items and the
// coin items given at each new level, until the wanted level is reached. If the batches run out
// first, the coins so far are returned.
std::int32_t ShippedData::CoinsOnReaching(std::int32_t level) const {
    std::int32_t xp = 0;
    std::int32_t coins = 0;
    std::int32_t reached = 1;
    auto coinItems = [this](const std::vector<std::string>& ids) {
        std::int32_t sum = 0;
        for (const std::string& id : ids) {
            // Item is asked first because a non-null answer proves that the id parses, so the
            // optional from Parse holds a value. Rewards of other families are left out.
            if (Item(id) != nullptr && ItemId::Parse(id)->family == kCoinFamily) {
                sum += ConsumableValue(id);
            }
        }
        return sum;
    };
    for (std::size_t b = 0; b < tasks.tasksByBatch.size(); ++b) {
        do {
            for (const TaskInfoData& task : tasks.tasksByBatch[b].tasks) {
                const auto [taskXp, taskCoins] = Rewards(task.taskDifficulty);
                xp += taskXp;
                coins += taskCoins + coinItems(task.rewardItems);
                // One large order may pass several levels, and each one pays out. Going from 2 to
                // 4 adds rows 2 and 3, which are levels 3 and 4.
                for (const std::int32_t now = LevelForXp(xp); reached < now;) {
                    ++reached;
                    coins += coinItems(levels.levels[reached - 1].chests);
                }
                // Checked after the whole order is counted, so the total includes the reward of
                // the order that brings the level and the chests of that level.
                if (reached >= level) {
                    return coins;
                }
            }
        } while (LevelForXp(xp) <= static_cast<std::int32_t>(b + 1));
    }
    return coins;
}

std::int32_t ShippedData::ChainTurningInto(std::int32_t producer) const {
    for (const ChainConfig& chain : basicItems) {
        if (static_cast<std::int32_t>(chain.childSpawner) == producer) {
            return static_cast<std::int32_t>(chain.family);
        }
    }
    // Stands for no such chain; LevelToHave tests for it before going on.
    return 0;
}

std::vector<BuildingKind> ShippedData::BuildingsMaking(std::int32_t producer) const {
    std::vector<BuildingKind> found;
    for (const auto& [sectionID, sectionRecord] : buildings.sections) {
        for (const auto& [buildingID, type] : sectionRecord.buildingTypes) {
            std::int32_t made = static_cast<std::int32_t>(type.cropOutputFamily);
            // A factory's output replaces the crop family. Only the family part of the output id
            // counts, so "7-2" means the building makes family 7.
            if (type.factoryConfig && type.factoryConfig->outputItem) {
                const std::optional<ItemId> output = ItemId::Parse(*type.factoryConfig->outputItem);
                made = output ? output->family : 0;
            }
            // 0 means the building makes nothing, so asking for producer 0 finds no buildings
            // rather than all the idle ones.
            if (made == producer && made != 0) {
                found.emplace_back(sectionID, buildingID);
            }
        }
    }
    return found;
}

// A basic item is available as soon as the producer that drops it, so the question passes to its
// parent. A producer takes the earliest of its buildings and the chain that merges into it. No
// visited chains are recorded, so the parent and child links in the data must not form a circle.
std::optional<std::int32_t> ShippedData::LevelToHave(std::int32_t family) const {
    const ChainConfig* chain = Chain(family);
    if (chain == nullptr) {
        return std::nullopt;
    }
    if (chain->itemType == ItemType::BasicItem) {
        return LevelToHave(static_cast<std::int32_t>(chain->parentSpawner));
    }
    if (chain->itemType != ItemType::ProducerSpawner) {
        return std::nullopt;
    }
    std::optional<std::int32_t> best;
    auto consider = [&best](std::optional<std::int32_t> level) {
        // A route without a level is ignored, so it cannot displace one that has a level.
        if (level && (!best || *level < *best)) {
            best = level;
        }
    };
    for (const BuildingKind& kind : BuildingsMaking(family)) {
        // The tool workshop counts as there from level 1, whatever the level table says about it.
        consider(kind == kToolWorkshop ? std::optional<std::int32_t>(1) : FirstLevelAllowing(kind));
    }
    if (const std::int32_t parentChain = ChainTurningInto(family); parentChain != 0) {
        consider(LevelToHave(parentChain));
    }
    return best;
}

std::set<std::pair<int, int>> ShippedData::AreaCells(std::size_t area) const {
    std::set<std::pair<int, int>> cells;
    // A rectangle is first x, first y, last x, last y, with both ends included: [2, 3, 4, 3] gives
    // (2,3), (3,3) and (4,3). Cells in overlapping rectangles are kept once. An area index past
    // the end throws.
    for (const auto& rect : map.at("areas").at(area).at("cells")) {
        for (int y = rect[1]; y <= rect[3].get<int>(); ++y) {
            for (int x = rect[0]; x <= rect[2].get<int>(); ++x) {
                cells.emplace(x, y);
            }
        }
    }
    return cells;
}

std::set<std::pair<int, int>> ShippedData::LandCells() const {
    std::set<std::pair<int, int>> cells;
    for (const auto& rect : map.at("land")) {
        for (int y = rect[1]; y <= rect[3].get<int>(); ++y) {
            for (int x = rect[0]; x <= rect[2].get<int>(); ++x) {
                cells.emplace(x, y);
            }
        }
    }
    return cells;
}

// The grid is a diamond one: x and y each move half a cell across and half a cell along. With
// origin 0,0 and cells of 2 by 1, cell (3,1) lies at (2,2), the point where the cell begins, not
// its middle.
glm::vec2 ShippedData::CellToWorld(int x, int y) const {
    const auto& grid = map.at("grid");
    const float width = grid.at("cellSize")[0];
    const float height = grid.at("cellSize")[1];
    return {grid.at("origin")[0].get<float>() + (x - y) * width * 0.5f,
            grid.at("origin")[1].get<float>() + (x + y) * height * 0.5f};
}

// Undoes CellToWorld: u is x - y and v is x + y. For the point (2,2) with cells of 2 by 1, u is 2
// and v is 4, which gives (3,1) again.
std::pair<int, int> ShippedData::WorldToCell(glm::vec2 world) const {
    const auto& grid = map.at("grid");
    const float u = (world.x - grid.at("origin")[0].get<float>()) / (grid.at("cellSize")[0].get<float>() * 0.5f);
    const float v = (world.y - grid.at("origin")[1].get<float>()) / (grid.at("cellSize")[1].get<float>() * 0.5f);
    // floor rounds downwards on both sides of the origin, while a bare cast would turn -0.5 into 0
    // and put points of cell -1 into cell 0.
    return {static_cast<int>(std::floor((v + u) * 0.5f)), static_cast<int>(std::floor((v - u) * 0.5f))};
}

// The first row with the key wins, and null means the key has no row. The pointer leads into
// locale, so it lasts no longer than this object.
const nlohmann::json* ShippedData::LocaleRow(const std::string& key) const {
    for (const auto& row : locale.at("localeTags")) {
        if (row.at("key") == key) {
            return &row;
        }
    }
    return nullptr;
}

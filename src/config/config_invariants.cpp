/*
 * Tests configuration tables against the rules that tie their entries together and describes each
 * breach found in a line of text. The Check overloads look at one table by itself, while
 * CheckChains, CheckSellPrices and CheckBuildingPositions compare several tables with each other.
 * Problems are collected rather than thrown, so one run can list several, and an empty result
 * means that the check found nothing. The tables are only read and the one thing kept between
 * calls is a constant list of scene names, so the checks can run in any order.
 */
#include "config/config_invariants.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "config/buildings_section_enum.h"
#include "config/lock_level.h"

namespace {

constexpr std::int32_t kFirstRepeatTaskID = 1000;  // task ids from here on mark repeated orders

std::string FamilyText(ItemFamily family) {
    return fmt::format("{}", static_cast<std::int32_t>(family));
}

}  // namespace

// Family repeats are caught within this one list; CheckChains does the same across all four chain
// lists.
ConfigInvariants::Problems ConfigInvariants::Check(const std::vector<ChainConfig>& chains) {
    Problems problems;
    std::set<ItemFamily> seen;
    for (const ChainConfig& chain : chains) {
        if (!seen.insert(chain.family).second) {
            problems.push_back(fmt::format("family {} is listed twice", FamilyText(chain.family)));
        }
        // An item's order must equal its position counted from 1. Each item is compared with its
        // own position and not with its neighbour, so orders 1, 3, 3 give one problem: position 2
        // has order 3, while position 3 is right.
        for (std::size_t i = 0; i < chain.items.size(); ++i) {
            if (chain.items[i].order != static_cast<std::int32_t>(i + 1)) {
                problems.push_back(fmt::format("family {}: the level at position {} has order {}",
                                               FamilyText(chain.family), i + 1, chain.items[i].order));
            }
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::Check(const XPLevelConfig& levels) {
    Problems problems;
    for (std::size_t i = 0; i < levels.levels.size(); ++i) {
        const XpAndLevel& level = levels.levels[i];
        if (level.level != static_cast<std::int32_t>(i + 1)) {
            problems.push_back(fmt::format("the level at position {} is level {}", i + 1, level.level));
        }
        // Bounds must rise strictly: after 100 a second 100 is reported just as 90 would be. The
        // first level has nothing before it, and the i > 0 test also keeps the index from running
        // below zero.
        if (i > 0 && level.maxXp <= levels.levels[i - 1].maxXp) {
            problems.push_back(fmt::format("the XP bound of level {} does not rise above the one before", i + 1));
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::Check(const LockedItemsPositionConfig& locked) {
    Problems problems;
    for (std::size_t a = 0; a < locked.positionsByArea.size(); ++a) {
        const LockedItemConfig& area = locked.positionsByArea[a];
        if (area.order != static_cast<std::int32_t>(a + 1)) {
            problems.push_back(fmt::format("the area at position {} has order {}", a, area.order));
        }
        // Locked items draw on the first cell list of lock level 1, every other item on the first of level 2.
        std::map<std::int32_t, std::int32_t> needed;
        // Kinds that draw on the same list add up before the comparison. With three items of one
        // locked kind and two of another, the list needs five cells, though four would be enough
        // for either kind alone.
        for (const LockedItemDataConfig& kind : area.lockedItems) {
            const auto list = kind.lockLevel == LockLevel::Locked ? LockLevel::Locked : LockLevel::Box;
            needed[static_cast<std::int32_t>(list)] += kind.count;
        }
        for (const auto& [lockLevel, count] : needed) {
            // A kind with count 0 still creates an entry here, but it places nothing and so needs
            // no cell list.
            if (count == 0) {
                continue;
            }
            // Only the first group of the wanted lock level counts, so cells in a later group with
            // the same level do not make up a shortage. A null pointer after the loop means that
            // the area has no such group.
            const PositionsByLockLevel* cells = nullptr;
            for (const PositionsByLockLevel& group : area.positionsByLockLevel) {
                if (group.lockLevel == lockLevel) {
                    cells = &group;
                    break;
                }
            }
            if (cells == nullptr) {
                problems.push_back(fmt::format("area {} has no cells of lock level {}", a, lockLevel));
            } else if (static_cast<std::int32_t>(cells->positions.size()) < count) {
                problems.push_back(fmt::format("area {} places {} items of lock level {} on {} cells", a, count,
                                               lockLevel, cells->positions.size()));
            }
        }
        // This pass covers every group of the area, including those that no item draws on.
        for (const PositionsByLockLevel& group : area.positionsByLockLevel) {
            for (const Vector3IntValue& cell : group.positions) {
                if (cell.z != 0) {
                    problems.push_back(fmt::format("area {} has the cell ({}, {}, {}) off the board plane", a, cell.x,
                                                   cell.y, cell.z));
                }
            }
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::Check(const TasksConfig& tasks) {
    Problems problems;
    for (std::size_t b = 0; b < tasks.tasksByBatch.size(); ++b) {
        const TaskBatch& batch = tasks.tasksByBatch[b];
        if (batch.tasks.empty()) {
            problems.push_back(fmt::format("batch {} has no orders", b + 1));
        }
        for (std::size_t p = 0; p < batch.tasks.size(); ++p) {
            const std::int32_t order = batch.tasks[p].order;
            // Orders in a batch are numbered 1, 2, 3 and so on, and must stay below the first
            // repeat id. A batch can therefore hold 999 orders: one at position 1000 is reported
            // even if its number is 1000.
            if (order != static_cast<std::int32_t>(p + 1) || order >= kFirstRepeatTaskID) {
                problems.push_back(
                    fmt::format("batch {}: the order at position {} has number {}", b + 1, p + 1, order));
            }
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::Check(const AuxTasksConfig& aux) {
    constexpr std::size_t kRewardRows = 2;  // easy, then medium
    Problems problems;
    if (aux.rewardsByTaskDifficulty.size() < kRewardRows) {
        problems.push_back(
            fmt::format("the generated orders have {} reward rows, not 2", aux.rewardsByTaskDifficulty.size()));
    }
    // Appends straight to the problems of the enclosing check. An empty list gives one problem and
    // skips the loop; otherwise each level below 1 gives its own, since item levels count from 1.
    auto levels = [&problems](const std::vector<std::int32_t>& list, const char* kind) {
        if (list.empty()) {
            problems.push_back(fmt::format("{} generated orders have no item levels", kind));
        }
        for (std::int32_t level : list) {
            if (level < 1) {
                problems.push_back(fmt::format("{} generated orders ask for item level {}", kind, level));
            }
        }
    };
    levels(aux.easyTaskItemLevels, "easy");
    levels(aux.mediumTaskItemLevels, "medium");
    return problems;
}

// Only the presence of a price is tested, not the amounts.
ConfigInvariants::Problems ConfigInvariants::Check(const EnergyBuyConfig& energy) {
    if (energy.costByPurchaseCount.empty()) {
        return {"the energy purchase has no price"};
    }
    return {};
}

ConfigInvariants::Problems ConfigInvariants::Check(const DailyDealsConfig& deals) {
    Problems problems;
    // Each level from 1 up to the maximum needs a price under its own key. With a maximum of 3 and
    // prices for 1 and 3, level 2 is reported. Prices above the maximum are ignored, and a maximum
    // of 0 asks for none.
    for (std::int32_t level = 1; level <= deals.itemsMaxLevel; ++level) {
        bool priced = false;
        for (const IntKeyValue& price : deals.itemCostByLevel) {
            priced = priced || price.key == level;
        }
        if (!priced) {
            problems.push_back(fmt::format("daily deals of item level {} have no price", level));
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::Check(const CaptionsConfig& captions) {
    Problems problems;
    for (const auto& [name, scene] : captions.scenes) {
        std::int32_t place = 0;
        // Places count from 0 in the order in which the map enumerates, so this relies on the map
        // keeping insertion order. The count goes on after a mismatch: places 0, 2, 2 give a
        // single problem, for the second character.
        for (const auto& [character, position] : scene.nameAndPositions) {
            if (position != place) {
                problems.push_back(
                    fmt::format("scene {}: character {} is at place {}, not {}", name, character, position, place));
            }
            ++place;
        }
        for (const CaptionInfo& line : scene.captions) {
            // A line without a speaker and a line whose speaker is not among the scene's
            // characters are both reported. The missing name is tested first because the lookup
            // dereferences it.
            if (!line.charName || !scene.nameAndPositions.contains(*line.charName)) {
                problems.push_back(fmt::format("scene {}: a line is spoken by {}, who is not in the scene", name,
                                               line.charName.value_or("nobody")));
            }
        }
    }
    // Scenes beyond the required ones are allowed; the names must match the keys exactly.
    for (const std::string& name : CaptionScenes()) {
        if (!captions.scenes.contains(name)) {
            problems.push_back(fmt::format("there is no caption scene {}", name));
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::CheckChains(const std::vector<ChainConfig>& basicItems,
                                                         const std::vector<ChainConfig>& producerSpawners,
                                                         const std::vector<ChainConfig>& chests,
                                                         const std::vector<ChainConfig>& consumables) {
    Problems problems;
    std::set<ItemFamily> seen;
    std::set<ItemFamily> producers;
    // All producer families are gathered before any chain is examined, because basic items come
    // first in the loop below and a producer chain may name another that stands later in its list.
    for (const ChainConfig& chain : producerSpawners) {
        producers.insert(chain.family);
    }
    // The set of seen families is shared by the four lists, so a family may occur once in all of
    // them together.
    for (const auto* file : {&basicItems, &producerSpawners, &chests, &consumables}) {
        for (const ChainConfig& chain : *file) {
            if (!seen.insert(chain.family).second) {
                problems.push_back(fmt::format("family {} is listed in more than one place", FamilyText(chain.family)));
            }
            // None means that the chain has no such producer. Parent and child are tested
            // separately, so a chain can give two problems.
            for (ItemFamily producer : {chain.parentSpawner, chain.childSpawner}) {
                if (producer != ItemFamily::None && !producers.contains(producer)) {
                    problems.push_back(fmt::format("family {} names producer {}, which is not a producer chain",
                                                   FamilyText(chain.family), FamilyText(producer)));
                }
            }
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::CheckSellPrices(const SellItemConfig& sell,
                                                             const std::vector<ChainConfig>& basicItems) {
    Problems problems;
    for (const ChainConfig& chain : basicItems) {
        // Prices are shared by all chains and go by level, so the longest basic chain sets how
        // many are needed. A chain of 12 levels against 10 prices is reported; spare prices are
        // not.
        if (chain.items.size() > sell.levelVsCurrency.size()) {
            problems.push_back(fmt::format("family {} has {} levels but there are {} sell prices",
                                           FamilyText(chain.family), chain.items.size(), sell.levelVsCurrency.size()));
        }
    }
    return problems;
}

ConfigInvariants::Problems ConfigInvariants::CheckBuildingPositions(const BuildingsConfig& buildings,
                                                                    const FixedPositionsConfig& positions,
                                                                    const XPLevelConfig& levels) {
    constexpr auto kHouses = static_cast<std::int32_t>(BuildingsSectionEnum::Houses);
    // How many buildings of each section and building id the player may place once all levels are
    // reached. Levels add to one another: 1 unlocked at one level and 2 at a later one make 3.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> allowed;
    for (const XpAndLevel& level : levels.levels) {
        for (const SectionAndBuilding& kind : level.unlockedBuildings) {
            allowed[{kind.sectionID, kind.buildingID}] += kind.count;
        }
    }
    // Null means that the section or the building has no entry, which the callers below treat as
    // zero cells. The pointer refers into the positions table and is not a copy.
    auto cellsOf = [&positions](std::int32_t section, std::int32_t building) -> const std::vector<glm::ivec3>* {
        const auto byType = positions.posByTypeBySec.find(section);
        if (byType == positions.posByTypeBySec.end()) {
            return nullptr;
        }
        const auto cells = byType->second.find(building);
        return cells == byType->second.end() ? nullptr : &cells->second;
    };

    Problems problems;
    std::int32_t houses = 0;
    std::size_t houseCells = 0;
    for (const auto& [sectionID, section] : buildings.sections) {
        for (const auto& [buildingID, kind] : section.buildingTypes) {
            const auto found = allowed.find({sectionID, buildingID});
            const std::int32_t count = found == allowed.end() ? 0 : found->second;
            const std::vector<glm::ivec3>* cells = cellsOf(sectionID, buildingID);
            // Houses of all kinds are pooled and compared after the loop, while other kinds must
            // each have enough cells of their own. Two house kinds with 5 and 1 allowed and 2 and
            // 4 cells pass, as 6 houses meet 6 cells. Outside this section the kind with 5 allowed
            // on 2 cells would be reported.
            if (sectionID == kHouses) {
                houses += count;
                houseCells += cells == nullptr ? 0 : cells->size();
            } else if (count > 0 && (cells == nullptr || static_cast<std::int32_t>(cells->size()) < count)) {
                problems.push_back(fmt::format("building {} of section {}: {} may be placed on {} cells", buildingID,
                                               sectionID, count, cells == nullptr ? 0 : cells->size()));
            }
        }
    }
    if (static_cast<std::size_t>(houses) > houseCells) {
        problems.push_back(fmt::format("{} houses may be placed on {} cells", houses, houseCells));
    }
    return problems;
}

// The scenes that the captions must contain. The list is built on the first call and lives until
// the program ends, so the returned reference can be kept.
const std::vector<std::string>& ConfigInvariants::CaptionScenes() {
    static const std::vector<std::string> scenes = {
        "Intro1",      "MultipleOrders", "FirstProducer", "CheckRewards",  "NeedWheat",
        "DriverIntro", "BakeryInstall",  "HouseInstall",  "SchoolInstall",
    };
    return scenes;
}

// The merge chains and every place that names an item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/config_invariants.h"
#include "shipped_data.h"

namespace {

using testing::IsEmpty;

// Bound before the first test runs. The helpers and tests below read the shipped data through this
// one const reference, so no test can change what another sees.
const ShippedData& data = ShippedData::Get();

// Every item id the data names, with where it stands.
std::vector<std::pair<std::string, std::string>> EveryItemId() {
    std::vector<std::pair<std::string, std::string>> ids;
    // A missing id is kept as an empty text instead of being skipped, so a required field left out
    // of the data still reaches the lookup in EveryItemIdNamesARealLevel, together with the place
    // it belongs to.
    auto add = [&ids](const std::string& where, const std::optional<std::string>& id) {
        ids.emplace_back(where, id.value_or(""));
    };
    // The braces hold addresses, since a list of the vectors themselves would copy all four files.
    for (const auto* file : {&data.basicItems, &data.producers, &data.chests, &data.consumables}) {
        for (const ChainConfig& chain : *file) {
            for (const ItemConfig& item : chain.items) {
                const std::string where = fmt::format("chain {} level {}", static_cast<int>(chain.family), item.order);
                // An XP item is optional on a level, so it is added only where it is set. Without
                // the check, each level that has none would be listed with an empty id.
                if (item.xpOnSpawn) {
                    add(where + " XP item", item.xpOnSpawn);
                }
                if (item.producerSpawner) {
                    for (const StringIntKeyValue& entry : item.producerSpawner->itemVsProb) {
                        add(where + " product", entry.key);
                    }
                }
                if (item.chest) {
                    // A chest rule names one family and a table of levels instead of whole ids, so
                    // the id is put together here: family 26 with the key 2 becomes 26-2.
                    for (const ChestContentConfig& rule : item.chest->chestContents) {
                        for (const IntKeyValue& level : rule.levelVsProb) {
                            add(where + " content", fmt::format("{}-{}", static_cast<int>(rule.family), level.key));
                        }
                    }
                }
            }
        }
    }
    // Batches are reported from 1, so index 0 reads as batch 1, while the areas further down are
    // reported by their plain index from 0. Keep this in mind when looking up a failure in the
    // data.
    for (std::size_t b = 0; b < data.tasks.tasksByBatch.size(); ++b) {
        for (const TaskInfoData& task : data.tasks.tasksByBatch[b].tasks) {
            const std::string where = fmt::format("order {},{}", b + 1, task.order);
            for (const std::string& id : task.itemsRequired) {
                add(where, id);
            }
            for (const std::string& id : task.rewardItems) {
                add(where + " reward", id);
            }
        }
    }
    for (const XpAndLevel& level : data.levels.levels) {
        for (const std::string& id : level.chests) {
            add(fmt::format("level {} reward", level.level), id);
        }
    }
    for (std::size_t a = 0; a < data.locked.positionsByArea.size(); ++a) {
        for (const LockedItemDataConfig& kind : data.locked.positionsByArea[a].lockedItems) {
            add(fmt::format("area {} box", a), kind.itemID);
        }
    }
    for (const auto& [sectionID, sectionRecord] : data.buildings.sections) {
        for (const auto& [buildingID, type] : sectionRecord.buildingTypes) {
            const std::string where = fmt::format("building {},{}", sectionID, buildingID);
            if (type.factoryConfig) {
                // The output is added without a check, so a factory that names none shows up as an
                // empty id. A crop is only a family, with None for buildings that grow nothing,
                // and stands for level 1 of that family: 27 becomes 27-1.
                add(where + " output", type.factoryConfig->outputItem);
                for (const InputItem& input : type.factoryConfig->inputs) {
                    add(where + " input", input.inputID);
                }
            }
            if (type.cropOutputFamily != ItemFamily::None) {
                add(where + " crop", fmt::format("{}-1", static_cast<int>(type.cropOutputFamily)));
            }
        }
    }
    for (const ShopOption& option : data.chestShop.shopOptions) {
        add(fmt::format("chest card {}", option.order), option.itemId);
    }
    return ids;
}

// Every table of chances, with where it stands.
std::vector<std::pair<std::string, std::vector<std::int32_t>>> EveryChanceTable() {
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> tables;
    // Generic because the tables hold two kinds of pairs, keyed by text or by number, and only the
    // value matters here. The order of the file is kept: sorting would hide a table that does not
    // rise.
    auto values = [](const auto& pairs) {
        std::vector<std::int32_t> out;
        for (const auto& pair : pairs) {
            out.push_back(pair.value);
        }
        return out;
    };
    for (const auto* file : {&data.basicItems, &data.producers, &data.chests, &data.consumables}) {
        for (const ChainConfig& chain : *file) {
            for (const ItemConfig& item : chain.items) {
                const std::string where = fmt::format("chain {} level {}", static_cast<int>(chain.family), item.order);
                if (item.producerSpawner) {
                    // Counts and products are two tables of their own, and each has to reach 100
                    // by itself. The same holds for the two tables of every chest rule below.
                    tables.emplace_back(where + " counts", values(item.producerSpawner->countVsProb));
                    tables.emplace_back(where + " products", values(item.producerSpawner->itemVsProb));
                }
                if (item.chest) {
                    for (const ChestContentConfig& rule : item.chest->chestContents) {
                        tables.emplace_back(where + " content counts", values(rule.countVsProb));
                        tables.emplace_back(where + " content levels", values(rule.levelVsProb));
                    }
                }
            }
        }
    }
    return tables;
}

// The rules of each file on its own, which the store also holds a downloaded copy to.
TEST(ShippedItemsTest, EveryFileKeepsItsOwnRules) {
    for (const auto* file : {&data.basicItems, &data.producers, &data.chests, &data.consumables}) {
        EXPECT_THAT(ConfigInvariants::Check(*file), IsEmpty());
    }
    EXPECT_THAT(ConfigInvariants::Check(data.levels), IsEmpty());
    EXPECT_THAT(ConfigInvariants::Check(data.locked), IsEmpty());
    EXPECT_THAT(ConfigInvariants::Check(data.tasks), IsEmpty());
    EXPECT_THAT(ConfigInvariants::Check(data.auxTasks), IsEmpty());
    EXPECT_THAT(ConfigInvariants::Check(data.energyBuy), IsEmpty());
    EXPECT_THAT(ConfigInvariants::Check(data.dailyDeals), IsEmpty());
}

// These rules compare one file with another, such as a basic chain with the producer it names as
// its parent, so the files involved are passed in together.
TEST(ShippedItemsTest, TheFilesKeepTheRulesThatRunAcrossThem) {
    EXPECT_THAT(ConfigInvariants::CheckChains(data.basicItems, data.producers, data.chests, data.consumables),
                IsEmpty());
    EXPECT_THAT(ConfigInvariants::CheckSellPrices(data.sellPrices, data.basicItems), IsEmpty());
    EXPECT_THAT(ConfigInvariants::CheckBuildingPositions(data.buildings, data.positions, data.levels), IsEmpty());
}

TEST(ShippedItemsTest, EveryItemIdNamesARealLevel) {
    const auto ids = EveryItemId();
    // The loop below would pass on an empty list, so this lower limit makes sure that the ids were
    // really collected. Lower it only if the data itself has shrunk that far.
    EXPECT_GT(ids.size(), 300u);
    for (const auto& [where, id] : ids) {
        // EXPECT and not ASSERT, so that one run lists every wrong id with its place.
        EXPECT_NE(data.Item(id), nullptr) << where << " names " << id;
    }
}

// The values are running totals, so an entry's own chance is the step up from the entry before it:
// 60, 90, 100 mean 60, 30 and 10. Two equal neighbours would give the second a chance of zero,
// hence the strict comparison.
TEST(ShippedItemsTest, EveryTableOfChancesRisesToOneHundred) {
    for (const auto& [where, table] : EveryChanceTable()) {
        // Must stop the test: back() on an empty vector is undefined. A table with a single entry
        // skips the loop and only has to be 100.
        ASSERT_FALSE(table.empty()) << where;
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_LT(table[i - 1], table[i]) << where;
        }
        EXPECT_EQ(table.back(), 100) << where;
    }
}

// Pins the families the game is built around, so adding or removing a consumable, a chest or a
// chain that turns into a producer has to be matched by a change here. Basic chains may grow in
// number, as only a lower limit of 12 is set for them.
TEST(ShippedItemsTest, TheChainsAreTheGamesRoster) {
    std::int32_t basic = 0;
    std::int32_t turningIntoProducers = 0;
    for (const ChainConfig& chain : data.basicItems) {
        const int family = static_cast<int>(chain.family);
        if (chain.itemType == ItemType::BasicItem) {
            ++basic;
            EXPECT_GE(chain.items.size(), 6u) << family;
            EXPECT_LE(chain.items.size(), 8u) << family;
            // Adds 1 for a chain that names a child spawner and 0 for the others.
            turningIntoProducers += chain.childSpawner != ItemFamily::None;
        } else {
            // The locked box and the copy bubble: one level each.
            EXPECT_THAT(family, testing::AnyOf(21, 23));
            EXPECT_EQ(chain.items.size(), 1u) << family;
        }
        for (const ItemConfig& item : chain.items) {
            EXPECT_TRUE(item.itemName && !item.itemName->empty()) << family << "-" << item.order;
            EXPECT_TRUE(item.assetName && !item.assetName->empty()) << family << "-" << item.order;
        }
    }
    EXPECT_GE(basic, 12);
    EXPECT_EQ(turningIntoProducers, 3);
    // The board makes the locked box and the copy bubble as level 1 of their own families.
    for (const auto& [family, type] : {std::pair{21, ItemType::Locked}, std::pair{23, ItemType::DuplicateBubbleItem}}) {
        const ChainConfig* chain = data.Chain(family);
        ASSERT_NE(chain, nullptr) << family;
        EXPECT_EQ(chain->itemType, type) << family;
        EXPECT_EQ(chain->items.size(), 1u) << family;
    }

    // Collects into a set, so the comparisons below ignore the order in the file and would not
    // notice a family listed twice.
    auto families = [](const std::vector<ChainConfig>& chains) {
        std::set<int> out;
        for (const ChainConfig& chain : chains) {
            out.insert(static_cast<int>(chain.family));
        }
        return out;
    };
    EXPECT_EQ(families(data.consumables), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(families(data.chests), (std::set<int>{13, 14, 15}));
    for (const ChainConfig& chain : data.producers) {
        EXPECT_EQ(chain.itemType, ItemType::ProducerSpawner) << static_cast<int>(chain.family);
        // LevelToHave has to give an answer for each producer family, so a producer added to the
        // data must also be obtainable at some level.
        EXPECT_TRUE(data.LevelToHave(static_cast<int>(chain.family))) << static_cast<int>(chain.family);
        for (const ItemConfig& item : chain.items) {
            EXPECT_TRUE(item.producerSpawner) << static_cast<int>(chain.family) << "-" << item.order;
        }
    }
}

// A saved game brings an item back as itself only when its producer's first level still lists its chain, and a
// box keeps its item only when that item is no producer and no chain's last level that turns into one.
TEST(ShippedItemsTest, EveryItemComesBackAsItselfFromASavedGame) {
    // The locked box and the copy bubble share this file but are not basic items, so they are
    // passed over.
    for (const ChainConfig& chain : data.basicItems) {
        if (chain.itemType != ItemType::BasicItem) {
            continue;
        }
        const int family = static_cast<int>(chain.family);
        const ChainConfig* producer = data.Chain(static_cast<int>(chain.parentSpawner));
        // These three checks stop the test because the lines below them go through the pointer,
        // call front() and read its producerSpawner, which would be undefined if any of them were
        // missing.
        ASSERT_NE(producer, nullptr) << family;
        ASSERT_FALSE(producer->items.empty()) << family;
        ASSERT_TRUE(producer->items.front().producerSpawner) << family;
        // Only the first level of the producer counts. A chain that appears first in the products
        // of level 2 fails here, even though the producer can make it later.
        std::set<int> listed;
        for (const StringIntKeyValue& entry : producer->items.front().producerSpawner->itemVsProb) {
            listed.insert(ItemId::Parse(entry.key.value_or(""))->family);
        }
        EXPECT_TRUE(listed.contains(family)) << family;
    }
    for (std::size_t a = 0; a < data.locked.positionsByArea.size(); ++a) {
        for (const LockedItemDataConfig& kind : data.locked.positionsByArea[a].lockedItems) {
            // A missing or unreadable id becomes a default ItemId, so the value is never taken
            // from an empty optional. The chain lookup that follows works on whatever family
            // results.
            const ItemId hidden = ItemId::Parse(kind.itemID.value_or("")).value_or(ItemId{});
            const ChainConfig* chain = data.Chain(hidden.family);
            ASSERT_NE(chain, nullptr) << "area " << a;
            EXPECT_NE(chain->itemType, ItemType::ProducerSpawner) << "area " << a << " hides " << hidden.Text();
            // Both conditions are needed. In a chain of 8 levels with a child spawner a box may
            // hide level 7 but not level 8, while a chain without a child spawner may hide its
            // last level too.
            const bool turnsIntoProducer = chain->childSpawner != ItemFamily::None;
            EXPECT_FALSE(turnsIntoProducer && hidden.level >= data.ChainLength(hidden.family))
                << "area " << a << " hides " << hidden.Text();
        }
    }
}

}  // namespace

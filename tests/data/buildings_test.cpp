// The town's buildings, the store that sells them, and the population they need.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "shipped_data.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const ShippedData& data = ShippedData::Get();

const std::vector<std::int32_t> kStoreFactories = {5, 10, 6, 3, 7, 8, 2};  // the store's factory page, in order
constexpr BuildingKind kCowShed{section::kFactories, 10};
constexpr BuildingKind kOldBakery{section::kFactories, 1};
constexpr BuildingKind kSheepPen{section::kAnimals, 1};
constexpr BuildingKind kFirstHouse{section::kHouses, 1};
constexpr BuildingKind kSchool{section::kCommunities, 1};
constexpr std::int32_t kStartPopulation = 20;
constexpr std::int32_t kStartRoom = 30;
constexpr std::int32_t kPopulationStep = 10;  // the population bar's layout expects steps of 10

const BuildingType& Kind(BuildingKind kind) {
    const BuildingType* type = data.Building(kind);
    if (type == nullptr) {
        throw std::runtime_error("no building " + std::to_string(kind.first) + "," + std::to_string(kind.second));
    }
    return *type;
}

std::vector<std::int32_t> Ids(std::int32_t sectionID) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, type] : data.buildings.sections.at(sectionID).buildingTypes) {
        ids.push_back(id);
    }
    return ids;
}

// The room the town can have by a level: the start, plus every community the levels up to it allow.
std::int32_t RoomAt(std::int32_t level) {
    std::int32_t room = kStartRoom;
    for (const auto& [id, type] : data.buildings.sections.at(section::kCommunities).buildingTypes) {
        room += data.Capacity({section::kCommunities, id}, level) * type.populationCapacityIncrease;
    }
    return room;
}

// What every building that the levels up to `level` allow costs together; the town's first workshop is free.
std::int32_t CostOfEverythingUpTo(std::int32_t level) {
    std::int32_t cost = 0;
    for (const auto& [sectionID, sectionRecord] : data.buildings.sections) {
        for (const auto& [id, type] : sectionRecord.buildingTypes) {
            const BuildingKind kind{sectionID, id};
            const std::int32_t free = kind == kToolWorkshop ? 1 : 0;
            cost += std::max(0, data.Capacity(kind, level) - free) * type.buildCost;
        }
    }
    return cost;
}

TEST(ShippedBuildingsTest, TheFirstBuildingsCarryTheStory) {
    // The Tool Workshop stands from the start and makes the toolbox of tools and hardware.
    EXPECT_EQ(data.FirstLevelAllowing(kToolWorkshop), 1);
    EXPECT_EQ(Kind(kToolWorkshop).factoryConfig->outputItem, "54-1");
    std::set<int> tools;
    for (const StringIntKeyValue& entry : data.Item("54-1")->producerSpawner->itemVsProb) {
        tools.insert(ItemId::Parse(*entry.key)->family);
    }
    EXPECT_EQ(tools, (std::set<int>{52, 53}));

    // The Cow Shed opens at level 3 for a town of 20, makes milk pails and takes a Wheat Ear.
    const BuildingType& shed = Kind(kCowShed);
    EXPECT_EQ(data.FirstLevelAllowing(kCowShed), 3);
    EXPECT_LE(shed.minPopulationRequired, kStartPopulation);
    EXPECT_EQ(shed.factoryConfig->outputItem, "36-1");
    ASSERT_FALSE(shed.factoryConfig->inputs.empty());
    EXPECT_EQ(shed.factoryConfig->inputs[0].inputID, "27-2");

    EXPECT_EQ(data.FirstLevelAllowing(kFirstHouse), 4);
    EXPECT_EQ(data.FirstLevelAllowing(kSchool), 5);
    EXPECT_EQ(Kind(kFirstHouse).populationIncrease, kPopulationStep);
    EXPECT_EQ(RoomAt(data.FirstLevelAllowing(kSchool).value()), kStartRoom + kPopulationStep);
    std::vector<std::pair<std::int32_t, std::int32_t>> communities;  // (level, room added)
    for (const auto& [id, type] : data.buildings.sections.at(section::kCommunities).buildingTypes) {
        communities.emplace_back(data.FirstLevelAllowing({section::kCommunities, id}).value_or(99),
                                 type.populationCapacityIncrease);
    }
    std::sort(communities.begin(), communities.end());
    EXPECT_EQ(communities.at(0).second, kPopulationStep);
    EXPECT_EQ(communities.at(1).second, kPopulationStep);
}

// A player who never pays can buy every building as its level comes (the tutorial points at the Cow Shed, the
// first house and the school at once), with no more than the orders and the level rewards have paid.
TEST(ShippedBuildingsTest, EveryBuildingIsAffordableWhenItsLevelComes) {
    for (const XpAndLevel& level : data.levels.levels) {
        EXPECT_GE(data.CoinsOnReaching(level.level), CostOfEverythingUpTo(level.level)) << "level " << level.level;
    }
}

TEST(ShippedBuildingsTest, TheStoreSellsWhatItShows) {
    // Houses and communities run from 1; the factory page is fixed, and the Old Bakery is the last factory.
    EXPECT_THAT(Ids(section::kHouses), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Ids(section::kCommunities), ElementsAre(1, 2, 3, 4, 5));
    std::vector<std::int32_t> factories = kStoreFactories;
    factories.push_back(kOldBakery.second);
    EXPECT_THAT(Ids(section::kFactories), ElementsAreArray(factories));
    std::vector<std::int32_t> sections;
    for (const auto& [id, sectionRecord] : data.buildings.sections) {
        sections.push_back(id);
    }
    EXPECT_THAT(sections, ElementsAre(section::kHouses, section::kCommunities, section::kFactories, section::kFarming,
                                      section::kAnimals));

    bool makesWheat = false;
    for (std::int32_t id : kStoreFactories) {
        makesWheat = makesWheat || Kind({section::kFactories, id}).factoryConfig->outputItem == "26-1";
    }
    EXPECT_TRUE(makesWheat);

    // What the store cannot sell, no level allows: its badge would never clear. A saved game may still hold such
    // a building, which then stands on its kind's first cell.
    std::vector<BuildingKind> unsold = {kOldBakery, kSheepPen};
    EXPECT_THAT(Ids(section::kFarming), testing::SizeIs(2));
    for (std::int32_t id : Ids(section::kFarming)) {
        EXPECT_NE(Kind({section::kFarming, id}).cropOutputFamily, ItemFamily::None) << id;
        unsold.emplace_back(section::kFarming, id);
    }
    for (const BuildingKind& kind : unsold) {
        Kind(kind);
        EXPECT_FALSE(data.FirstLevelAllowing(kind)) << kind.first << "," << kind.second;
        const auto& bySection = data.positions.posByTypeBySec;
        EXPECT_TRUE(bySection.contains(kind.first) && bySection.at(kind.first).contains(kind.second) &&
                    !bySection.at(kind.first).at(kind.second).empty())
            << kind.first << "," << kind.second << " has no cell";
    }
    EXPECT_THAT(Ids(section::kAnimals), ElementsAre(kSheepPen.second));
    // Two words each: the visit button names the second.
    for (const auto& [sectionID, sectionRecord] : data.buildings.sections) {
        for (const auto& [id, type] : sectionRecord.buildingTypes) {
            std::istringstream words(type.buildingName.value_or(""));
            std::vector<std::string> parts{std::istream_iterator<std::string>(words), {}};
            EXPECT_EQ(parts.size(), 2u) << type.buildingName.value_or("");
        }
    }
}

// An item's info names the building that makes its producer: the first farming or factory kind that does. It
// must be a factory the store sells, or the info would send the player to a card that is not there.
TEST(ShippedBuildingsTest, EveryProducersInfoNamesAFactoryTheStoreSells) {
    const std::set<std::int32_t> sold(kStoreFactories.begin(), kStoreFactories.end());
    for (const ChainConfig& producer : data.producers) {
        const std::int32_t family = static_cast<std::int32_t>(producer.family);
        const std::int32_t target =
            producer.parentSpawner == ItemFamily::None ? family : static_cast<std::int32_t>(producer.parentSpawner);
        std::optional<BuildingKind> named;
        for (const BuildingKind& kind : data.BuildingsMaking(target)) {
            if (kind.first == section::kFarming || kind.first == section::kFactories) {
                named = kind;
                break;
            }
        }
        ASSERT_TRUE(named) << family;
        EXPECT_EQ(named->first, section::kFactories) << family;
        EXPECT_TRUE(sold.contains(named->second)) << family;
    }
}

// A factory or a field makes level 1 of a producer: the walk-in customers draw their orders from what it yields.
TEST(ShippedBuildingsTest, EveryFactoryAndFieldMakesAFirstLevelProducer) {
    for (const auto& [sectionID, sectionRecord] : data.buildings.sections) {
        for (const auto& [id, type] : sectionRecord.buildingTypes) {
            std::string made;
            if (type.factoryConfig) {
                made = type.factoryConfig->outputItem.value_or("");
                for (const InputItem& input : type.factoryConfig->inputs) {
                    EXPECT_GT(input.count, 0) << sectionID << "," << id;
                }
            } else if (type.cropOutputFamily != ItemFamily::None) {
                made = std::to_string(static_cast<int>(type.cropOutputFamily)) + "-1";
            } else {
                EXPECT_TRUE(sectionID == section::kHouses || sectionID == section::kCommunities)
                    << sectionID << "," << id;
                continue;
            }
            const std::optional<ItemId> item = ItemId::Parse(made);
            ASSERT_TRUE(item) << sectionID << "," << id;
            EXPECT_EQ(item->level, 1) << sectionID << "," << id;
            const ChainConfig* chain = data.Chain(item->family);
            ASSERT_NE(chain, nullptr) << sectionID << "," << id;
            EXPECT_EQ(chain->itemType, ItemType::ProducerSpawner) << sectionID << "," << id;
        }
    }
}

// Each factory asks for people that the houses and communities of its level can give.
TEST(ShippedBuildingsTest, EveryFactoryNeedsNoMorePeopleThanItsLevelCanHave) {
    for (const auto& [id, type] : data.buildings.sections.at(section::kFactories).buildingTypes) {
        const std::optional<std::int32_t> level = data.FirstLevelAllowing({section::kFactories, id});
        if (!level) {
            continue;
        }
        bool houses = false;
        for (std::int32_t house : Ids(section::kHouses)) {
            houses = houses || data.Capacity({section::kHouses, house}, *level) > 0;
        }
        const std::int32_t most = houses ? RoomAt(*level) : kStartPopulation;
        EXPECT_LE(type.minPopulationRequired, most) << "factory " << id << " at level " << *level;
    }
}

}  // namespace

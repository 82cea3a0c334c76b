#pragma once
// The town's building kinds by section, and the fixed cells on which buildings stand. Both maps of the buildings
// configuration enumerate in the file's order; lookups are by id.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <glm/vec3.hpp>

#include "config/config_type.h"
#include "config/item_family.h"

class CompletionRewards {
public:
    std::int32_t xp = 0;
    std::int32_t coins = 0;
    std::int32_t gems = 0;
};

// One ingredient of a factory recipe (not the schema table of the same name).
class InputItem {
public:
    std::optional<std::string> inputID;
    std::int32_t count = 0;
};

class FactoryInfo {
public:
    std::vector<InputItem> inputs;
    std::optional<std::string> outputItem;
    float processingTime = 0.0f;  // seconds
    std::int32_t slotCost = 0;
    std::int32_t totalSlots = 0;
    std::int32_t processingSkipCost = 0;
};

class BuildingType {
public:
    std::int32_t buildingID = 0;
    std::optional<std::string> buildingName;  // also the sprite name
    std::int32_t tilesX = 0;
    std::int32_t tilesY = 0;
    std::optional<std::string> info;
    std::int32_t minPopulationRequired = 0;
    std::int32_t populationIncrease = 0;
    std::int32_t populationCapacityIncrease = 0;
    float buildTime = 0.0f;  // seconds
    std::int32_t buildCost = 0;
    std::int32_t skipCost = 0;
    CompletionRewards rewards;
    float cropInterval = 0.0f;  // seconds
    std::int32_t cropGrowingStages = 0;
    std::int32_t cropSkipCost = 0;
    ItemFamily cropOutputFamily = ItemFamily::None;
    std::optional<FactoryInfo> factoryConfig;  // factories only
};

class BuildingSection {
public:
    std::int32_t sectionID = 0;  // a BuildingsSectionEnum value
    std::optional<std::string> sectionName;
    tsl::ordered_map<std::int32_t, BuildingType> buildingTypes;  // by building id
};

class BuildingsConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    tsl::ordered_map<std::int32_t, BuildingSection> sections;  // by section id
};

// Section id -> building id -> the cells of the buildings of that kind, in order, each with z = 0.
class FixedPositionsConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    tsl::ordered_map<std::int32_t, tsl::ordered_map<std::int32_t, std::vector<glm::ivec3>>> posByTypeBySec;
};

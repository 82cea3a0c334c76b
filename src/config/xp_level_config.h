#pragma once
// The player levels: level n at position n - 1 of `levels`. A player is at the first level whose `maxXp` exceeds
// the XP total.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/config_type.h"

// A building kind that a level allows, and how many of it.
class SectionAndBuilding {
public:
    std::int32_t sectionID = 0;  // a BuildingsSectionEnum value
    std::int32_t buildingID = 0;
    std::int32_t count = 0;
};

class XpAndLevel {
public:
    std::int32_t level = 0;
    std::int32_t maxXp = 0;
    std::optional<std::string> name;
    std::vector<std::string> chests;          // item ids handed out on reaching the level
    std::vector<std::int32_t> unlockedAreas;  // areas that become ready to open at the level
    std::vector<SectionAndBuilding> unlockedBuildings;
};

class XPLevelConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::vector<XpAndLevel> levels;
};

// Level -> section id -> building id -> the number of buildings of that kind the level adds (not a running
// total). Every level of the file has an entry.
using BuildingCountsByLevel = std::map<std::int32_t, std::map<std::int32_t, std::map<std::int32_t, std::int32_t>>>;

#pragma once
// The record of one placed building. Only the board model makes one; a building placed for good stands under
// each land cell of its footprint, the one record under several cells.
#include <cstdint>
#include <optional>

#include "board/crop_data.h"
#include "board/factory_data.h"
#include "core/time/date_time.h"
#include "engine/core/handle.h"

class BuildingItem;

class BuildingData {
public:
    std::int32_t sectionID = 0;  // a BuildingsSectionEnum value
    std::int32_t buildingID = 0;
    DateTime buildEndTime = kMinDateTime;  // end of construction
    bool rotated = false;
    bool buildInProgress = false;
    std::optional<CropData> cropData;           // Farming buildings
    std::optional<FactoryData> factoryData;     // Factories and AnimalHusbandry buildings
    engine::Handle<BuildingItem> buildingItem;  // the building's object once made; never saved
};

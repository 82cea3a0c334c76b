#pragma once
// What the making of a building record takes besides its cell and kind.
#include <optional>

#include "board/crop_data.h"
#include "board/factory_data.h"
#include "core/time/date_time.h"

struct BuildingState {
    DateTime buildEndTime = kMinDateTime;
    bool buildInProgress = false;
    bool rotated = false;
    std::optional<CropData> cropData;
    std::optional<FactoryData> factoryData;
};

#pragma once
// The pictures the interface shows of things the game names: an item by its id, a building kind by its section
// and id, and the delivery truck. Each answers the resource path an image is given; the empty text when the
// configuration does not know the thing.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/paths/paths.h"

namespace ui_pictures {

inline constexpr std::string_view kTruck = Paths::SpritePaths::TRUCK_SPRITE;

// "14-2" gives the picture of the second level of chain 14.
std::string ItemPicture(const std::string& itemID);
std::string BuildingPicture(std::int32_t sectionID, std::int32_t buildingID);

}  // namespace ui_pictures

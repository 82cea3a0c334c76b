/*
 * Turns game ids into sprite paths by asking the configuration for items and the board for
 * buildings.
 */
#include "ui/ui_pictures.h"

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"

namespace ui_pictures {

std::string ItemPicture(const std::string& itemID) {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    if (!configs) return {};
    const auto chain = configs->GetBaseConfig(ItemManager::GetFamily(itemID));
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    // Levels count from 1 and the list from 0, so "14-2" reads entry 1. Level 0, or one past the
    // chain's end, gives the empty text.
    if (!chain || level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return {};
    const auto& asset = chain->items[static_cast<std::size_t>(level - 1)].assetName;
    return asset ? Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, *asset) : std::string();
}

std::string BuildingPicture(std::int32_t sectionID, std::int32_t buildingID) {
    const TileMonitor* board = TileMonitor::Instance();
    return board ? board->GetBuildingSprites(sectionID, buildingID, 0).value_or("") : std::string();
}

}  // namespace ui_pictures

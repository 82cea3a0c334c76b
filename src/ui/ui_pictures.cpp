#include "ui/ui_pictures.h"

#include <algorithm>
#include <string_view>

#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/paths/paths.h"

namespace ui_pictures {

namespace {
constexpr std::string_view kBuildingsAtlas = "buildings/";
}  // namespace

std::string ItemPicture(const std::string& itemID) {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    if (!configs) return {};
    const auto chain = configs->GetBaseConfig(ItemManager::GetFamily(itemID));
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    if (!chain || level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return {};
    const auto& asset = chain->items[static_cast<std::size_t>(level - 1)].assetName;
    if (!asset) return {};
    return ItemAtlasSprite(Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, *asset));
}

std::string BuildingPicture(std::int32_t sectionID, std::int32_t buildingID) {
    TileMonitor* board = TileMonitor::Instance();
    const auto path = board ? board->GetBuildingSprites(sectionID, buildingID, 0) : std::nullopt;
    if (!path || !path->starts_with(Paths::SpritePaths::BUILDING_SPRITES)) return {};
    std::string name = path->substr(Paths::SpritePaths::BUILDING_SPRITES.size());
    std::replace(name.begin(), name.end(), ' ', '_');  // the pictures' file names join the words
    return std::string(kBuildingsAtlas) + name;
}

}  // namespace ui_pictures

/*
 * Turns an item id into an atlas path by splitting it, finding the level's entry in its chain and
 * passing that entry's asset name through the path helpers.
 */
#include "board/item_sprites.h"

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"

std::string ItemSprite(std::string_view itemID) {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(itemID));
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    if (!chain || level < 1 || static_cast<std::size_t>(level) > chain->items.size()) return {};
    // Levels count from 1 and entries from 0, so level 3 reads items[2].
    const ItemConfig& entry = chain->items[static_cast<std::size_t>(level - 1)];
    return Paths::Resources::AtlasSprite(
        Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, entry.assetName.value_or("")));
}

#include "board/item_sprites.h"

#include <array>
#include <utility>

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "core/paths/paths.h"

std::string ItemAtlasSprite(std::string_view resourcePath) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFolders{{
        {"Sprites/Items/", "items/basic/"},
        {"Sprites/Consumables/", "items/consumables/"},
        {"Sprites/Chests/", "items/chests/"},
        {"Sprites/ProducerSpawners/", "items/producers/"},
    }};
    for (const auto& [resource, atlas] : kFolders)
        if (resourcePath.starts_with(resource)) return std::string(atlas).append(resourcePath.substr(resource.size()));
    return std::string(resourcePath);
}

std::string ItemSprite(std::string_view itemID) {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(itemID));
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    if (!chain || level < 1 || static_cast<std::size_t>(level) > chain->items.size()) return {};
    const ItemConfig& entry = chain->items[static_cast<std::size_t>(level - 1)];
    return ItemAtlasSprite(Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, entry.assetName.value_or("")));
}

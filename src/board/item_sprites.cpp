#include "board/item_sprites.h"

#include <array>
#include <utility>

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

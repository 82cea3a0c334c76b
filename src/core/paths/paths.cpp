/*
 * Builds the paths that depend on a value; the fixed ones are constants in the header. The two
 * item functions pick a folder by item kind and append the name unchanged. For a kind without a
 * case they log an error, worded through KindName, and return empty text. The saved game's path is
 * put together from the current run's data folder on every call.
 */
#include "core/paths/paths.h"

#include <spdlog/spdlog.h>

#include "core/item_type.h"
#include "core/run_host.h"

namespace Paths {

namespace {

// Serves the two error logs below. A value with no case comes out as its number, so 42 would be
// logged as "42".
std::string KindName(ItemType itemType) {
    switch (itemType) {
        case ItemType::None: return "None";
        case ItemType::BasicItem: return "BasicItem";
        case ItemType::Consumable: return "Consumable";
        case ItemType::Chest: return "Chest";
        case ItemType::Locked: return "Locked";
        case ItemType::DuplicateBubbleItem: return "DuplicateBubbleItem";
        case ItemType::ProducerSpawner: return "ProducerSpawner";
        default: return std::to_string(static_cast<std::int32_t>(itemType));
    }
}

}  // namespace

std::string AudioPaths::MERGE_CLIP(std::int32_t level) {
    return "Audio/Clips/merge_" + std::to_string(level);
}

std::string PrefabPaths::GetMergeItemPrefabPath(ItemType itemType, std::string_view name) {
    std::string_view folder;
    switch (itemType) {
        case ItemType::BasicItem: folder = "Prefabs/Items/"; break;
        case ItemType::Consumable: folder = "Prefabs/Consumables/"; break;
        case ItemType::Chest: folder = "Prefabs/Chests/"; break;
        case ItemType::Locked: folder = "Prefabs/LockedItems/"; break;
        case ItemType::DuplicateBubbleItem: folder = "Prefabs/DuplicateItems/"; break;
        case ItemType::ProducerSpawner: folder = "Prefabs/ProducerSpawners/"; break;
        // ItemType::None ends here too. The empty text is the caller's only sign of failure.
        default: spdlog::error("ItemType is missing  ! {} {}", KindName(itemType), name); return {};
    }
    return std::string(folder).append(name);
}

std::string SpritePaths::GetMergeItemSpritePath(ItemType itemType, std::string_view assetName) {
    std::string_view folder;
    switch (itemType) {
        case ItemType::BasicItem: folder = "Sprites/Items/"; break;
        case ItemType::Consumable: folder = "Sprites/Consumables/"; break;
        case ItemType::Chest: folder = "Sprites/Chests/"; break;
        case ItemType::ProducerSpawner: folder = "Sprites/ProducerSpawners/"; break;
        // Locked and DuplicateBubbleItem end here as well, although both have a prefab folder
        // above.
        default: spdlog::error("ItemType is missing  : {} {}", KindName(itemType), assetName); return {};
    }
    return std::string(folder).append(assetName);
}

std::filesystem::path FilePaths::LOCAL_PLAYER_DATA() {
    return run_host::Current().dataFolder / "GamePlay" / "player_data2.bin";
}

}  // namespace Paths

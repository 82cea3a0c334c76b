#include "core/paths/paths.h"

#include <spdlog/spdlog.h>

#include "core/run_host.h"

namespace Paths {

namespace {

// The kinds of item by their numbers, which the item configuration fixes.
enum Kind : std::int32_t {
    None = 0,
    BasicItem = 1,
    Consumable = 3,
    Chest = 4,
    Locked = 8,
    DuplicateBubbleItem = 9,
    ProducerSpawner = 10,
};

std::string KindName(ItemType itemType) {
    switch (static_cast<std::int32_t>(itemType)) {
        case None: return "None";
        case BasicItem: return "BasicItem";
        case Consumable: return "Consumable";
        case Chest: return "Chest";
        case Locked: return "Locked";
        case DuplicateBubbleItem: return "DuplicateBubbleItem";
        case ProducerSpawner: return "ProducerSpawner";
        default: return std::to_string(static_cast<std::int32_t>(itemType));
    }
}

}  // namespace

std::string AudioPaths::MERGE_CLIP(std::int32_t level) {
    return "Audio/Clips/merge_" + std::to_string(level);
}

std::string PrefabPaths::GetMergeItemPrefabPath(ItemType itemType, std::string_view name) {
    std::string_view folder;
    switch (static_cast<std::int32_t>(itemType)) {
        case BasicItem: folder = "Prefabs/Items/"; break;
        case Consumable: folder = "Prefabs/Consumables/"; break;
        case Chest: folder = "Prefabs/Chests/"; break;
        case Locked: folder = "Prefabs/LockedItems/"; break;
        case DuplicateBubbleItem: folder = "Prefabs/DuplicateItems/"; break;
        case ProducerSpawner: folder = "Prefabs/ProducerSpawners/"; break;
        default: spdlog::error("ItemType is missing  ! {} {}", KindName(itemType), name); return {};
    }
    return std::string(folder).append(name);
}

std::string SpritePaths::GetMergeItemSpritePath(ItemType itemType, std::string_view assetName) {
    std::string_view folder;
    switch (static_cast<std::int32_t>(itemType)) {
        case BasicItem: folder = "Sprites/Items/"; break;
        case Consumable: folder = "Sprites/Consumables/"; break;
        case Chest: folder = "Sprites/Chests/"; break;
        case ProducerSpawner: folder = "Sprites/ProducerSpawners/"; break;
        default: spdlog::error("ItemType is missing  : {} {}", KindName(itemType), assetName); return {};
    }
    return std::string(folder).append(assetName);
}

std::filesystem::path FilePaths::LOCAL_PLAYER_DATA() {
    return run_host::Current().dataFolder / "GamePlay" / "player_data2.bin";
}

}  // namespace Paths

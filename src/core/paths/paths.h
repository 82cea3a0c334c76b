#pragma once
// The paths of what the game loads: sounds, object templates, sprites, configuration files and the saved game.
// Resource paths are relative to the resource folder and carry no extension; configuration paths are relative to
// the shipped assets or the persistent data folder, and the configuration store adds ".bin"; the saved game's
// path is absolute.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

enum class ItemType : std::int32_t;

namespace Paths {

namespace AudioPaths {
inline constexpr std::string_view MIXER = "Audio/Mixers/RegulateBgMusic";
inline constexpr std::string_view SFX_MIXER_GROUP = "Master/Sfx";
inline constexpr std::string_view BG_MIXER_GROUP = "Master/HomeBgMusic";
inline constexpr std::string_view BG_ON_SNAPSHOT = "HomeBgMusicOn";
inline constexpr std::string_view BG_OFF_SNAPSHOT = "BgMusicOff";
inline constexpr std::string_view BG_FADE_REDUCE = "BgMusicFadeReduce";  // the music lowered under a clip
inline constexpr std::string_view BG_CLIP = "Audio/Clips/bg";
inline constexpr std::string_view BUBBLE_BURST_CLIP = "Audio/Clips/bubble_burst";
inline constexpr std::string_view COLLECT_CLIP = "Audio/Clips/coin_gem_xp_collect";
inline constexpr std::string_view TAP_CLIP = "Audio/Clips/tap";
inline constexpr std::string_view LEVEL_UP = "Audio/Clips/level_up";
inline constexpr std::string_view CLEANING_CLIP = "Audio/Clips/cleaning";
inline constexpr std::string_view TRUCK_CLIP = "Audio/Clips/truck";
inline constexpr std::string_view TIMER_SKIP_CLIP = "Audio/Clips/timer_skip";
inline constexpr std::string_view SPAWN_TAP = "Audio/Clips/spawn_tap";
inline constexpr std::string_view SPAWNER_COLLECT = "Audio/Clips/spawner_collect";
inline constexpr std::string_view SPAWNER_DROP = "Audio/Clips/spawner_drop_on_board";
inline constexpr std::string_view AREA_UNLOCK = "Audio/Clips/area_unlock";
inline constexpr std::string_view ITEM_READY = "Audio/Clips/order_item_ready";

// One clip per item level: "Audio/Clips/merge_3".
std::string MERGE_CLIP(std::int32_t level);
}  // namespace AudioPaths

namespace PrefabPaths {
inline constexpr std::string_view UI_MODALS = "Prefabs/Modals/";
inline constexpr std::string_view BUILDING_PREFAB = "Prefabs/Buildings/";

// The folder of the item's kind and the template name; the empty text, and an error in the log, for a kind that
// has no folder.
std::string GetMergeItemPrefabPath(ItemType itemType, std::string_view name);
}  // namespace PrefabPaths

namespace SpritePaths {
inline constexpr std::string_view BUILDING_SPRITES = "Sprites/Buildings/";  // then the section, "/" and the name
inline constexpr std::string_view TRUCK_SPRITE = "Sprites/Truck/truck";

// The same for sprites; locked items and bubbles have no sprite folder.
std::string GetMergeItemSpritePath(ItemType itemType, std::string_view assetName);
}  // namespace SpritePaths

namespace ConfigPaths {
inline constexpr std::string_view BASICITEMS = "/Configs/ItemConfigs/BasicItemConfig/basic_items_config";
inline constexpr std::string_view CONSUMABLES = "/Configs/ItemConfigs/ConsumableConfig/consumables_config";
inline constexpr std::string_view CHESTS = "/Configs/ItemConfigs/ChestConfig/chests_config";
inline constexpr std::string_view PRODUCER_SPAWNERS =
    "/Configs/ItemConfigs/ProducerSpawnerConfig/producer_spawners_config";
inline constexpr std::string_view BUILDINGSCONFIG = "/Configs/Buildings/buildingsConfig";
inline constexpr std::string_view WALKINCONFIG = "/Configs/walk_in_config";
inline constexpr std::string_view FIXEDPOSITIONSCONFIG = "/Configs/fixed_positions_config";
inline constexpr std::string_view COMMONINFOCONFIG = "/Configs/common_info_config";
}  // namespace ConfigPaths

namespace FilePaths {
// The saved game: the persistent data folder followed by "/GamePlay/player_data2.bin".
std::filesystem::path LOCAL_PLAYER_DATA();
}  // namespace FilePaths

}  // namespace Paths

#pragma once
// Turns the tables of the configuration files into their in-memory records. The conversions keep the file's
// order and duplicates, make every list even where the file has none, keep absent texts as none, and widen narrow
// numbers to 32 bits; enumerations take the stored number as it is. They read tables that have been verified.
// A conversion that cannot key a map throws ConfigFormatError.
#include <vector>

#include "config/buildings_config.h"
#include "config/captions_config.h"
#include "config/economy_config.h"
#include "config/key_values.h"
#include "config/locked_items_position_config.h"
#include "config/merge_chain_config.h"
#include "config/tasks_config.h"
#include "config/xp_level_config.h"

namespace packets {
struct IntKeyValueFBS;
struct StringIntKeyValueFBS;
struct MergeItemConfigsFBS;
struct XPLevelConfigFBS;
struct LockedItemsPositionConfigFBS;
struct TasksConfigFBS;
struct AuxTasksConfigFBS;
struct WalkInTasksConfigFBS;
struct BuildingsConfigFBS;
struct FixedPositionsConfigFBS;
struct ShopConfigFBS;
struct EnergyBuyConfigFBS;
struct DailyDealsConfigFBS;
struct SellItemConfigFBS;
struct CommonInfoFBS;
struct CaptionsConfigFBS;
}  // namespace packets

class FbsToStruct {
public:
    static IntKeyValue GetIntKeyValueFromFBS(const packets::IntKeyValueFBS& entry);
    static StringIntKeyValue GetStringIntKeyValueFromFBS(const packets::StringIntKeyValueFBS& entry);

    static std::vector<ChainConfig> GetMergeItemsConfigFromFBS(const packets::MergeItemConfigsFBS& root);
    static XPLevelConfig GetXpLevelConfigFromFbs(const packets::XPLevelConfigFBS& root);
    static LockedItemsPositionConfig GetLockedItemsPositionConfigFromFbs(
        const packets::LockedItemsPositionConfigFBS& root);
    static TasksConfig GetTasksConfigFromFbs(const packets::TasksConfigFBS& root);
    static AuxTasksConfig GetAuxTasksConfigFromFbs(const packets::AuxTasksConfigFBS& root);
    static WalkInTasksConfig GetWalkInTasksConfigFromFbs(const packets::WalkInTasksConfigFBS& root);

    // Throw on a section id twice, or a building id twice within one section.
    static BuildingsConfig GetBuildingsConfigFromFbs(const packets::BuildingsConfigFBS& root);
    static FixedPositionsConfig GetFixedPositionsConfigFromFbs(const packets::FixedPositionsConfigFBS& root);

    static ShopConfig GetShopConfigFromFbs(const packets::ShopConfigFBS& root);
    static EnergyBuyConfig GetEnergyBuyConfigFromFbs(const packets::EnergyBuyConfigFBS& root);
    // Throws when either spawner cost is absent.
    static DailyDealsConfig GetDailyDealsConfigFromFbs(const packets::DailyDealsConfigFBS& root);
    static SellItemConfig GetSellItemConfigFromFbs(const packets::SellItemConfigFBS& root);
    static CommonInfoConfig GetCommonInfoConfigFromFbs(const packets::CommonInfoFBS& root);

    // Throws on a scene without a name or named twice, and on a character of a scene without a name or named
    // twice in it.
    static CaptionsConfig GetCaptionsConfigFromFbs(const packets::CaptionsConfigFBS& root);
};

/*
 * Keeps board items and placed buildings in two nested maps, so a count or a removal looks at one
 * list instead of the whole board. An item id is split into family and level, and those two
 * numbers are the keys of the item map. Both maps share ownership of what they list, and an entry
 * leaves only through the matching remove call or a reset, so adds and removes must stay paired.
 * The chain lookups store nothing here: they ask the configuration on each call.
 */
#include "board/item_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "config/buildings_section_enum.h"
#include "config/config_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

// Digits are read up to the first character that is not one, so "12x" gives 12. With no number at
// the start, or one too large for 32 bits, from_chars leaves `value` as it was, which is why it
// starts at 0.
std::int32_t ParseDecimal(std::string_view text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::shared_ptr<const ChainConfig> ChainOf(ItemFamily family) {
    return ConfigMonitor::Instance()->GetBaseConfig(family);
}

}  // namespace

std::string ItemManager::GetItemID(ItemFamily family, std::int32_t level) {
    return std::to_string(static_cast<std::int32_t>(family)) + separator + std::to_string(level);
}

// Without a separator `find` gives npos and the whole text is parsed, so "27" is still read as
// family 27. The cast does not check that the number is a known family.
ItemFamily ItemManager::GetFamily(std::string_view itemID) {
    return static_cast<ItemFamily>(ParseDecimal(itemID.substr(0, itemID.find(separator))));
}

// In "27-2" the separator is at 2, so the level is read from position 3 on.
std::int32_t ItemManager::GetOrderInChain(std::string_view itemID) {
    const std::size_t at = itemID.find(separator);
    return at == std::string_view::npos ? 0 : ParseDecimal(itemID.substr(at + 1));
}

// The keys come from the record's `family` and `orderInChain`, while removal derives them from
// `itemID`; they must agree, or the record is not found again. A second add of the same record is
// not refused and counts it twice.
void ItemManager::AddToItemCount(const std::shared_ptr<ItemData>& item) {
    countByLevelByFamily[item->family][item->orderInChain].push_back(item);
}

// `find` is used rather than `[]` so that a miss creates no empty entries. `value()` is needed
// because an ordered_map iterator gives only const access through `second`.
void ItemManager::RemoveFromItemCount(const std::shared_ptr<ItemData>& item) {
    auto family = countByLevelByFamily.find(GetFamily(item->itemID));
    if (family == countByLevelByFamily.end()) return;
    auto level = family.value().find(GetOrderInChain(item->itemID));
    if (level == family.value().end()) return;
    ItemList& list = level.value();
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

std::int32_t ItemManager::GetItemCount(std::string_view itemID) const {
    const auto family = countByLevelByFamily.find(GetFamily(itemID));
    if (family == countByLevelByFamily.end()) return 0;
    const auto level = family->second.find(GetOrderInChain(itemID));
    return level == family->second.end() ? 0 : static_cast<std::int32_t>(level->second.size());
}

ItemManager::ItemList ItemManager::GetItemList(std::string_view itemID) const {
    const auto family = countByLevelByFamily.find(GetFamily(itemID));
    if (family == countByLevelByFamily.end()) return {};
    const auto level = family->second.find(GetOrderInChain(itemID));
    return level == family->second.end() ? ItemList{} : level->second;
}

// Boxes are all listed under one LockedItem id whatever they hide, so the hidden id and the lock
// level are compared box by box. A box without a hidden id matches nothing.
ItemManager::ItemList ItemManager::GetLockedItemList(std::string_view itemID, LockLevel lockLevel) const {
    ItemList boxes;
    for (const auto& box : GetItemList(GetItemID(ItemFamily::LockedItem, 1))) {
        if (box->lockedItemID == itemID && box->lockedLevel == lockLevel) boxes.push_back(box);
    }
    return boxes;
}

// `GetItemList` returns a copy, so the boxes can be appended without touching the index. Items
// still at lock level Box are left out.
ItemManager::ItemList ItemManager::GetAllItemsOfType(std::string_view itemID, bool /*includeLockedItems*/) const {
    ItemList all = GetItemList(itemID);
    const ItemList boxes = GetLockedItemList(itemID, LockLevel::Locked);
    all.insert(all.end(), boxes.begin(), boxes.end());
    return all;
}

void ItemManager::ResetData() {
    countByLevelByFamily.clear();
    listByBIDBySID.clear();
}

void ItemManager::AddToBuildingList(const std::shared_ptr<BuildingData>& building) {
    listByBIDBySID[building->sectionID][building->buildingID].push_back(building);
}

// The ids are read from the building as it is now, so they must still be the ones it was added
// under.
void ItemManager::RemoveFromBuildingList(const std::shared_ptr<BuildingData>& building) {
    auto section = listByBIDBySID.find(building->sectionID);
    if (section == listByBIDBySID.end()) return;
    auto kind = section.value().find(building->buildingID);
    if (kind == section.value().end()) return;
    BuildingList& list = kind.value();
    const auto found = std::find(list.begin(), list.end(), building);
    if (found != list.end()) list.erase(found);
}

std::int32_t ItemManager::GetBuildingCount(std::int32_t sectionID, std::int32_t buildingID) const {
    const auto section = listByBIDBySID.find(sectionID);
    if (section == listByBIDBySID.end()) return 0;
    const auto kind = section->second.find(buildingID);
    return kind == section->second.end() ? 0 : static_cast<std::int32_t>(kind->second.size());
}

// A level without an entry adds nothing. With 2 allowed at level 1 and 1 more at level 3, a player
// at level 2 gets 2 and one at level 3 gets 3.
std::int32_t ItemManager::GetBuildingCapacity(std::int32_t sectionID, std::int32_t buildingID, const UserData& /*user*/,
                                              const BuildingCountsByLevel& allowances) const {
    const std::int32_t currentLevel = UserMonitor::Instance()->GetCurrentLevel();
    std::int32_t capacity = 0;
    for (std::int32_t level = 1; level <= currentLevel; ++level) {
        const auto atLevel = allowances.find(level);
        if (atLevel == allowances.end()) continue;
        const auto section = atLevel->second.find(sectionID);
        if (section == atLevel->second.end()) continue;
        const auto kind = section->second.find(buildingID);
        if (kind != section->second.end()) capacity += kind->second;
    }
    return capacity;
}

ItemType ItemManager::GetItemType(std::string_view itemID) const {
    const auto chain = ChainOf(GetFamily(itemID));
    return chain ? chain->itemType : ItemType::None;
}

std::int32_t ItemManager::GetChainLength(ItemFamily family) const {
    const auto chain = ChainOf(family);
    return chain ? static_cast<std::int32_t>(chain->items.size()) : 0;
}

ItemFamily ItemManager::GetParentFamily(ItemFamily family) const {
    const auto chain = ChainOf(family);
    return chain ? chain->parentSpawner : ItemFamily::None;
}

ItemFamily ItemManager::GetChildFamily(ItemFamily family) const {
    const auto chain = ChainOf(family);
    return chain ? chain->childSpawner : ItemFamily::None;
}

std::shared_ptr<const ChainConfig> ItemManager::GetProducerConfigFromChildFamily(ItemFamily family) const {
    const auto chain = ChainOf(family);
    return chain ? ChainOf(chain->parentSpawner) : nullptr;
}

std::optional<SectionAndBuilding> ItemManager::GetSectionAndBuildingIDForProducer(ItemFamily producerFamily) const {
    const ItemFamily parent = GetParentFamily(producerFamily);
    const ItemFamily target = parent == ItemFamily::None ? producerFamily : parent;
    const auto buildings = ConfigMonitor::Instance()->GetBuildingsConfig();
    if (!buildings) return std::nullopt;
    constexpr auto kFarming = static_cast<std::int32_t>(BuildingsSectionEnum::Farming);
    constexpr auto kFactories = static_cast<std::int32_t>(BuildingsSectionEnum::Factories);
    for (const auto& [sectionID, section] : buildings->sections) {
        if (sectionID != kFarming && sectionID != kFactories) continue;
        for (const auto& [buildingID, kind] : section.buildingTypes) {
            // A farming building is matched by its crop family, a factory by the family part of
            // its output id, whatever the level. The factory's config and output are tested before
            // they are read, since either may be absent.
            const bool makesIt = sectionID == kFarming ? kind.cropOutputFamily == target
                                                       : kind.factoryConfig && kind.factoryConfig->outputItem &&
                                                             GetFamily(*kind.factoryConfig->outputItem) == target;
            if (makesIt) return SectionAndBuilding{sectionID, buildingID, 0};
        }
    }
    return std::nullopt;
}

std::int32_t ItemManager::GetRequiredEnergyForItem(std::string_view itemID) {
    return GetRequiredEnergyForLevel(GetOrderInChain(itemID));
}

std::int32_t ItemManager::GetRequiredEnergyForLevel(std::int32_t level) {
    return GetRequiredEnergyForLevelAndCount(level, 1);
}

std::int32_t ItemManager::GetRequiredEnergyForLevelAndCount(std::int32_t level, std::int32_t count) {
    if (level < 1) return 0;
    // Ids come from outside (orders, saved games): a level past the range of the answer gives the largest value
    // rather than a shift beyond the width of the number.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // The shortcut agrees with the clamp below: at level 32 a single item already stands for
    // 2147483648, one more than the largest answer.
    if (level > 31) return count == 0 ? 0 : static_cast<std::int32_t>(count > 0 ? kMax : kMin);
    // The work is done in 64 bits so the product cannot overflow before it is clamped. Level 3
    // with count 2 gives 2 * 4 = 8; level 31 with count 2 gives 2147483648, cut to 2147483647.
    const std::int64_t energy = std::int64_t{count} * (std::int64_t{1} << (level - 1));
    return static_cast<std::int32_t>(std::clamp(energy, kMin, kMax));
}

#pragma once
// The item registry: the records of the board items by family and level, and the placed buildings by section and
// building id, so that "how many of this item are on the board" and "how many of this building stand" need no
// scan. It alone makes and reads item ids ("27-2" is level 2 of family 27), and it answers the chain lookups that
// the board, the orders, the town and the interface share.
//
// Both indexes start empty and are filled as the board model makes records, from the saved game and then in
// play; they are never saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "board/building_data.h"
#include "board/item_data.h"
#include "config/item_family.h"
#include "config/lock_level.h"
#include "config/merge_chain_config.h"
#include "config/xp_level_config.h"
#include "core/item_type.h"
#include "core/services/singleton.h"

class UserData;

class ItemManager : public Singleton<ItemManager> {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using BuildingList = std::vector<std::shared_ptr<BuildingData>>;
    // Family -> level -> records, each in the order first entered. A family or level stays once entered, with a
    // list that may become empty.
    using ItemIndex = tsl::ordered_map<ItemFamily, tsl::ordered_map<std::int32_t, ItemList>>;
    // Section id -> building id -> buildings in the order registered; a building over several cells once.
    using BuildingIndex = tsl::ordered_map<std::int32_t, tsl::ordered_map<std::int32_t, BuildingList>>;

    static constexpr char separator = '-';

    // Item ids. A text without the separator, or with a part that is not a decimal number, gives 0 for it.
    static std::string GetItemID(ItemFamily family, std::int32_t level);
    static ItemFamily GetFamily(std::string_view itemID);
    static std::int32_t GetOrderInChain(std::string_view itemID);

    // The board index. Invariant: every record of UserData.tileData is listed once, under its own family and
    // level, and no other record is.
    void AddToItemCount(const std::shared_ptr<ItemData>& item);
    // By identity, under the family and level of the record's item id; nothing when it is not listed.
    void RemoveFromItemCount(const std::shared_ptr<ItemData>& item);
    std::int32_t GetItemCount(std::string_view itemID) const;
    // New lists, in index order.
    ItemList GetItemList(std::string_view itemID) const;
    // The boxes (level 1 of LockedItem) that hold `itemID` at lock level `level`.
    ItemList GetLockedItemList(std::string_view itemID, LockLevel level) const;
    // The free items of the id followed by the boxes holding it at level Locked. The boxes come whatever the flag
    // says.
    ItemList GetAllItemsOfType(std::string_view itemID, bool includeLockedItems) const;
    const ItemIndex& GetItemIndex() const { return countByLevelByFamily; }
    // Empties both indexes (a game reset).
    void ResetData();

    // The building index.
    void AddToBuildingList(const std::shared_ptr<BuildingData>& building);
    void RemoveFromBuildingList(const std::shared_ptr<BuildingData>& building);
    std::int32_t GetBuildingCount(std::int32_t sectionID, std::int32_t buildingID) const;
    // The live index, not a copy.
    BuildingIndex& GetBuildingsList() { return listByBIDBySID; }
    // How many buildings of the kind the player may place by now: the allowances of every level up to the
    // current one, summed (the table holds what each level adds). The player state is not consulted.
    std::int32_t GetBuildingCapacity(std::int32_t sectionID, std::int32_t buildingID, const UserData& user,
                                     const BuildingCountsByLevel& allowances) const;

    // Chain lookups. A family missing from the configuration gives None, 0 or null.
    ItemType GetItemType(std::string_view itemID) const;
    std::int32_t GetChainLength(ItemFamily family) const;
    ItemFamily GetParentFamily(ItemFamily family) const;
    ItemFamily GetChildFamily(ItemFamily family) const;
    // The chain of the producer that makes the family's items.
    std::shared_ptr<const ChainConfig> GetProducerConfigFromChildFamily(ItemFamily family) const;
    // The first crop field or factory, in the building configuration's order, that makes the producer's output
    // (or the producer's own family when it has no parent); none when no building makes it.
    std::optional<SectionAndBuilding> GetSectionAndBuildingIDForProducer(ItemFamily producerFamily) const;

    // The energy an item's level stands for: 2 to the power (level - 1).
    static std::int32_t GetRequiredEnergyForItem(std::string_view itemID);
    static std::int32_t GetRequiredEnergyForLevel(std::int32_t level);
    static std::int32_t GetRequiredEnergyForLevelAndCount(std::int32_t level, std::int32_t count);

private:
    ItemIndex countByLevelByFamily;
    BuildingIndex listByBIDBySID;
};

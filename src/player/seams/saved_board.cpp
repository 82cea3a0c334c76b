/*
 * Writes the board's items and the town's buildings into FlatBuffers tables, and makes them again
 * from such tables. Writing only reads the records it is given. Loading replaces the ids of moved
 * chains, checks each entry and hands what passes to the board model. That model files it in the
 * same player record that the taken-cell check of the next entry reads, so the order of the saved
 * entries decides who gets a disputed cell. A bad entry is logged and counted, and the load goes
 * on.
 */
#include "player/seams/saved_board.h"

#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "player/player_configs.h"
#include "player/save/saved_fields.h"
#include "player/save/user_fbs_to_struct.h"
#include "schema/game_play_data_generated.h"

namespace saved_board {

namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
using flatbuffers::String;
using saved_fields::I16;
using saved_fields::Time;
using saved_fields::U16;

constexpr std::int32_t kHouses = 1;  // the one section whose buildings keep the cell the player chose
// Box has to stay the highest value of LockLevel: LoadItems refuses any saved number above it,
// before SavedState casts the number to the enum.
constexpr auto kLastLockLevel = static_cast<std::uint16_t>(LockLevel::Box);

// A null offset leaves the field out of the table, so an absent text reads back as absent and not
// as an empty one.
Offset<String> Text(FlatBufferBuilder& fbb, const std::optional<std::string>& text) {
    return text ? fbb.CreateString(*text) : Offset<String>();
}

std::optional<std::string> Text(const String* text) {
    return text ? std::optional<std::string>(text->str()) : std::nullopt;
}

packets::Vector3IntFBS StoredCell(const Cell& cell) {
    return packets::Vector3IntFBS(I16(cell.x), I16(cell.y), I16(cell.z));
}

Cell SavedCell(const packets::Vector3IntFBS& position) {
    return Cell{position.X(), position.Y(), position.Z()};
}

Offset<TableVector<packets::ChestRewardFBS>> WriteChestRewards(FlatBufferBuilder& fbb, const ItemData& item) {
    // An unset list and an empty one are stored alike, as no field at all; SavedState then leaves
    // the list unset.
    if (!item.chestRewards || item.chestRewards->empty()) return {};
    std::vector<Offset<packets::ChestRewardFBS>> rewards;
    for (const ChestReward& reward : *item.chestRewards) {
        const auto id = fbb.CreateString(reward.itemID);
        rewards.push_back(packets::CreateChestRewardFBS(fbb, id, reward.locked));
    }
    return fbb.CreateVector(rewards);
}

Offset<flatbuffers::Vector<Offset<String>>> WriteOutputs(FlatBufferBuilder& fbb, const ItemData& item) {
    if (!item.producerProductIDs || item.producerProductIDs->empty()) return {};
    return fbb.CreateVectorOfStrings(*item.producerProductIDs);
}

Offset<packets::FactoryDataFBS> WriteFactory(FlatBufferBuilder& fbb, const FactoryData& factory) {
    Offset<TableVector<packets::FactorySlotFBS>> slots;
    if (!factory.processingItems.empty()) {
        std::vector<Offset<packets::FactorySlotFBS>> stored;
        for (const auto& [index, slot] : factory.processingItems) {
            // An empty slot is stored with its index alone. Reading gives the index back with no
            // item in it, so the slot itself is not lost.
            if (!slot) {
                stored.push_back(packets::CreateFactorySlotFBS(fbb, U16(index)));
                continue;
            }
            const auto id = fbb.CreateString(slot->processingID);
            stored.push_back(packets::CreateFactorySlotFBS(fbb, U16(index), id, Time(slot->processEndTime)));
        }
        slots = fbb.CreateVector(stored);
    }
    return packets::CreateFactoryDataFBS(fbb, U16(factory.slotsUnlocked), slots);
}

// The id a box or a bubble holds, moved with its chain when that is a chain of basic items; a producer's id
// never moves into another family.
std::optional<std::string> Migrated(const String* saved) {
    std::optional<std::string> id = Text(saved);
    // An absent, empty or unreadable id is passed on as saved. The decision falls in LoadItems,
    // where Unknown lets the absent and the empty one through.
    if (!id || id->empty()) return id;
    const auto parsed = ParseItemID(*id);
    if (!parsed) return id;
    const auto chain = PlayerConfigs().GetBaseConfig(parsed->family);
    if (!chain || chain->itemType != ItemType::BasicItem) return id;
    std::string replaced = UserFbsToStruct::GetReplacedItemID(*id);
    return replaced.empty() ? id : std::optional<std::string>(std::move(replaced));
}

// Absent and empty ids do not count as unknown, because an item that is neither box nor bubble has
// no content to check.
bool Unknown(const std::optional<std::string>& id) {
    return id && !id->empty() && !UserFbsToStruct::IsKnownItemID(*id);
}

// The saved item's state, with unknown ids left out of its lists. Counts what was left out in `skipped`.
ItemState SavedState(const packets::MergeItemFBS& saved, std::int32_t& skipped) {
    ItemState state;
    state.chestOpenEndTime = Time(saved.ChestOpenEndTime());
    if (const auto* rewards = saved.ChestRewards(); rewards && rewards->size() > 0) {
        // The list is set before its ids are checked. When each of them turns out unknown, the
        // item gets an empty list rather than an unset one.
        state.chestRewards.emplace();
        for (const packets::ChestRewardFBS* reward : *rewards) {
            std::string id = reward->ItemID() ? reward->ItemID()->str() : std::string();
            if (!UserFbsToStruct::IsKnownItemID(id)) {
                spdlog::warn("saved game: chest reward {} is not configured; left out", id);
                ++skipped;
                continue;
            }
            state.chestRewards->push_back(ChestReward{std::move(id), reward->Locked()});
        }
    }
    if (const auto* outputs = saved.ProducerSpawnerOutputs(); outputs && outputs->size() > 0) {
        state.producerProductIDs.emplace();
        for (const String* output : *outputs) {
            if (!UserFbsToStruct::IsKnownItemID(output->string_view())) {
                spdlog::warn("saved game: producer output {} is not configured; left out", output->str());
                ++skipped;
                continue;
            }
            state.producerProductIDs->push_back(output->str());
        }
    }
    state.lockedItemID = Migrated(saved.LockedItemID());
    state.duplicateBubbleID = Migrated(saved.DuplicateBubbleID());
    // The cast does no check of its own; it relies on LoadItems having compared the number with
    // kLastLockLevel first.
    state.lockedLevel = static_cast<LockLevel>(saved.LockedLevel());
    return state;
}

// The id of the item itself, moved by the same rule as the content in Migrated. A missing id
// becomes an empty text and an unreadable one stays as saved, so the log can show it and the board
// model decides on it.
std::string SavedItemID(const packets::MergeItemFBS& saved) {
    std::string id = saved.ItemID() ? saved.ItemID()->str() : std::string();
    const auto parsed = ParseItemID(id);
    if (!parsed) return id;
    const auto chain = PlayerConfigs().GetBaseConfig(parsed->family);
    if (!chain || chain->itemType != ItemType::BasicItem) return id;
    std::string replaced = UserFbsToStruct::GetReplacedItemID(id);
    return replaced.empty() ? id : replaced;
}

BuildingState SavedState(const packets::BuildingFBS& saved) {
    BuildingState state;
    state.buildEndTime = Time(saved.BuildEndTime());
    state.buildInProgress = saved.BuildInProgress();
    state.rotated = saved.Rotated();
    if (const auto* crop = saved.CropData()) state.cropData = CropData{Time(crop->LastCropTime())};
    if (const auto* factory = saved.FactoryData()) {
        FactoryData& made = state.factoryData.emplace();
        made.slotsUnlocked = factory->SlotsUnlocked();
        // Whatever slots a new FactoryData starts with are removed, so that the map holds the
        // saved ones and no others.
        made.processingItems.clear();
        if (const auto* slots = factory->ProcessingItems()) {
            for (const packets::FactorySlotFBS* slot : *slots) {
                // Indexing creates the key even when the slot is empty. The reset makes the last
                // entry count when an index is repeated: slot 2 saved first with an item and then
                // without one ends up empty.
                std::optional<FactorySlot>& entry = made.processingItems[slot->SlotIndex()];
                entry.reset();
                if (slot->ProcessingID() && slot->ProcessingID()->size() > 0) {
                    entry = FactorySlot{slot->ProcessingID()->str(), Time(slot->ProcessEndTime())};
                }
            }
        }
    }
    return state;
}

}  // namespace

flatbuffers::Offset<TableVector<packets::MergeItemFBS>> WriteItems(FlatBufferBuilder& fbb, const UserData& user) {
    std::vector<Offset<packets::MergeItemFBS>> items;
    for (const auto& [cell, item] : user.tileData) {
        // A cell can remain in the map without an item; it takes no entry in the save.
        if (!item) continue;
        // Lists and strings are finished before the item's table is begun, because FlatBuffers
        // does not allow building them while a table is open. A new field with an offset has to be
        // created up here as well.
        const auto rewards = WriteChestRewards(fbb, *item);
        const auto outputs = WriteOutputs(fbb, *item);
        const auto itemID = fbb.CreateString(item->itemID);
        const auto bubble = Text(fbb, item->duplicateBubbleID);
        const auto locked = Text(fbb, item->lockedItemID);
        const packets::Vector3IntFBS position = StoredCell(cell);
        packets::MergeItemFBSBuilder stored(fbb);
        stored.add_ItemID(itemID);
        // The cell is a struct that is copied into the table itself, so it is passed by address
        // instead of as an offset.
        stored.add_Position(&position);
        stored.add_ChestOpenEndTime(Time(item->chestOpenEndTime));
        stored.add_ChestRewards(rewards);
        stored.add_LockedItemID(locked);
        // The enum's number goes into the save, so renumbering LockLevel would change the meaning
        // of games already saved.
        stored.add_LockedLevel(U16(static_cast<std::int32_t>(item->lockedLevel)));
        stored.add_DuplicateBubbleID(bubble);
        stored.add_ProducerSpawnerOutputs(outputs);
        items.push_back(stored.Finish());
    }
    return fbb.CreateVector(items);
}

flatbuffers::Offset<TableVector<packets::BuildingFBS>> WriteBuildings(FlatBufferBuilder& fbb, const UserData& user) {
    std::vector<Offset<packets::BuildingFBS>> buildings;
    std::unordered_set<const BuildingData*> written;
    for (const auto& [cell, building] : user.landData) {
        // Several cells can share one building object, and the set recognises it by address. A
        // building filed under (2,3), (2,4), (3,3) and (3,4) is written for the first of them and
        // passed over for the other three.
        if (!building || !written.insert(building.get()).second) continue;
        // Crop and factory data are optional. A null offset leaves them out, and from the missing
        // field SavedState knows that the building has none. Like the item's lists, they are
        // finished before the building's table is begun.
        const auto crop = building->cropData ? packets::CreateCropDataFBS(fbb, Time(building->cropData->lastCropTime))
                                             : Offset<packets::CropDataFBS>();
        const auto factory =
            building->factoryData ? WriteFactory(fbb, *building->factoryData) : Offset<packets::FactoryDataFBS>();
        const packets::Vector3IntFBS position = StoredCell(cell);
        packets::BuildingFBSBuilder stored(fbb);
        stored.add_Position(&position);
        stored.add_SectionID(U16(building->sectionID));
        stored.add_BuildingID(U16(building->buildingID));
        stored.add_BuildEndTime(Time(building->buildEndTime));
        stored.add_Rotated(building->rotated);
        stored.add_BuildInProgress(building->buildInProgress);
        stored.add_CropData(crop);
        stored.add_FactoryData(factory);
        buildings.push_back(stored.Finish());
    }
    return fbb.CreateVector(buildings);
}

std::int32_t LoadItems(const TableVector<packets::MergeItemFBS>* items) {
    if (!items) return 0;
    TileMonitor* board = TileMonitor::Instance();
    // Without a board nothing can be made, so every entry counts as skipped and the caller does
    // not take the load for a complete one.
    if (!board) return static_cast<std::int32_t>(items->size());
    const UserData& user = board->User();
    std::int32_t skipped = 0;
    for (const packets::MergeItemFBS* saved : *items) {
        const std::string id = SavedItemID(*saved);
        if (!saved->Position()) {
            spdlog::warn("saved game: item {} has no cell; skipped", id);
            ++skipped;
            continue;
        }
        const Cell cell = SavedCell(*saved->Position());
        // The record already holds the items made earlier in this loop, so of two saved items on
        // one cell the first stays. A key without an item does not count as taken.
        if (const auto taken = user.tileData.find(cell); taken != user.tileData.end() && taken->second) {
            spdlog::warn("saved game: item {} on the taken cell {},{}; skipped", id, cell.x, cell.y);
            ++skipped;
            continue;
        }
        // Tested before SavedState runs, so an item refused here adds exactly one to the count,
        // whatever its lists hold.
        if (saved->LockedLevel() > kLastLockLevel) {
            spdlog::warn("saved game: item {} has the unknown lock level {}; skipped", id, saved->LockedLevel());
            ++skipped;
            continue;
        }
        ItemState state = SavedState(*saved, skipped);
        // SavedState may already have counted ids it left out of the lists. An item with two
        // unknown rewards and unknown locked content therefore adds 3 to the count, not 1.
        if (Unknown(state.lockedItemID) || Unknown(state.duplicateBubbleID)) {
            spdlog::warn("saved game: item {} holds an item that is not configured; skipped", id);
            ++skipped;
            continue;
        }
        if (!board->GetItemData(cell, id, std::move(state))) ++skipped;  // the board model logs why
    }
    return skipped;
}

std::int32_t LoadBuildings(const TableVector<packets::BuildingFBS>* buildings) {
    if (!buildings) return 0;
    TileMonitor* board = TileMonitor::Instance();
    if (!board) return static_cast<std::int32_t>(buildings->size());
    const UserData& user = board->User();
    const auto fixed = PlayerConfigs().GetFixedPositionsConfig();
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> seenOfKind;
    std::int32_t skipped = 0;
    for (const packets::BuildingFBS* saved : *buildings) {
        const std::int32_t section = saved->SectionID();
        const std::int32_t kind = saved->BuildingID();
        if (!saved->Position()) {
            spdlog::warn("saved game: building {}/{} has no cell; skipped", section, kind);
            ++skipped;
            continue;
        }
        Cell cell = SavedCell(*saved->Position());
        // The number goes up for each building with a cell, even if that building is skipped
        // further down, so later ones of its kind do not move up. With two fixed positions, the
        // first building gets index 0, the second index 1, and a third keeps its saved cell.
        const std::size_t nth = seenOfKind[{section, kind}]++;
        if (section != kHouses && fixed) {
            if (const auto bySection = fixed->posByTypeBySec.find(section); bySection != fixed->posByTypeBySec.end()) {
                const auto positions = bySection->second.find(kind);
                if (positions != bySection->second.end() && nth < positions->second.size()) {
                    cell = Cell{positions->second[nth].x, positions->second[nth].y, 0};
                }
            }
        }
        // Tested after the move to the fixed position, because that cell, and not the saved one,
        // is where the building will stand.
        if (const auto taken = user.landData.find(cell); taken != user.landData.end() && taken->second) {
            spdlog::warn("saved game: building {}/{} on the taken cell {},{}; skipped", section, kind, cell.x, cell.y);
            ++skipped;
            continue;
        }
        if (!board->GetBuildingData(true, cell, section, kind, SavedState(*saved))) ++skipped;  // logged there
    }
    return skipped;
}

// An id that parses can still belong to a chain the configuration lacks, which is why the callers
// above also test the chain they look up.
std::optional<ParsedItemID> ParseItemID(std::string_view itemID) {
    const ParsedItemID parsed{ItemManager::GetFamily(itemID), ItemManager::GetOrderInChain(itemID)};
    // Only the text that the registry would make for the family and level it reads is an item id.
    if (ItemManager::GetItemID(parsed.family, parsed.level) != itemID) return std::nullopt;
    return parsed;
}

std::string GetItemID(ItemFamily family, std::int32_t level) {
    return ItemManager::GetItemID(family, level);
}

}  // namespace saved_board

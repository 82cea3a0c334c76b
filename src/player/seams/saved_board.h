#pragma once
// The board and the town in the saved game: the items of UserData.tileData and the buildings of
// UserData.landData, written from their records and read back through the board model. The board stands later
// in the build than the player state; this file is the one place where the saved game reaches it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <flatbuffers/flatbuffers.h>

#include "config/item_family.h"
#include "player/user_data.h"

namespace packets {
struct MergeItemFBS;
struct BuildingFBS;
}  // namespace packets

namespace saved_board {

template <class Table>
using TableVector = flatbuffers::Vector<flatbuffers::Offset<Table>>;

// Every cell of tileData that holds an item, in the map's order.
flatbuffers::Offset<TableVector<packets::MergeItemFBS>> WriteItems(flatbuffers::FlatBufferBuilder& fbb,
                                                                   const UserData& user);
// Every distinct building of landData once, at the first cell it stands under in the map's order.
flatbuffers::Offset<TableVector<packets::BuildingFBS>> WriteBuildings(flatbuffers::FlatBufferBuilder& fbb,
                                                                      const UserData& user);

// Makes the saved items through the board model, which files them in the run's player state (UserMonitor's
// record), with the ids of chains that moved replaced. Answers the number of items skipped: those without a cell,
// on a cell already taken, with an unknown lock level, or with an id (also of the box's or bubble's content) that
// the configuration does not know. Unknown ids among a chest's rewards or a producer's outputs are left out of the list
// and counted too.
std::int32_t LoadItems(const TableVector<packets::MergeItemFBS>* items);
// Makes the saved buildings through the board model; every building but a house goes to the fixed position of
// its kind, the n-th building of a kind to the n-th position, or keeps its cell when there is none. Answers the
// number skipped: those without a cell, of a kind the configuration does not know, or on a cell already taken.
std::int32_t LoadBuildings(const TableVector<packets::BuildingFBS>* buildings);

// Item ids as the item registry makes and reads them. None for a text that is not an item id.
struct ParsedItemID {
    ItemFamily family = ItemFamily::None;
    std::int32_t level = 0;
};
std::optional<ParsedItemID> ParseItemID(std::string_view itemID);
std::string GetItemID(ItemFamily family, std::int32_t level);

}  // namespace saved_board

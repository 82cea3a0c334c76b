/*
 * Encodes a UserData into a FlatBuffer from the leaves up, because FlatBuffers does not allow a
 * string, vector or table to be started while another table is being built. Each Write function
 * therefore first creates its children, keeps their offsets, and creates its own table last.
 * GetGamePlayDataFBSFromUser does the same with the sections and finishes the buffer. Narrow
 * fields go through the clamping helpers, so a new field should too.
 */
#include "player/save/struct_to_fbs.h"

#include <optional>
#include <string>
#include <vector>

#include "core/time/zr_time.h"
#include "player/save/saved_fields.h"
#include "player/seams/saved_board.h"
#include "schema/game_play_data_generated.h"

namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;
using flatbuffers::String;
using flatbuffers::Vector;
using saved_fields::Time;
using saved_fields::U16;

// A null offset leaves the field out, while an empty text is stored as an empty string; the loader
// can thus tell "none" from "empty".
Offset<String> Text(FlatBufferBuilder& fbb, const std::optional<std::string>& text) {
    return text ? fbb.CreateString(*text) : Offset<String>();
}

// Works for a list or a set of strings. The strings are written first because the vector holds
// their offsets; an empty container gives an empty vector, not an absent one.
template <class Strings>
Offset<Vector<Offset<String>>> Texts(FlatBufferBuilder& fbb, const Strings& texts) {
    std::vector<Offset<String>> offsets;
    offsets.reserve(texts.size());
    for (const std::string& text : texts) offsets.push_back(fbb.CreateString(text));
    return fbb.CreateVector(offsets);
}

// Stores the batch and the task number; the loader sets TaskID's remaining member to false.
Offset<packets::IntKeyValueFBS> Pair(FlatBufferBuilder& fbb, const TaskID& key) {
    return packets::CreateIntKeyValueFBS(fbb, key.batchID, key.taskID);
}

Offset<Vector<Offset<packets::IntKeyValueFBS>>> Pairs(FlatBufferBuilder& fbb, const std::vector<TaskID>& keys) {
    std::vector<Offset<packets::IntKeyValueFBS>> offsets;
    offsets.reserve(keys.size());
    for (const TaskID& key : keys) offsets.push_back(Pair(fbb, key));
    return fbb.CreateVector(offsets);
}

// Areas are stored as 16-bit numbers, clamped: 70000 would become 65535 and a negative one 0, so
// area numbers must stay within that range to survive a save.
Offset<Vector<std::uint16_t>> Areas(FlatBufferBuilder& fbb, const std::set<std::int32_t>& areas) {
    std::vector<std::uint16_t> stored;
    stored.reserve(areas.size());
    for (std::int32_t area : areas) stored.push_back(U16(area));
    return fbb.CreateVector(stored);
}

// Gems and coins are written as they are, but xp and energy stop at 65535. The refill timer loses
// its fraction, 42.9 becoming 42.
Offset<packets::UserFBS> WriteUser(FlatBufferBuilder& fbb, const UserData& user) {
    return packets::CreateUserFBS(fbb, user.gems, user.coins, U16(user.xp), U16(user.energy), Time(user.lastEnergyBuy),
                                  U16(user.energyBuyCount), Time(user.lastBubbleSpawnTime),
                                  saved_fields::Seconds16(user.refillTimer));
}

Offset<packets::GameStateFBS> WriteGameState(FlatBufferBuilder& fbb, const UserData& user) {
    const auto items = saved_board::WriteItems(fbb, user);
    const auto buildings = saved_board::WriteBuildings(fbb, user);
    // The loader measures the time away from this moment to give back energy, so it must come from
    // the same server clock that CatchUpEnergy reads.
    const std::int64_t timestamp = Time(ZRTime::GetServerTime());
    const auto unlockedItems = Texts(fbb, user.unlockedItems);
    const auto unlockedAreas = Areas(fbb, user.unlockedAreas);
    const auto areasReady = Areas(fbb, user.areasReadyToUnlock);
    std::vector<Offset<packets::IntKeyValueFBS>> resets;
    for (const auto& [family, count] : user.resetCounts) {
        resets.push_back(packets::CreateIntKeyValueFBS(fbb, static_cast<std::int32_t>(family), count));
    }
    const auto resetCounts = fbb.CreateVector(resets);
    return packets::CreateGameStateFBS(fbb, items, buildings, timestamp, unlockedItems, unlockedAreas, areasReady,
                                       resetCounts);
}

Offset<packets::TasksFBS> WriteTasks(FlatBufferBuilder& fbb, const UserData& user) {
    const auto active = Pairs(fbb, user.activeTasks);
    const auto completed = Pairs(fbb, user.completedTasks);
    const auto activeAux = Pairs(fbb, user.activeAuxTasks);
    std::vector<Offset<packets::AuxTasksFBS>> auxData;
    for (const auto& [key, info] : user.activeAuxTasksData) {
        const auto required = Texts(fbb, info.itemsRequired);
        const auto description = Text(fbb, info.taskDescription);
        // The order is clamped to a signed field, so unlike the other small numbers it may be
        // negative.
        const auto stored = packets::CreateAuxTaskInfoFBS(fbb, saved_fields::I16(info.order), description, required);
        const auto taskId = fbb.CreateString(key);
        auxData.push_back(packets::CreateAuxTasksFBS(fbb, taskId, stored));
    }
    const auto auxDataVector = fbb.CreateVector(auxData);
    const auto delivering = Pair(fbb, user.deliveringTask);
    // The cyclic id is widened with its sign; the loader takes the low 32 bits, which gives the
    // same number back, negative ones included.
    return packets::CreateTasksFBS(fbb, active, completed, activeAux, auxDataVector, Time(user.lastAuxTasksSpawnTime),
                                   delivering, Time(user.deliveryEndTime), std::int64_t{user.lastCyclicTaskID});
}

Offset<packets::ShopFBS> WriteShop(FlatBufferBuilder& fbb, const UserData& user) {
    std::vector<Offset<packets::ShopOptionFBS>> deals;
    for (const ShopOption& deal : user.dailyDeals) {
        const auto currency = Text(fbb, deal.currency);
        const auto itemId = Text(fbb, deal.itemId);
        const auto productId = Text(fbb, deal.productID);
        // The currency is saved as its enumeration number, so renumbering GameCurrency would
        // change the meaning of existing saves.
        deals.push_back(packets::CreateShopOptionFBS(fbb, U16(deal.order), currency,
                                                     U16(static_cast<std::int32_t>(deal.gameCurrency)), deal.cost,
                                                     deal.value, itemId, productId, deal.itemCount));
    }
    const auto dealsVector = fbb.CreateVector(deals);
    return packets::CreateShopFBS(fbb, dealsVector, Time(user.nextDailyDealsTime), U16(user.dailydealsRefreshCount));
}

Offset<Vector<Offset<packets::NPCWalkInPosFBS>>> WriteWalkIns(FlatBufferBuilder& fbb, const UserData& user) {
    std::vector<Offset<packets::NPCWalkInPosFBS>> positions;
    for (const auto& [position, customer] : user.npcByWalkInPosition) {
        // A free position is still written, with neither name nor order, and the loader reads a
        // missing name as a free place.
        if (!customer) {
            positions.push_back(packets::CreateNPCWalkInPosFBS(fbb, U16(position)));
            continue;
        }
        const auto task = Pair(fbb, customer->taskID);
        const auto name = fbb.CreateString(customer->characterName);
        positions.push_back(packets::CreateNPCWalkInPosFBS(fbb, U16(position), name, task));
    }
    return fbb.CreateVector(positions);
}

}  // namespace

flatbuffers::FlatBufferBuilder StructToFbs::GetGamePlayDataFBSFromUser(const UserData& user) {
    FlatBufferBuilder fbb(kFirstCapacity);
    const auto stored = WriteUser(fbb, user);
    const auto gameState = WriteGameState(fbb, user);
    const auto tasks = WriteTasks(fbb, user);
    const auto rewardsQueue = Texts(fbb, user.rewardQueueItemIDs);
    const auto shop = WriteShop(fbb, user);
    const auto captions = Texts(fbb, user.captionsShown);
    const auto walkIns = WriteWalkIns(fbb, user);
    // The root refers to every section by offset, so it comes after all of them.
    const auto root = packets::CreateGamePlayDataFBS(fbb, stored, gameState, tasks, rewardsQueue, shop, captions,
                                                     walkIns, user.truckUnlocked);
    packets::FinishGamePlayDataFBSBuffer(fbb, root);
    // The finished bytes live inside the builder; a pointer to them is valid only as long as the
    // builder is.
    return fbb;
}

/*
 * Rebuilds a UserData from a saved game, checking it against the current configuration because
 * orders, items and walk-in places may have changed since the save. GetUserDataFromBytes verifies
 * the raw bytes and passes the root to GetUserDataFromFBS, which loads section by section into the
 * given record. The order matters: the wallet comes before the energy catch-up, and wallet and
 * progress before the offer of new areas. Entries left out are logged, and most kinds are added to
 * the returned count; 0 means that nothing counted was lost.
 */
#include "player/save/user_fbs_to_struct.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/time/zr_time.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/player_configs.h"
#include "player/save/saved_fields.h"
#include "player/seams/saved_board.h"
#include "player/user_monitor.h"
#include "schema/game_play_data_generated.h"
#include "schema/verified_buffer.h"

namespace {

using saved_fields::Time;

constexpr std::int32_t kRepeatedTaskStep = 1000;  // a repeated order's task number is k × 1000 + its place

void Log(const std::string& name) {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(name);
}

// For fields where an absent text and an empty one mean the same; OptionalText keeps the two
// apart.
std::string Text(const flatbuffers::String* text) {
    return text ? text->str() : std::string();
}

std::optional<std::string> OptionalText(const flatbuffers::String* text) {
    return text ? std::optional<std::string>(text->str()) : std::nullopt;
}

TaskID Key(const packets::IntKeyValueFBS& pair) {
    return TaskID{pair.Key(), pair.Val(), false};
}

// An absent vector reads as an empty list, and the saved order is kept.
std::vector<TaskID> Keys(const flatbuffers::Vector<flatbuffers::Offset<packets::IntKeyValueFBS>>* pairs) {
    std::vector<TaskID> keys;
    if (!pairs) return keys;
    keys.reserve(pairs->size());
    for (const packets::IntKeyValueFBS* pair : *pairs) keys.push_back(Key(*pair));
    return keys;
}

std::set<std::int32_t> Areas(const flatbuffers::Vector<std::uint16_t>* areas) {
    std::set<std::int32_t> set;
    if (areas) set.insert(areas->begin(), areas->end());
    return set;
}

// Whether the order configuration still has the order: a batch of the list and a place within that batch.
bool IsConfiguredTask(const TasksConfig& tasks, const TaskID& key) {
    // Batches count from 1 while the list counts from 0, so this check must come before the index
    // below.
    if (key.batchID < 1 || key.batchID > static_cast<std::int32_t>(tasks.tasksByBatch.size())) return false;
    // Task number 2003 is place 3 of its batch. A multiple of 1000 gives place 0 and a negative
    // number gives none above 0, so both are refused below.
    const std::int32_t place = key.taskID % kRepeatedTaskStep;
    const auto count =
        static_cast<std::int32_t>(tasks.tasksByBatch[static_cast<std::size_t>(key.batchID - 1)].tasks.size());
    return place >= 1 && place <= count;
}

void LoadWallet(UserData& user, const packets::UserFBS& saved) {
    user.gems = saved.Gems();
    user.coins = saved.Coins();
    user.xp = saved.Xp();
    user.energy = saved.Energy();
    user.lastEnergyBuy = Time(saved.LastEnergyBuy());
    user.energyBuyCount = saved.EnergyBuyCount();
    user.lastBubbleSpawnTime = Time(saved.LastBubbleSpawnTime());
    // A stored 0 is also what an absent field reads as, so the record keeps the timer it already
    // has.
    if (saved.LastEnergyRefillTimer() != 0) user.refillTimer = static_cast<float>(saved.LastEnergyRefillTimer());
}

// Clears or replaces each collection, so nothing of the record's earlier progress mixes with the
// saved one.
void LoadProgress(UserData& user, const packets::GameStateFBS& state) {
    user.unlockedItems.clear();
    if (const auto* ids = state.UnlockedItems()) {
        for (const flatbuffers::String* id : *ids) user.unlockedItems.insert(id->str());
    }
    user.unlockedAreas = Areas(state.UnlockedAreas());
    user.areasReadyToUnlock = Areas(state.AreasReadyToUnlock());
    user.resetCounts.clear();
    if (const auto* counts = state.ResetCounts()) {
        for (const packets::IntKeyValueFBS* count : *counts) {
            user.resetCounts[static_cast<ItemFamily>(count->Key())] = count->Val();
        }
    }
}

void LoadTasks(UserData& user, const packets::TasksFBS* saved, const TasksConfig& config) {
    if (!saved) return;  // the fresh record's first batch stays
    user.activeTasks.clear();
    for (const TaskID& key : Keys(saved->ActiveTasks())) {
        // Only active orders are checked against the configuration; completed and auxiliary ones
        // are taken as saved. A dropped order is logged but does not enter the skipped count.
        if (IsConfiguredTask(config, key)) {
            user.activeTasks.push_back(key);
        } else {
            spdlog::info("saved game: order {} is no longer configured; dropped", key.ToString());
        }
    }
    user.completedTasks = Keys(saved->CompletedTasks());
    user.activeAuxTasks = Keys(saved->ActiveAuxTasks());
    user.activeAuxTasksData.clear();
    if (const auto* data = saved->ActiveAuxTasksData()) {
        for (const packets::AuxTasksFBS* entry : *data) {
            TaskInfoData info;
            if (const auto* stored = entry->TaskInfo()) {
                info.order = stored->Order();
                info.taskDescription = OptionalText(stored->Td());
                if (const auto* required = stored->Ir()) {
                    for (const flatbuffers::String* id : *required) info.itemsRequired.push_back(id->str());
                }
            }
            // The entry is kept even without stored task info, then with default values. A
            // repeated id overwrites the earlier entry.
            user.activeAuxTasksData[Text(entry->TaskId())] = std::move(info);
        }
    }
    user.lastAuxTasksSpawnTime = Time(saved->LastAuxTasksSpawnTime());
    user.deliveringTask = saved->DeliveringTask() ? Key(*saved->DeliveringTask()) : TaskID{};
    user.deliveryEndTime = saved->DeliveryEndTime() == 0 ? ZRTime::UnixEpoch() : Time(saved->DeliveryEndTime());
    // Takes the low 32 bits, undoing the encoder's widening: a stored -1 comes back as -1.
    user.lastCyclicTaskID = static_cast<std::int32_t>(static_cast<std::uint32_t>(saved->LastCyclicTaskId()));
}

// Keeps the queue's order and returns how many rewards were left out because their chain or level
// is no longer configured.
std::int32_t LoadRewardQueue(UserData& user, const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* ids) {
    user.rewardQueueItemIDs.clear();
    std::int32_t skipped = 0;
    if (!ids) return skipped;
    for (const flatbuffers::String* id : *ids) {
        if (!UserFbsToStruct::IsKnownItemID(id->string_view())) {
            spdlog::warn("saved game: reward {} is not configured; left out of the queue", id->str());
            ++skipped;
            continue;
        }
        user.rewardQueueItemIDs.push_back(id->str());
    }
    return skipped;
}

std::int32_t LoadShop(UserData& user, const packets::ShopFBS& shop) {
    user.dailydealsRefreshCount = shop.DailydealsRefreshCount();
    user.nextDailyDealsTime = Time(shop.NextDailyDealsTime());
    std::int32_t skipped = 0;
    if (!shop.DailyDeals()) return skipped;
    for (const packets::ShopOptionFBS* saved : *shop.DailyDeals()) {
        ShopOption deal;
        deal.order = saved->Order();
        deal.currency = OptionalText(saved->Curr());
        deal.gameCurrency = static_cast<GameCurrency>(saved->GameCurrency());
        deal.cost = saved->Cost();
        deal.value = saved->Value();
        deal.itemId = OptionalText(saved->ItemId());
        deal.productID = OptionalText(saved->ProductId());
        deal.itemCount = saved->ItemCount();
        // A deal without an item id has nothing to look up and is accepted; one that names an item
        // must name a configured one.
        if (deal.itemId && !deal.itemId->empty() && !UserFbsToStruct::IsKnownItemID(*deal.itemId)) {
            spdlog::warn("saved game: daily deal of {} is not configured; skipped", *deal.itemId);
            ++skipped;
            continue;
        }
        user.dailyDeals.push_back(std::move(deal));
    }
    return skipped;
}

std::int32_t LoadWalkIns(UserData& user, const packets::GamePlayDataFBS& fbs, const TasksConfig& config) {
    user.npcByWalkInPosition.clear();
    for (std::int32_t position = 0; position < UserData::kWalkInPositions; ++position) {
        // The subscript alone creates the entry, with no customer in it, so each position has a
        // key even if the save does not mention it.
        user.npcByWalkInPosition[position];
    }
    std::int32_t skipped = 0;
    if (!fbs.NpcWalkInPositions()) return skipped;
    for (const packets::NPCWalkInPosFBS* saved : *fbs.NpcWalkInPositions()) {
        const std::int32_t position = saved->Position();
        // Tested before the subscript below, which would otherwise add a position that does not
        // exist. The encoder stores positions unsigned, so there is no lower bound to test.
        if (position >= UserData::kWalkInPositions) {
            spdlog::warn("saved game: walk-in position {} does not exist; skipped", position);
            ++skipped;
            continue;
        }
        std::optional<WalkInTaskPos>& slot = user.npcByWalkInPosition[position];
        // The last entry for a position wins, even one that leaves it free.
        slot.reset();
        if (!saved->CharacterName() || saved->CharacterName()->size() == 0) continue;
        if (!saved->TaskID()) {
            spdlog::warn("saved game: walk-in customer {} carries no order; the position is free",
                         saved->CharacterName()->str());
            ++skipped;
            continue;
        }
        const TaskID key = Key(*saved->TaskID());
        // An order whose batch is below 1 is not looked up in the configuration, and its customer
        // stays. A customer whose configured order has gone leaves the position free, without
        // being counted as skipped.
        if (key.batchID >= 1 && !IsConfiguredTask(config, key)) continue;
        slot = WalkInTaskPos{saved->CharacterName()->str(), key};
    }
    return skipped;
}

// Offers every area that the levels reached so far open and that the player has not opened, at every load.
void OfferReachedAreas(UserData& user) {
    const auto levels = PlayerConfigs().GetXpLevelConfig();
    UserMonitor* monitor = UserMonitor::Instance();
    if (!levels || !monitor) return;
    // Level 3 covers the first three entries, 0 to 2. The lower bound of 0 matters because a
    // negative level cast to an unsigned size would become huge.
    const auto reached = static_cast<std::size_t>(std::max(monitor->GetLevelForXp(user.xp).first, 0));
    EventMonitor* bus = EventMonitor::Instance();
    for (std::size_t i = 0; i < std::min(reached, levels->levels.size()); ++i) {
        for (std::int32_t area : levels->levels[i].unlockedAreas) {
            if (user.unlockedAreas.contains(area)) continue;
            // Inserted before the event, so that a listener already finds the area in the set. The
            // event also goes out for an area that was in the set before.
            user.areasReadyToUnlock.insert(area);
            if (bus) bus->TriggerEvent(events::AreaReadyToUnlock, area);
        }
    }
}

}  // namespace

// Fills `user` in place and returns the number of skipped entries and missing tables. The order
// configuration must be loaded, since it is dereferenced without a check.
std::int32_t UserFbsToStruct::GetUserDataFromFBS(UserData& user, const packets::GamePlayDataFBS& fbs) {
    Log("user_deser_start");
    std::int32_t skipped = 0;
    // The encoder always writes these four tables; a saved game without one did not load in full.
    const auto missing = [&skipped](const void* table, const char* name) {
        if (table) return false;
        spdlog::warn("saved game: no {} table", name);
        ++skipped;
        return true;
    };
    const packets::GameStateFBS* state = fbs.GameState();
    if (!missing(fbs.User(), "player")) LoadWallet(user, *fbs.User());
    // Needs the energy and timer that LoadWallet has just set. Without a game state the time
    // counts from 1970, which with any ordinary refill period fills the energy to its ceiling.
    CatchUpEnergy(user, Time(state ? state->Timestamp() : 0));
    // Called for its warning and count; the result is not needed, as the next line tests the
    // pointer itself.
    missing(state, "board");
    if (state) {
        skipped += saved_board::LoadItems(state->Items());
        skipped += saved_board::LoadBuildings(state->Buildings());
        LoadProgress(user, *state);
    }
    Log("user_deser_tasks");
    const auto tasks = PlayerConfigs().GetTasksConfig();
    missing(fbs.Tasks(), "orders");
    LoadTasks(user, fbs.Tasks(), *tasks);
    skipped += LoadRewardQueue(user, fbs.RewardsQueue());
    if (!missing(fbs.Shop(), "shop")) skipped += LoadShop(user, *fbs.Shop());
    user.captionsShown.clear();
    if (const auto* captions = fbs.CaptionsShown()) {
        for (const flatbuffers::String* caption : *captions) user.captionsShown.insert(caption->str());
    }
    skipped += LoadWalkIns(user, fbs, *tasks);
    user.truckUnlocked = fbs.TruckUnlocked();
    // Must follow LoadWallet, which sets the xp, and LoadProgress, which sets the opened areas and
    // would overwrite the offers added here.
    OfferReachedAreas(user);
    Log("user_deser_end");
    return skipped;
}

// Gives no value if the bytes fail verification, and `user` is then untouched. The bytes are
// copied because Open takes a vector of its own, and `saved` keeps that buffer alive while the
// loaders copy texts out of it.
std::optional<std::int32_t> UserFbsToStruct::GetUserDataFromBytes(UserData& user, std::span<const std::uint8_t> bytes) {
    const auto saved =
        VerifiedBuffer<packets::GamePlayDataFBS>::Open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!saved) return std::nullopt;
    return GetUserDataFromFBS(user, saved->root());
}

void UserFbsToStruct::CatchUpEnergy(UserData& user, DateTime savedAt) {
    const std::int32_t maxEnergy = UserData::Shared().defaultMaxEnergy;
    // Energy above the ceiling is kept, not cut down; the timer rests at 0 as long as no refill is
    // due.
    if (user.energy >= maxEnergy) {
        user.refillTimer = 0.0f;
        return;
    }
    const std::int32_t R = user.defaultRefillTime;
    if (R <= 0) return;  // no refill configured: nothing to catch up
    const float away = std::chrono::duration<float>(ZRTime::GetServerTime() - savedAt).count();
    const float S = std::max(away, 0.0f);  // a clock that went back: no time passed
    const float T = user.refillTimer;
    const float E = std::fmod(S, static_cast<float>(R));
    // T is the time left to the next point and R the full period. With R = 120, T = 50 and 300
    // seconds away, E is 60: two whole periods give 2 points, and 60 > 50 gives one more, so 3.
    const std::int64_t gained = static_cast<std::int64_t>(S) / R + (E > T ? 1 : 0);
    user.energy = static_cast<std::int32_t>(std::min<std::int64_t>(user.energy + gained, maxEnergy));
    // Continuing that example, 50 - 60 + 120 leaves 110 seconds: points fell due at 50, 170 and
    // 290, and the next is due at 410. Reaching the ceiling stops the timer.
    user.refillTimer = user.energy < maxEnergy ? T - E + (E > T ? static_cast<float>(R) : 0.0f) : 0.0f;
}

// Known means that the text parses, the family has a configured chain and the level, counted from
// 1, lies within its length.
bool UserFbsToStruct::IsKnownItemID(std::string_view itemID) {
    const auto parsed = saved_board::ParseItemID(itemID);
    if (!parsed) return false;
    const auto chain = PlayerConfigs().GetBaseConfig(parsed->family);
    return chain && parsed->level >= 1 && parsed->level <= static_cast<std::int32_t>(chain->items.size());
}

// Works out which item should stand in for one whose chain has changed; an empty result means no
// replacement. Two rules are tried, and when both apply the second, for a finished chain, wins.
std::string UserFbsToStruct::GetReplacedItemID(std::string_view currID) {
    const auto parsed = saved_board::ParseItemID(currID);
    if (!parsed) return {};
    ConfigStore& configs = PlayerConfigs();
    const auto chain = configs.GetBaseConfig(parsed->family);
    if (!chain) return {};
    std::string result;
    if (chain->parentSpawner != ItemFamily::None) {
        const auto producer = configs.GetBaseConfig(chain->parentSpawner);
        std::vector<ItemFamily> yields;
        // The producer's first item stands for what it yields. Outputs whose id is absent or does
        // not parse are passed over, and with no usable output the rule does nothing.
        if (producer && !producer->items.empty() && producer->items.front().producerSpawner) {
            for (const StringIntKeyValue& output : producer->items.front().producerSpawner->itemVsProb) {
                const auto id = output.key ? saved_board::ParseItemID(*output.key) : std::nullopt;
                if (id) yields.push_back(id->family);
            }
        }
        // If the producer no longer yields this family, the item moves to the first family it does
        // yield, at the same level or that chain's last: level 5 becomes level 3 in a chain of
        // three.
        if (!yields.empty() && std::find(yields.begin(), yields.end(), parsed->family) == yields.end()) {
            if (const auto target = configs.GetBaseConfig(yields.front()); target && !target->items.empty()) {
                const auto length = static_cast<std::int32_t>(target->items.size());
                result = saved_board::GetItemID(yields.front(), std::min(parsed->level, length));
            }
        }
    }
    // An item at or past the end of a chain that leads to a child spawner becomes that spawner at
    // level 1.
    if (chain->childSpawner != ItemFamily::None && parsed->level >= static_cast<std::int32_t>(chain->items.size())) {
        result = saved_board::GetItemID(chain->childSpawner, 1);
    }
    return result;
}

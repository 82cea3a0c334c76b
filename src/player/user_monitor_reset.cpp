// The game reset: the player starts over at a chosen level, keeping the record itself.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "player/player_configs.h"
#include "player/seams/board_calls.h"
#include "player/user_monitor.h"

namespace {

constexpr std::int64_t kNewPlayerCoins = 25;
constexpr std::int64_t kNewPlayerGems = 25;
constexpr std::int32_t kCoinsPerResetLevel = 500;
constexpr std::int32_t kGemsPerResetLevel = 20;
constexpr std::int32_t kOrdersAtReset = 3;
// A reset to one of these levels brings the first walk-in customer at once.
constexpr std::int32_t kFirstCustomerLevels[] = {3, 4};
constexpr const char* kFirstCustomer = "Old_Lady";

}  // namespace

// Does nothing unless the reset flag is both stored and true. Otherwise it empties the progress
// first, sets the starting amounts next and adds the gains of the chosen level last, since each
// step builds on the one before.
void UserMonitor::ResetUserOnGameReset(std::int32_t resetLevel) {
    const std::string resetFlag(Prefs::GamePrefs::GameReset);
    if (!ZRPlayerPrefs::HasKey(resetFlag) || !ZRPlayerPrefs::GetBool(resetFlag)) return;
    UserData& user = *userData;
    const std::int32_t maxEnergy = UserData::Shared().defaultMaxEnergy;

    user.tileData = {};
    user.landData = {};
    user.activeTasks = {};
    user.completedTasks = {};
    user.activeAuxTasksData = {};
    user.activeAuxTasks = {};
    user.areasReadyToUnlock = {};
    user.unlockedItems = {};
    user.captionsShown = {};
    user.resetCounts = {};
    user.dailyDeals = {};
    user.rewardQueueItemIDs = {};
    user.deliveringTask = TaskID{0, 0};
    user.deliveryEndTime = kMinDateTime;
    user.truckUnlocked = false;
    user.unlockedAreas = {0, 1};
    user.npcByWalkInPosition = {};
    // Gives every walk-in position an entry that holds no customer, rather than leaving the map
    // without keys.
    for (std::int32_t position = 0; position < UserData::kWalkInPositions; ++position) {
        user.npcByWalkInPosition[position] = std::nullopt;
    }

    // The arguments are coins, gems, XP and energy. The level's gains come on top of these
    // amounts, so this call has to stay ahead of them.
    ResetUser(kNewPlayerCoins, kNewPlayerGems, 0, maxEnergy);
    // The bar starts full, so no refill runs: a countdown left running would fill it past the ceiling.
    user.refillTimer = 0.0f;
    // A reset to level 4 makes the orders {4, 1}, {4, 2} and {4, 3} active.
    for (std::int32_t task = 1; task <= kOrdersAtReset; ++task) user.activeTasks.push_back(TaskID{resetLevel, task});

    // Level 1 keeps the plain starting amounts, and the test also keeps GetMaxXpForLevel from
    // being asked about level 0. A reset to level 3 adds 1500 coins and 60 gems to the 25 of each.
    if (resetLevel > 1) {
        AddXp(GetMaxXpForLevel(resetLevel - 1), true);
        AddCoins(kCoinsPerResetLevel * resetLevel, true);
        AddGems(kGemsPerResetLevel * resetLevel, true);
        // Asked after the XP is added, so that the current level can reflect the reset. The
        // comparison is strict: a player exactly at kTruckUnlockLevel does not get the truck here.
        user.truckUnlocked = later_parts::kTruckUnlockLevel < GetCurrentLevel();
    }

    if (const auto captions = PlayerConfigs().GetCaptionsConfig()) {
        // The scene names themselves are the preference keys; they are stored apart from the
        // player record, so clearing captionsShown does not remove them.
        for (const auto& [scene, caption] : captions->scenes) ZRPlayerPrefs::DeleteKey(scene);
    }

    const bool firstCustomerLevel = std::find(std::begin(kFirstCustomerLevels), std::end(kFirstCustomerLevels),
                                              resetLevel) != std::end(kFirstCustomerLevels);
    const bool allFree = std::all_of(user.npcByWalkInPosition.begin(), user.npcByWalkInPosition.end(),
                                     [](const auto& slot) { return !slot.second; });
    if (firstCustomerLevel && allFree) {
        // The customer carries the first of the orders made active above: {3, 1} after a reset to
        // level 3.
        user.npcByWalkInPosition[0] = WalkInTaskPos{kFirstCustomer, TaskID{resetLevel, 1}};
    }
    spdlog::info("game reset to level {}", resetLevel);
}

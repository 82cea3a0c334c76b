#pragma once
// The whole state of one player in memory: wallet, energy and its refill timer, XP, what has been discovered and
// opened, the board and town cells, orders, the truck, the reward queue, the daily deals, the captions shown, the
// walk-in customers, the server clock base, and the tuning constants of the rules that read it. A plain record:
// every subsystem reads and writes its fields; the wallet, energy and XP change only through UserMonitor, which
// holds the one live record.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/economy_config.h"
#include "config/item_family.h"
#include "config/tasks_config.h"
#include "core/task_id.h"
#include "core/time/date_time.h"
#include "player/cell.h"
#include "player/walk_in_task_pos.h"

class ItemData;
class BuildingData;

class UserData {
public:
    // State that belongs to the class, not to a record: it outlives the replacement of the record and lasts for
    // the run. The energy ceiling is rewritten by every construction.
    struct ClassWide {
        std::int32_t sessionCount = 0;                 // the number of the next merge-count report
        std::int32_t itemsMergedInOneSession = 0;      // merges since the last merge-count report
        std::int32_t defaultMaxEnergy = 150;           // the refill stops here
        float customerReturnTimeAfterDeliver = 25.0f;  // seconds
        float customerReturnTimeAfterSkip = 15.0f;     // seconds
        float truckRepairTime = 25.0f;                 // seconds
    };
    static ClassWide& Shared();

    static constexpr std::int32_t kDefaultRefillSeconds = 90;
    // The saved game and the messages hold the energy and the XP in 16 bits.
    static constexpr std::int32_t kMaxStoredValue = 65535;

    // Starts a new player: the whole first order batch active, areas 0 and 1 open, three free walk-in positions,
    // the energy ceiling and the seconds per refill point taken from the common information. With no order batch
    // configured the active orders start empty.
    UserData(std::shared_ptr<const TasksConfig> tasks, std::shared_ptr<const CommonInfoConfig> commonInfo);

    // Identity slots; the identity itself lives in the platform's preferences.
    std::string id;
    std::string name;
    std::string gameCode;

    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int32_t energy = 0;                      // may exceed the ceiling through rewards and purchases
    std::int32_t xp = 0;                          // total experience; the level follows from it
    DateTime lastEnergyBuy = kMinDateTime;        // device UTC
    std::int32_t energyBuyCount = 0;              // since the price ladder's last daily reset
    DateTime lastBubbleSpawnTime = kMinDateTime;  // device UTC
    float refillTimer = 0.0f;  // seconds to the next refill point; 0 exactly when the refill is stopped

    // A cell may keep its key after its item is gone. Cells are entered row by row, x fastest, area after area.
    tsl::ordered_map<Cell, std::shared_ptr<ItemData>, CellHash> tileData;
    tsl::ordered_map<Cell, std::shared_ptr<BuildingData>, CellHash> landData;  // one record under each cell it covers
    std::unordered_set<std::string> unlockedItems;
    std::set<std::int32_t> unlockedAreas;
    std::set<std::int32_t> areasReadyToUnlock;  // reached by level, not yet opened
    std::map<ItemFamily, std::int32_t> resetCounts;
    std::vector<TaskID> activeTasks;
    std::vector<TaskID> completedTasks;
    std::vector<TaskID> activeAuxTasks;
    std::unordered_map<std::string, TaskInfoData> activeAuxTasksData;  // by the order's text form, "-1,3"
    DateTime lastAuxTasksSpawnTime = kMinDateTime;                     // server time
    TaskID deliveringTask;
    DateTime deliveryEndTime = kMinDateTime;
    std::int32_t lastCyclicTaskID = 0;
    std::deque<std::string> rewardQueueItemIDs;  // oldest first
    std::vector<ShopOption> dailyDeals;
    DateTime nextDailyDealsTime = kMinDateTime;  // device UTC
    std::int32_t dailydealsRefreshCount = 0;
    std::unordered_set<std::string> captionsShown;
    std::map<std::int32_t, std::optional<WalkInTaskPos>> npcByWalkInPosition;  // keys 0, 1, 2; none: free
    bool truckUnlocked = false;
    DateTime serverUtc = kMinDateTime;  // the base of the game clock; not saved
    bool appUpdateAvailable = false;

    // Tuning constants, fixed after construction.
    std::int32_t duplicateBubbleGemCost = 4;
    float duplicateItemBubbleInterval = 120.0f;  // seconds, device UTC
    float duplicateItemBubbleLifeTime = 60.0f;   // seconds
    float duplicateItemBubbleProb = 40.0f;       // percent
    float duplicateItemMinLevelReq = 4.0f;       // level
    std::int32_t shopUnlockLevel = 3;
    std::int32_t xpIntroduceBatch = 1;
    std::int32_t sellUnlockBatch = 2;
    std::int32_t duplicateCoinRewardL3Prob = 50;             // percent
    std::int32_t defaultRefillTime = kDefaultRefillSeconds;  // seconds per refill point
    std::int32_t rareItemLevel = 5;
    float deliveryTime = 7.3f;  // seconds

    std::shared_ptr<const TasksConfig> tasksConfig;
    std::shared_ptr<const CommonInfoConfig> commonInfoConfig;

    static constexpr std::int32_t kWalkInPositions = 3;
};

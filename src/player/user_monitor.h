#pragma once
// Keeps the one live player state and is the only place that changes the wallet, the energy and the XP; each
// change can tell the HUD over the event bus. It runs the energy refill after each frame and catches it up from
// the game clock on return from the background, turns XP into levels, and hands out each new level's rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/config_type.h"
#include "config/economy_config.h"
#include "config/xp_level_config.h"
#include "core/services/singleton.h"
#include "core/time/date_time.h"
#include "player/user_data.h"

class UserMonitor : public Singleton<UserMonitor> {
public:
    bool userGetDone = false;
    // Empty until the configuration sync makes the player state.
    std::unique_ptr<UserData> userData;
    // Taken once at creation: a newer level or daily-deals file governs these rules from the next start on.
    std::shared_ptr<const XPLevelConfig> levelConfig;
    std::shared_ptr<const DailyDealsConfig> dailyDealsConfig;
    float dailyDealsRefreshTimeLeft = 0.0f;
    DateTime lastMinimized = kMinDateTime;  // game clock; none until the first trip to the background
    float lastRefillTimeLeft = 0.0f;        // seconds

    // A negative amount spends. No operation caps coins or gems, nor checks the balance.
    void AddCoins(std::int32_t amount, bool updateHud);
    void SetCoins(std::int64_t value);
    void AddGems(std::int32_t amount, bool updateHud);
    void SetGems(std::int64_t value);
    // Energy may rise above the refill ceiling; a fall below it restarts a stopped refill.
    void AddEnergy(std::int32_t amount, bool updateHud);
    void SetEnergy(std::int32_t value);  // leaves the refill timer alone
    // Runs the level rules and always tells the HUD. The total saturates at what the saved game can hold.
    void AddXp(std::int32_t amount, bool updateHud);
    void SetXp(std::int32_t value);
    void ResetUser(std::int64_t coins, std::int64_t gems, std::int32_t xp, std::int32_t energy);

    std::int32_t GetCurrentLevel() const;
    // The first level whose maxXp exceeds `xp`; at or past the last level's maxXp, the last level; with no
    // levels configured, level 1 and an empty record.
    std::pair<std::int32_t, XpAndLevel> GetLevelForXp(std::int64_t xp) const;
    // The maxXp of level `level` (from 1); 0 for a level that is not configured.
    std::int32_t GetMaxXpForLevel(std::int32_t level) const;

    // Queues the level-up modal of `newLevel` (due from `startTime`, wait-list milliseconds) and hands out the
    // level's rewards: credited at once below the auto-reward level, queued for the reward queue from it on.
    void LevelUpRewards(std::int32_t newLevel, std::int64_t startTime);
    // The fly-ins of a confirmed level-up: the credited consumables and the areas now ready to open.
    void LevelUpRewardsAnim(std::int32_t newLevel);

    // Catches the refill up for the game-clock time since `since`, with `refillLeft` seconds left on the timer
    // then: on return from the background, and when a saved game is loaded. A clock that went backwards counts
    // as no time passed.
    void CatchUpRefill(DateTime since, float refillLeft);

    UserData* GetUser() const { return userData.get(); }
    void Initialize() {}

    // The exchange with the user service, once a run: at the join acknowledgement the user get goes out with
    // the local saved game; its answer gives the player's identity and starts the configuration check; on
    // "configs-synced" the run's player state is made from it.
    //
    // Has the user service's messages come here for the rest of the run.
    static void ListenToUserService();
    // Each join acknowledgement: the user get until its answer has come; afterwards "ui-gl", and the requests
    // of the configuration check that are still awaited go out again.
    void OnRouterAck();
    void SendUserGet();
    void SendGetConfig(ConfigType type);
    // A user-service answer whose payload has verified as the endpoint's answer table.
    void OnMessage(const std::string& endpoint, std::vector<std::uint8_t> payload);
    // Makes the run's player state from the kept answer: the server's saved game when it carries one, else a
    // new player with the wallet, XP and energy the server gives.
    void InitializeUserOnConfigSync();
    // The kept user-get answer, a verified UserGetResponseFBS; empty until it has come.
    std::vector<std::uint8_t> userGetResponse;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    const XpAndLevel* LevelRecord(std::int32_t level) const;
};

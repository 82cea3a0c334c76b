/*
 * Applies the rules that tie the player's energy, XP, levels and rewards together. AddXp compares
 * the level before and after a change and runs LevelUpRewards for each level gained, which queues
 * the modal and credits or queues the chests; LevelUpRewardsAnim raises the matching fly-in events
 * without crediting anything. The refill timer is shared by three paths: LateUpdate counts it
 * down, AddEnergy stops or restarts it around the ceiling, and CatchUpRefill recomputes it after
 * time away. The Add and Set operations dereference userData, so it must exist before they run.
 */
#include "player/user_monitor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/item_type.h"
#include "core/run_host.h"
#include "core/time/zr_time.h"
#include "core/waitlist/waitlist_monitor.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/player_configs.h"
#include "player/seams/level_up_opener.h"

namespace {

constexpr const char* kBoardScene = "MergeBoardScene";
constexpr std::int64_t kLevelUpDelayMillis = 500;

// A consumable reward as the chain configuration knows it: family, level and amount.
struct Consumable {
    ItemFamily family = ItemFamily::None;
    std::int32_t level = 0;
    std::int32_t value = 0;
};

// The consumable that an item id ("1-3") names, or none when the id names another kind or no configured level.
std::optional<Consumable> FindConsumable(std::string_view itemID) {
    // "1-3" gives family 1 and level 3, and level 3 reads index 2 of the chain. An entry without
    // consumable data still yields a result, with the value 0.
    const auto dash = itemID.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::int32_t family = 0;
    std::int32_t level = 0;
    const char* end = itemID.data() + itemID.size();
    if (std::from_chars(itemID.data(), itemID.data() + dash, family).ec != std::errc{}) return std::nullopt;
    if (std::from_chars(itemID.data() + dash + 1, end, level).ec != std::errc{}) return std::nullopt;
    const auto chain = PlayerConfigs().GetBaseConfig(static_cast<ItemFamily>(family));
    if (!chain || chain->itemType != ItemType::Consumable) return std::nullopt;
    if (level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return std::nullopt;
    const auto& consumable = chain->items[static_cast<std::size_t>(level - 1)].consumable;
    return Consumable{chain->family, level, consumable ? consumable->value : 0};
}

void Raise(const auto& event) {
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(event);
}

}  // namespace

void UserMonitor::Awake() {
    Singleton<UserMonitor>::Awake();
    levelConfig = PlayerConfigs().GetXpLevelConfig();
    dailyDealsConfig = PlayerConfigs().GetDailyDealsConfig();
}

void UserMonitor::AddCoins(std::int32_t amount, bool updateHud) {
    userData->coins += amount;
    if (updateHud) Raise(events::CoinsHudUpdate);
}

void UserMonitor::SetCoins(std::int64_t value) {
    userData->coins = value;
    Raise(events::CoinsHudUpdate);
}

void UserMonitor::AddGems(std::int32_t amount, bool updateHud) {
    userData->gems += amount;
    if (updateHud) Raise(events::GemsHudUpdate);
}

void UserMonitor::SetGems(std::int64_t value) {
    userData->gems = value;
    Raise(events::GemsHudUpdate);
}

void UserMonitor::AddEnergy(std::int32_t amount, bool updateHud) {
    const std::int64_t sum = std::int64_t{userData->energy} + amount;
    userData->energy = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    // At the ceiling the refill stops. Below it a stopped timer gets a full period, while a
    // running one keeps its remaining time, so spending energy does not push the next point back:
    // 40 seconds left stay 40.
    if (userData->energy >= UserData::Shared().defaultMaxEnergy) {
        spdlog::debug("um: {}", userData->refillTimer);
        userData->refillTimer = 0.0f;
    } else if (userData->refillTimer <= 0.0f) {
        userData->refillTimer = static_cast<float>(userData->defaultRefillTime);
    }
    if (updateHud) Raise(events::EnergyHudUpdate);
}

void UserMonitor::SetEnergy(std::int32_t value) {
    userData->energy = value;
    Raise(events::EnergyHudUpdate);
}

void UserMonitor::AddXp(std::int32_t amount, bool /*updateHud*/) {
    const std::int32_t oldLevel = GetCurrentLevel();
    const std::int64_t sum = std::int64_t{userData->xp} + amount;
    userData->xp = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, UserData::kMaxStoredValue));
    const std::int32_t newLevel = GetCurrentLevel();

    if (newLevel > oldLevel) {
        spdlog::debug("Bool True");
        Raise(events::LevelledUp);
        if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogLevelUpEvent(newLevel);
        const std::int64_t startTime = WaitlistMonitor::GameTimeMillis() + kLevelUpDelayMillis;
        // Each level crossed is handled in turn, so a jump from 2 to 4 hands out the rewards of 3
        // and 4; both modals share one start time.
        for (std::int32_t level = oldLevel + 1; level <= newLevel; ++level) {
            LevelUpRewards(level, startTime);
            if (const XpAndLevel* record = LevelRecord(level)) {
                for (std::int32_t area : record->unlockedAreas) {
                    if (!userData->unlockedAreas.contains(area)) userData->areasReadyToUnlock.insert(area);
                }
            }
        }
        Raise(events::UpdateUi);
    }
    Raise(events::XpHudUpdate);
    // Raised on each call that ends at the unlock level, not just the one that reaches it, so
    // listeners must accept repeats.
    if (GetCurrentLevel() == userData->shopUnlockLevel) Raise(events::UnlockShop);
}

// Runs none of the level rules: the level follows the new value, but no rewards or areas are
// handed out.
void UserMonitor::SetXp(std::int32_t value) {
    userData->xp = value;
    Raise(events::XpHudUpdate);
}

// Raises no event and leaves the refill timer as it is, so a HUD on screen has to be refreshed by
// other means.
void UserMonitor::ResetUser(std::int64_t coins, std::int64_t gems, std::int32_t xp, std::int32_t energy) {
    userData->coins = coins;
    userData->gems = gems;
    userData->xp = xp;
    userData->energy = energy;
}

std::int32_t UserMonitor::GetCurrentLevel() const {
    return GetLevelForXp(userData ? userData->xp : 0).first;
}

std::pair<std::int32_t, XpAndLevel> UserMonitor::GetLevelForXp(std::int64_t xp) const {
    if (!levelConfig || levelConfig->levels.empty()) return {1, XpAndLevel{}};
    for (const XpAndLevel& record : levelConfig->levels) {
        // The records must be in rising order of maxXp, as the first match wins. The bound is
        // exclusive: with maxXp 100 on level 1, 99 XP is level 1 and 100 XP is already level 2.
        if (record.maxXp > xp) return {record.level, record};
    }
    const XpAndLevel& last = levelConfig->levels.back();
    return {last.level, last};
}

std::int32_t UserMonitor::GetMaxXpForLevel(std::int32_t level) const {
    const XpAndLevel* record = LevelRecord(level);
    return record ? record->maxXp : 0;
}

// Finds the record by position, so level n must be the n-th entry. GetLevelForXp returns the level
// written in the record, and the two agree only while that order holds.
const XpAndLevel* UserMonitor::LevelRecord(std::int32_t level) const {
    if (!levelConfig || level < 1 || level > static_cast<std::int32_t>(levelConfig->levels.size())) return nullptr;
    return &levelConfig->levels[static_cast<std::size_t>(level - 1)];
}

void UserMonitor::LevelUpRewards(std::int32_t newLevel, std::int64_t startTime) {
    if (WaitlistMonitor* waitlist = WaitlistMonitor::Instance()) {
        waitlist->AddNewWaitlist([newLevel] { later_parts::OpenLevelUpModal(newLevel); }, WaitlistType::None,
                                 kBoardScene, startTime, 0, true, Priority::NORMAL);
    }
    const XpAndLevel* record = LevelRecord(newLevel);
    if (!record) return;
    // AddXp has already stored the new total, so this is the final level of the jump, and the
    // chests of a multi-level gain all take the same branch.
    const std::int32_t currentLevel = GetCurrentLevel();
    for (const std::string& id : record->chests) {
        if (currentLevel >= later_parts::kAutoRewardsBeforeLevel) {
            userData->rewardQueueItemIDs.push_back(id);
            continue;
        }
        const auto consumable = FindConsumable(id);
        if (!consumable) continue;
        switch (consumable->family) {
            // The HUD is not told here; the fly-in events of LevelUpRewardsAnim carry these
            // amounts.
            case ItemFamily::Coin: AddCoins(consumable->value, false); break;
            case ItemFamily::Gem: AddGems(consumable->value, false); break;
            case ItemFamily::Energy: AddEnergy(consumable->value, false); break;
            default: break;
        }
    }
}

void UserMonitor::LevelUpRewardsAnim(std::int32_t newLevel) {
    const XpAndLevel* record = LevelRecord(newLevel);
    EventMonitor* bus = EventMonitor::Instance();
    if (!record || !bus) return;
    if (newLevel < later_parts::kAutoRewardsBeforeLevel) {
        const glm::ivec2 screen = run_host::Device().ScreenSize();
        // On a 1080 by 1920 screen the coins get x 270, the energy 540 and the gems 810, all at y
        // 960.
        const float halfW = static_cast<float>(screen.x / 2);
        const float quarterW = static_cast<float>(screen.x / 4);
        const float halfH = static_cast<float>(screen.y / 2);
        for (const std::string& id : record->chests) {
            const auto consumable = FindConsumable(id);
            if (!consumable) continue;
            if (consumable->family == ItemFamily::Coin) {
                EventDataCoinsAnim anim;
                anim.screenPosition = {halfW - quarterW, halfH, 0.0f};
                anim.coinsLevel = consumable->level;
                anim.coins = consumable->value;
                bus->TriggerEvent(events::CoinsAnim, anim);
            } else if (consumable->family == ItemFamily::Gem) {
                EventDataGemsAnim anim;
                anim.screenPosition = {halfW + quarterW, halfH, 0.0f};
                anim.gemsLevel = consumable->level;
                anim.gems = consumable->value;
                bus->TriggerEvent(events::GemsAnim, anim);
            } else if (consumable->family == ItemFamily::Energy) {
                EventDataEnergyAnim anim;
                anim.screenPosition = {halfW, halfH, 0.0f};
                anim.energyLevel = consumable->level;
                anim.energy = consumable->value;
                bus->TriggerEvent(events::EnergyAnim, anim);
            }
        }
    }
    for (std::int32_t area : record->unlockedAreas) {
        if (userData->areasReadyToUnlock.contains(area)) bus->TriggerEvent(events::AreaReadyToUnlock, area);
    }
    bus->TriggerEvent(events::SetRewardQueue);
}

void UserMonitor::LateUpdate() {
    if (!userData || userData->refillTimer == 0.0f) return;
    userData->refillTimer -= static_cast<float>(world().time().deltaTime);
    // AddEnergy finds the timer at or below zero and sets the next full period, or 0 at the
    // ceiling, so one frame adds at most one point.
    if (userData->refillTimer <= 0.0f) AddEnergy(1, true);
}

void UserMonitor::OnApplicationPause(bool paused) {
    if (!userData) return;
    if (paused) {
        spdlog::debug("puase");
        lastMinimized = ZRTime::GetServerTime();
        lastRefillTimeLeft = userData->refillTimer;
        return;
    }
    if (lastMinimized == kMinDateTime) return;
    spdlog::debug("unpuase");
    CatchUpRefill(lastMinimized, lastRefillTimeLeft);
}

void UserMonitor::CatchUpRefill(DateTime since, float refillLeft) {
    if (!userData) return;
    const auto away = std::chrono::duration<double>(ZRTime::GetServerTime() - since).count();
    const float e = static_cast<float>(std::max(away, 0.0));  // a clock that went back: no time passed
    const float L = refillLeft;
    const float R = static_cast<float>(userData->defaultRefillTime);
    UserData& user = *userData;
    // The absence was too short to finish the current point: only the timer moves, and the HUD is
    // not told.
    if (L > e) {
        user.refillTimer = L - e;
        return;
    }
    const std::int32_t maxEnergy = UserData::Shared().defaultMaxEnergy;
    if (user.energy < maxEnergy && R > 0.0f) {
        // b is the part of the absence beyond whole periods. With R 90, L 30 and e 220, b is 40:
        // two whole periods, plus one because 40 exceeds 30, give 3 points, and 30 - 40 + 90
        // leaves 80 seconds. With e 200, b is 20, the gain is 2 and 10 seconds are left.
        const float b = std::fmod(e, R);
        const auto gain = static_cast<std::int64_t>(e / R) + (b > L ? 1 : 0);
        // The gain is cut at the ceiling, where the timer stops too: 148 with a gain of 5 and a
        // ceiling of 150 ends at 150.
        user.energy = static_cast<std::int32_t>(std::min<std::int64_t>(user.energy + gain, maxEnergy));
        user.refillTimer = user.energy < maxEnergy ? L - b + (b > L ? R : 0.0f) : 0.0f;
    } else {
        user.refillTimer = 0.0f;
    }
    Raise(events::EnergyHudUpdate);
}

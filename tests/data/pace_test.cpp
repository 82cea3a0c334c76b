// The pace of the first half hour, played by a simple model of a player who does each order as it comes: level 2
// in about three minutes, the truck in about twenty, and neither energy nor a factory's timer holding the player
// up on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "shipped_data.h"

namespace {

const ShippedData& data = ShippedData::Get();

// What the model's player spends on each step, in seconds.
constexpr double kIntroSeconds = 90;        // the opening story, the first captions, the first customer walking in
constexpr double kSecondsPerLaunch = 3;     // two taps on a producer and the item's flight
constexpr double kSecondsPerMerge = 3;      // one drag
constexpr double kSecondsPerDelivery = 12;  // the customer's walk or the truck's round
constexpr double kSecondsPerLevelUp = 8;    // the level-up window
constexpr double kSecondsPerBuilding = 20;  // the store, placing, confirming, installing
constexpr double kTruckRepairSeconds = 35;  // the repair and the unlock show
constexpr double kFreeSkipSeconds = 30;     // a timer this short is skipped for nothing
constexpr double kHalfHour = 1800;
constexpr int kEnergyFamily = 3;
constexpr int kEnergyChestFamily = 13;
constexpr std::size_t kEnergyChestFixedUpToBatch = 5;
constexpr std::array<int, 5> kEnergyChestFixedLevels = {2, 2, 3, 3, 4};
// A new player's wallet, as after a game reset.
constexpr std::int32_t kStartCoins = 25;
constexpr std::int32_t kTruckLevel = 4;

// The targets.
constexpr double kLevelTwoBy = 4 * 60;
constexpr double kTruckBy = 25 * 60;

int Family(const std::string& id) {
    return ItemId::Parse(id)->family;
}
int Level(const std::string& id) {
    return ItemId::Parse(id)->level;
}

class Player {
public:
    double clock = kIntroSeconds;
    double energy = data.commonInfo.maxEnergy;
    double energyWait = 0;  // seconds spent waiting for energy within the half hour
    double timerWait = 0;   // seconds spent waiting for a factory within the half hour
    std::int32_t xp = 0;
    std::int32_t coins = kStartCoins;
    std::int32_t fewestCoins = kStartCoins;  // the lowest the wallet has been after buying a building
    std::int32_t level = 1;
    std::map<std::int32_t, double> reachedAt{{1, 0}};
    bool stuck = false;

    // Plays the orders until the level is reached or the model finds nothing it can do.
    void PlayUntil(std::int32_t target) {
        if (!started_) {
            started_ = true;
            Open(1);
        }
        while (level < target && !stuck && !active_.empty()) {
            const std::optional<std::size_t> next = NextDoable();
            if (!next) {
                stuck = true;
                break;
            }
            Complete(*next);
        }
    }

private:
    struct Factory {
        double nextReady = 0;
        double charges = 0;
    };
    struct Order {
        std::size_t batch, position;  // from 1
    };

    const TaskInfoData& Data(const Order& order) const {
        return data.tasks.tasksByBatch[order.batch - 1].tasks[order.position - 1];
    }

    void Wait(double seconds, double& tally) {
        if (clock < kHalfHour) {
            tally += std::min(seconds, kHalfHour - clock);
        }
        Advance(seconds);
    }

    void Advance(double seconds) {
        energy = std::min<double>(data.commonInfo.maxEnergy, energy + seconds / data.commonInfo.refillRate);
        clock += seconds;
    }

    // The factory that makes the producer, bought when needed; none when no level so far allows one.
    Factory* FactoryFor(std::int32_t producer) {
        for (const BuildingKind& kind : data.BuildingsMaking(producer)) {
            if (owned_.contains(kind)) {
                return &owned_[kind];
            }
            const std::optional<std::int32_t> from = data.FirstLevelAllowing(kind);
            if (kind == kToolWorkshop || (from && *from <= level)) {
                Buy(kind);
                return &owned_[kind];
            }
        }
        return nullptr;
    }

    void Buy(BuildingKind kind) {
        const BuildingType& type = *data.Building(kind);
        if (kind != kToolWorkshop) {
            coins -= type.buildCost;
            fewestCoins = std::min(fewestCoins, coins);
            Advance(kSecondsPerBuilding + (type.buildTime <= kFreeSkipSeconds ? 0 : type.buildTime));
            Gain(type.rewards.xp, type.rewards.coins);
        }
        owned_[kind] = Factory{clock, 0};
    }

    // Whether the chain's items can be had now.
    bool CanHave(std::int32_t family) {
        const ChainConfig* chain = data.Chain(family);
        const std::int32_t producer = static_cast<std::int32_t>(chain->parentSpawner);
        if (const std::int32_t parent = data.ChainTurningInto(producer); parent != 0) {
            return CanHave(parent);
        }
        const std::optional<std::int32_t> from = data.LevelToHave(producer);
        return from && *from <= level;
    }

    // Takes `units` first-level items of the family from what is on hand, launching producers for the rest.
    void Take(std::int32_t family, double units) {
        const ChainConfig* chain = data.Chain(family);
        const std::int32_t producer = static_cast<std::int32_t>(chain->parentSpawner);
        const ChainConfig* producerChain = data.Chain(producer);
        const auto& first = *producerChain->items.front().producerSpawner;
        std::map<std::int32_t, double> share;
        std::int32_t last = 0;
        for (const StringIntKeyValue& entry : first.itemVsProb) {
            share[Family(*entry.key)] += (entry.value - last) / 100.0;
            last = entry.value;
        }
        const double perProducer = first.countVsProb.front().key;
        const std::int32_t parent = data.ChainTurningInto(producer);
        while (onHand_[family] + 1e-9 < units) {
            double& charges = parent != 0 ? mergedCharges_[producer] : FactoryFor(producer)->charges;
            if (charges < 1) {
                if (parent != 0) {
                    // Two items one below the top of the parent chain make the producer.
                    const double top = std::pow(2.0, data.ChainLength(parent) - 1);
                    Take(parent, top);
                    Advance((top - 1) * kSecondsPerMerge);
                } else {
                    Factory& factory = *FactoryFor(producer);
                    if (factory.nextReady > clock) {
                        Wait(factory.nextReady - clock, timerWait);
                    }
                    const BuildingType& type = *data.Building(OwnedMaking(producer));
                    factory.nextReady = clock + type.factoryConfig->processingTime;
                }
                charges += perProducer;
            }
            if (energy < 1) {
                Wait((1 - energy) * data.commonInfo.refillRate, energyWait);
            }
            energy -= 1;
            charges -= 1;
            Advance(kSecondsPerLaunch);
            for (const auto& [made, part] : share) {
                onHand_[made] += part;
            }
        }
        onHand_[family] -= units;
    }

    BuildingKind OwnedMaking(std::int32_t producer) const {
        for (const BuildingKind& kind : data.BuildingsMaking(producer)) {
            if (owned_.contains(kind)) {
                return kind;
            }
        }
        return kToolWorkshop;
    }

    std::optional<std::size_t> NextDoable() {
        for (std::size_t i = 0; i < active_.size(); ++i) {
            bool doable = true;
            for (const std::string& id : Data(active_[i]).itemsRequired) {
                doable = doable && CanHave(Family(id));
            }
            if (doable) {
                return i;
            }
        }
        return std::nullopt;
    }

    void Complete(std::size_t index) {
        const Order order = active_[index];
        for (const std::string& id : Data(order).itemsRequired) {
            const double units = std::pow(2.0, Level(id) - 1);
            Take(Family(id), units);
            Advance((units - 1) * kSecondsPerMerge);
        }
        Advance(kSecondsPerDelivery);
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
        done_.insert({order.batch, order.position});
        for (const std::string& id : Data(order).rewardItems) {
            Credit(id, order.batch);
        }
        const auto [taskXp, taskCoins] = data.Rewards(Data(order).taskDifficulty);
        Gain(taskXp, taskCoins);
        Refill(order.batch);
    }

    void Gain(std::int32_t moreXp, std::int32_t moreCoins) {
        xp += moreXp;
        coins += moreCoins;
        while (data.LevelForXp(xp) > level) {
            ++level;
            reachedAt[level] = clock;
            Advance(kSecondsPerLevelUp);
            for (const std::string& id : data.levels.levels[level - 1].chests) {
                Credit(id, active_.empty() ? 0 : active_.front().batch);
            }
            if (level == kTruckLevel) {
                Advance(kTruckRepairSeconds);
            }
        }
    }

    // A reward: coins and energy count at once; an energy chest of the early batches holds its fixed five.
    void Credit(const std::string& id, std::size_t batch) {
        if (Family(id) == kCoinFamily) {
            coins += data.ConsumableValue(id);
        } else if (Family(id) == kEnergyFamily) {
            energy += data.ConsumableValue(id);
        } else if (Family(id) == kEnergyChestFamily && batch <= kEnergyChestFixedUpToBatch) {
            for (int level : kEnergyChestFixedLevels) {
                energy += data.ConsumableValue(fmt::format("{}-{}", kEnergyFamily, level));
            }
        }
    }

    void Open(std::size_t batch) {
        const std::size_t limit = static_cast<std::size_t>(data.tasks.taskBarTaskLimit);
        const auto& orders = data.tasks.tasksByBatch[batch - 1].tasks;
        for (std::size_t p = 1; p <= orders.size() && active_.size() < limit; ++p) {
            if (!done_.contains({batch, p})) {
                active_.push_back({batch, p});
            }
        }
    }

    void Refill(std::size_t batch) {
        if (active_.empty()) {
            if (level > static_cast<std::int32_t>(batch) && batch < data.tasks.tasksByBatch.size()) {
                Open(batch + 1);
            } else {
                // The batch comes round again until the level passes it.
                for (std::size_t p = 1; p <= data.tasks.tasksByBatch[batch - 1].tasks.size(); ++p) {
                    done_.erase({batch, p});
                }
                Open(batch);
            }
            return;
        }
        Open(batch);
    }

    bool started_ = false;
    std::vector<Order> active_;
    std::set<std::pair<std::size_t, std::size_t>> done_;
    std::map<BuildingKind, Factory> owned_;
    std::map<std::int32_t, double> onHand_;
    std::map<std::int32_t, double> mergedCharges_;
};

TEST(ShippedPaceTest, TheFirstHalfHourReachesTheTruckWithoutWaiting) {
    Player player;
    player.PlayUntil(kTruckLevel);
    ASSERT_FALSE(player.stuck) << "no order could be done at level " << player.level;
    ASSERT_EQ(player.level, kTruckLevel);
    RecordProperty("level_2_seconds", static_cast<int>(player.reachedAt.at(2)));
    RecordProperty("level_3_seconds", static_cast<int>(player.reachedAt.at(3)));
    RecordProperty("truck_seconds", static_cast<int>(player.reachedAt.at(kTruckLevel)));
    EXPECT_LE(player.reachedAt.at(2), kLevelTwoBy);
    EXPECT_LE(player.reachedAt.at(kTruckLevel), kTruckBy);
    EXPECT_GE(player.coins, 0);

    // Play on to the half hour's end: neither energy nor a factory may hold the player up before it.
    while (player.clock < kHalfHour && !player.stuck) {
        const std::int32_t before = player.level;
        player.PlayUntil(before + 1);
        if (player.level == before) {
            break;
        }
    }
    EXPECT_FALSE(player.stuck) << "no order could be done at level " << player.level;
    RecordProperty("level_after_half_hour", player.level);
    EXPECT_EQ(player.energyWait, 0) << "seconds spent waiting for energy";
    EXPECT_LE(player.timerWait, 60) << "seconds spent waiting for a factory";
}

// Played to the last level with no gems spent: every order can be done when it comes, and the orders and the
// level rewards pay for every factory the orders need. Energy and timers may slow this player, never stop them.
TEST(ShippedPaceTest, APlayerWhoNeverPaysReachesTheLastLevel) {
    Player player;
    const auto last = static_cast<std::int32_t>(data.levels.levels.size());
    player.PlayUntil(last);
    EXPECT_FALSE(player.stuck) << "no order could be done at level " << player.level;
    EXPECT_EQ(player.level, last);
    EXPECT_GE(player.fewestCoins, 0);
    RecordProperty("last_level_hours", static_cast<int>(player.clock / 3600));
}

}  // namespace

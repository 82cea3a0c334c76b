// The reward rolls of producers and chests, and the chests' reset counts.
#include <spdlog/spdlog.h>

// The record the board keeps inside a chest: the one board header that the player's rules read, for the rolls
// that fill it.
#include "board/chest_reward.h"

#include "player/player_configs.h"
#include "player/rewards/item_id.h"
#include "player/rewards/probability_table.h"
#include "player/rewards/roll_generator.h"
#include "player/user_monitor.h"

namespace {

// While the first active order is of one of these early batches, an energy chest holds a fixed set of energy.
constexpr std::int32_t kLastFixedEnergyChestBatch = 5;
constexpr std::int32_t kFixedEnergyChestLevels[] = {2, 2, 3, 3, 4};

// The configuration of a chain's level, or null when the chain or the level is not configured.
const ItemConfig* LevelConfig(const ChainConfig* chain, std::int32_t level) {
    if (!chain || level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return nullptr;
    return &chain->items[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::vector<std::string> UserMonitor::GetProducerProductIDs(ItemFamily family, std::int32_t orderInChain) {
    const auto chain = PlayerConfigs().GetBaseConfig(family);
    const ItemConfig* level = LevelConfig(chain.get(), orderInChain);
    if (!level || !level->producerSpawner) {
        spdlog::warn("no producer at level {} of family {}", orderInChain, ItemFamilyName(family));
        return {};
    }
    const ProducerSpawnerConfig& producer = *level->producerSpawner;
    const std::int32_t count = LookUpKey(producer.countVsProb, PercentDraw());
    std::vector<std::string> products;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t draw = PercentDraw();
        std::string id = LookUpItem(producer.itemVsProb, draw);
        if (id.empty()) {
            spdlog::warn("producer {}-{}: draw {} names no item; skipped", static_cast<int>(family), orderInChain,
                         draw);
            continue;
        }
        products.push_back(std::move(id));
    }
    return products;
}

std::vector<ChestReward> UserMonitor::GetChestRewards(const std::string& /*chestItemID*/, ItemFamily family,
                                                      std::int32_t orderInChain) {
    // With no active order there is no early batch to hold the fixed set: the chest rolls its contents.
    const bool earlyBatch =
        !userData->activeTasks.empty() && userData->activeTasks.front().batchID <= kLastFixedEnergyChestBatch;
    std::vector<ChestReward> rewards;
    if (family == ItemFamily::EnergyChest && earlyBatch) {
        for (std::int32_t level : kFixedEnergyChestLevels) {
            rewards.push_back(ChestReward{MakeItemId(ItemFamily::Energy, level), false});
        }
        return rewards;
    }
    const auto chain = PlayerConfigs().GetBaseConfig(family);
    const ItemConfig* level = LevelConfig(chain.get(), orderInChain);
    if (!level || !level->chest) return rewards;
    for (const ChestContentConfig& content : level->chest->chestContents) {
        if (content.family == ItemFamily::None) continue;
        const std::int32_t count = LookUpKey(content.countVsProb, PercentDraw());
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t draw = PercentDraw();
            const std::int32_t rewardLevel = LookUpKey(content.levelVsProb, draw);
            if (rewardLevel < 1) {
                spdlog::warn("chest {}-{}: draw {} finds no level of family {}; skipped", static_cast<int>(family),
                             orderInChain, draw, static_cast<int>(content.family));
                continue;
            }
            rewards.push_back(ChestReward{MakeItemId(content.family, rewardLevel), false});
        }
    }
    return rewards;
}

void UserMonitor::IncreaseResetCount(ItemFamily family) {
    ++userData->resetCounts[family];
}

std::int32_t UserMonitor::GetResetCount(ItemFamily family) const {
    const auto found = userData->resetCounts.find(family);
    return found == userData->resetCounts.end() ? 0 : found->second;
}

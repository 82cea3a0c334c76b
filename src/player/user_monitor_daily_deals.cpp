// The daily deals: coin offers of items, drawn for the shop.
#include <algorithm>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "player/player_configs.h"
#include "player/rewards/item_id.h"
#include "player/rewards/roll_generator.h"
#include "player/seams/board_calls.h"
#include "player/user_monitor.h"

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Draws up to `wanted` candidates, each removed as it is drawn; one offered in the previous set is passed over.
// Answers how many of the wanted picks it could not make.
std::int32_t DrawPicks(std::vector<std::string>& candidates, std::int32_t wanted,
                       const std::unordered_set<std::string>& previous, std::vector<std::string>& picks) {
    // A candidate from the previous set is erased without lowering `wanted`, so passing it over
    // costs no pick. Each turn shortens the list by one, which ends the loop even when nothing can
    // be picked.
    while (wanted > 0 && !candidates.empty()) {
        const std::size_t i = UniformIndex(candidates.size());
        if (!previous.contains(candidates[i])) {
            picks.push_back(candidates[i]);
            --wanted;
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // With 3 wanted and 4 candidates, 2 of them in the previous set, this makes 2 picks and
    // answers 1.
    return wanted;
}

}  // namespace

// Builds two candidate lists, one from the chains behind the active orders and one from the
// discovered chains, then draws from the first and makes up its shortfall from the second. The
// player's present deals steer the draw, so they are replaced only at the very end.
void UserMonitor::UpdateDailyDeals() {
    UserData& user = *userData;
    const DailyDealsConfig& rules = *dailyDealsConfig;

    std::vector<std::string> required;
    for (const TaskID& key : user.activeTasks) {
        for (std::string& id : later_parts::RequiredItemsForTask(key)) {
            // Two orders may ask for the same item; keeping it once means that its chain is walked
            // once for it.
            if (!Contains(required, id)) required.push_back(std::move(id));
        }
    }

    // The levels up to each required item of its chain, the required items themselves left out.
    std::vector<std::string> orderCandidates;
    for (const std::string& id : required) {
        const auto parts = ParseItemId(id);
        if (!parts) continue;
        const auto chain = PlayerConfigs().GetBaseConfig(parts->family);
        if (!chain || chain->itemType != ItemType::BasicItem) continue;
        for (const ItemConfig& level : chain->items) {
            // For a required level 4 and an itemsMaxLevel of 6, levels 1 to 4 get past this test
            // and level 4 then drops out as required. With an itemsMaxLevel of 2, only levels 1
            // and 2 remain.
            if (level.order > parts->level || level.order > rules.itemsMaxLevel) continue;
            std::string candidate = MakeItemId(parts->family, level.order);
            if (!Contains(required, candidate)) orderCandidates.push_back(std::move(candidate));
        }
    }

    // The other levels of every basic chain the player has discovered.
    std::vector<std::string> otherCandidates;
    if (const auto basics = PlayerConfigs().GetBasicItemsConfig()) {
        for (const ChainConfig& chain : *basics) {
            // One unlocked item of the family, at whatever level, counts as discovering the whole
            // chain, so levels the player has not unlocked can be offered too.
            const bool discovered =
                std::any_of(user.unlockedItems.begin(), user.unlockedItems.end(), [&](const std::string& id) {
                    const auto parts = ParseItemId(id);
                    return parts && parts->family == chain.family;
                });
            if (!discovered || chain.itemType != ItemType::BasicItem) continue;
            for (const ItemConfig& level : chain.items) {
                std::string candidate = MakeItemId(chain.family, level.order);
                // Only the order candidates are kept out here; a required item within
                // itemsMaxLevel may still enter this list.
                if (level.order <= rules.itemsMaxLevel && !Contains(orderCandidates, candidate)) {
                    otherCandidates.push_back(std::move(candidate));
                }
            }
        }
    }

    const auto candidatesForOrders = static_cast<std::int32_t>(orderCandidates.size());
    std::int32_t orderPicks = std::min(candidatesForOrders, rules.taskItemsCount);
    std::int32_t otherPicks = rules.normalItemsCount;
    // Moves the missing order picks to the other list, so both counts together stay taskItemsCount
    // + normalItemsCount. With 3 candidates for 4 task items and 2 normal items, that is 3 order
    // picks and 3 others.
    if (candidatesForOrders < rules.taskItemsCount) otherPicks += rules.taskItemsCount - candidatesForOrders;

    std::unordered_set<std::string> previous;
    for (const ShopOption& deal : user.dailyDeals) {
        if (deal.itemId) previous.insert(*deal.itemId);
    }
    std::vector<std::string> picks;
    // Picks lost to the previous set are added here as well, so this draw must come before the one
    // from the other candidates. Whatever that second draw cannot make is dropped, and the set is
    // then smaller.
    otherPicks += DrawPicks(orderCandidates, orderPicks, previous, picks);
    DrawPicks(otherCandidates, otherPicks, previous, picks);

    std::vector<ShopOption> deals;
    // Takes the picks out in random order, so that the order picks do not always stand first in
    // the shop.
    while (!picks.empty()) {
        const std::size_t i = UniformIndex(picks.size());
        ShopOption deal;
        deal.itemId = picks[i];
        deal.gameCurrency = GameCurrency::Coins;
        deal.itemCount = rules.itemCount;
        // The parse is dereferenced unchecked because the picks all come from MakeItemId; ids from
        // another source would need a test first.
        const std::int32_t level = ParseItemId(picks[i])->level;
        const auto price = std::find_if(rules.itemCostByLevel.begin(), rules.itemCostByLevel.end(),
                                        [level](const IntKeyValue& pair) { return pair.key == level; });
        if (price != rules.itemCostByLevel.end()) {
            deal.cost = price->value;
        } else {
            spdlog::warn("daily deals: level {} has no price; '{}' is offered for nothing", level, picks[i]);
        }
        deals.push_back(std::move(deal));
        picks.erase(picks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    user.dailyDeals = std::move(deals);
}

/*
 * Checks how UpdateDailyDeals picks the shop's daily offers from the items that active orders lead
 * to and from the item families the player has discovered. The run fixes the orders, the
 * discoveries and the pick counts, so the candidates can be counted by hand. The list already in
 * the user data is an input as well as the result: its items are passed over in the next update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "orders/task_monitor.h"
#include "player_run.h"

namespace {

// Orders that ask for "27-3" (wheat, level 3), deals up to level 4, the player knowing wheat and bread.
class DealsRun : public PlayerRun {
public:
    DealsRun() {
        auto tasks = std::make_shared<TasksConfig>();
        tasks->tasksByBatch.resize(1);
        tasks->tasksByBatch[0].tasks.resize(2);
        // The same item is asked for three times over two orders, yet it must yield each lower
        // level only once.
        tasks->tasksByBatch[0].tasks[0].itemsRequired = {"27-3", "27-3"};
        tasks->tasksByBatch[0].tasks[1].itemsRequired = {"27-3"};
        TaskMonitor::Instance()->tasksConfig = tasks;
        // Task IDs count from 1, so these are entries 0 and 1 of the first batch above.
        data().activeTasks = {{1, 1}, {1, 2}};
        // One known level opens its whole family: with a top level of 4, 27 and 43 give eight
        // candidates, among them levels the player has not reached.
        data().unlockedItems = {"27-1", "43-2"};
        auto rules = std::make_shared<DailyDealsConfig>();
        rules->taskItemsCount = 3;
        rules->normalItemsCount = 3;
        rules->itemsMaxLevel = 4;
        rules->itemCount = 5;
        rules->itemCostByLevel = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
        user().dailyDealsConfig = rules;
    }

    std::vector<std::string> DealIds() const {
        std::vector<std::string> ids;
        for (const ShopOption& deal : UserMonitor::Instance()->userData->dailyDeals) ids.push_back(*deal.itemId);
        return ids;
    }
};

bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(DailyDeals, OrderItemsComeFirstAndTheirShortfallGoesToTheOtherItems) {
    DealsRun run;
    run.user().UpdateDailyDeals();

    // Two order candidates (27-1, 27-2) for three order picks: both, and four of the six others
    // (27-3, 27-4, 43-1 to 43-4).
    const auto ids = run.DealIds();
    // Three order picks plus three normal picks; the unfilled order pick is not lost.
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 6u);
    EXPECT_TRUE(Has(ids, "27-1") && Has(ids, "27-2"));
    for (const ShopOption& deal : run.data().dailyDeals) {
        const std::string& id = *deal.itemId;
        EXPECT_TRUE(id.starts_with("27-") || id.starts_with("43-")) << id;
        EXPECT_EQ(deal.gameCurrency, GameCurrency::Coins);
        EXPECT_EQ(deal.itemCount, 5);
        // The last character of the ID is its level, so "27-2" must cost 20. This reading holds
        // only while levels have one digit.
        EXPECT_EQ(deal.cost, 10 * (id.back() - '0')) << id;
        EXPECT_FALSE(deal.productID || deal.currency);
        EXPECT_EQ(deal.order, 0);
        EXPECT_EQ(deal.value, 0);
    }
}

TEST(DailyDeals, WhatWasOfferedBeforeIsNotOfferedAgain) {
    DealsRun run;
    ShopOption yesterday;
    yesterday.itemId = "27-1";
    run.data().dailyDeals = {yesterday};

    run.user().UpdateDailyDeals();

    // 27-1 is passed over; its pick moves to the others, five of six.
    const auto ids = run.DealIds();
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_FALSE(Has(ids, "27-1"));
    EXPECT_TRUE(Has(ids, "27-2"));

    // A player who has discovered nothing and has no orders gets no deals.
    run.data().unlockedItems.clear();
    // With no orders and no known family there is nothing to draw from, and the update empties the
    // list instead of leaving the six earlier deals in it.
    run.data().activeTasks.clear();
    run.user().UpdateDailyDeals();
    EXPECT_TRUE(run.data().dailyDeals.empty());
}

TEST(DailyDeals, ComeInRandomOrder) {
    DealsRun run;
    std::set<std::string> first;
    for (int i = 0; i < 40; ++i) {
        // Without this, the six deals of one round would be barred from the next, leaving only two
        // of the eight candidates.
        run.data().dailyDeals.clear();
        run.user().UpdateDailyDeals();
        first.insert(run.DealIds().front());
    }
    // There are just two order items, so a third ID in first place proves that the whole list is
    // mixed, not only the order picks among themselves.
    EXPECT_GT(first.size(), 2u);
}

}  // namespace

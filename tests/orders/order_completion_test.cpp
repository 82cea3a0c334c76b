/*
 * Checks what completing an order does to the player's data and which events it raises, in two
 * separate steps. CompleteTask takes the required items off the board and may book the truck;
 * AddNewTasksOnCollect pays XP, reward items and coins and takes the order off the active list.
 * The tests call either step directly, starting from the fixture's three active orders. Two
 * recorders listen on the event bus and turn events into strings in one list, so a single
 * comparison checks content and order together. Walk-in orders, with negative batch numbers, have
 * their own active list and data in the player's record.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/modals/modal_monitor.h"
#include "core/time/zr_time.h"
#include "orders_run.h"

namespace {

// The first number is the batch and the second the order's number within it, both counted from
// one: {1, 3} is tasksByBatch[0].tasks[2].
constexpr TaskID kTwoWheat{1, 1};
constexpr TaskID kRepair{1, 2};
constexpr TaskID kTool{1, 3};

// Batch 1: two 27-2 (a delivery), a repair asking for 52-1, and 53-1 paying a reward item; batch 2: one order.
std::shared_ptr<TasksConfig> Orders() {
    auto tasks = std::make_shared<TasksConfig>();
    tasks->taskBarTaskLimit = 3;
    // Each row is difficulty, XP, coins: kTool, of difficulty 2, pays 40 XP and 255 coins.
    tasks->rewardsByTaskDifficulty = {{1, 4, 12}, {2, 40, 255}};
    tasks->tasksByBatch.resize(2);
    tasks->tasksByBatch[0].tasks = {OrdersRun::Order(1, {"27-2", "27-2"}),
                                    OrdersRun::Order(2, {"52-1"}, TaskType::Task),
                                    OrdersRun::Order(3, {"53-1"}, TaskType::Order, 2)};
    // The empty entry has to be skipped when rewards are queued: two items are announced, not
    // three.
    tasks->tasksByBatch[0].tasks[2].rewardItems = {"14-1", "", "27-1"};
    // Batch 2 holds an order that could be pulled in too early: paying kTool must leave just the
    // two open orders of batch 1 active.
    tasks->tasksByBatch[1].tasks = {OrdersRun::Order(1, {"29-1"})};
    return tasks;
}

struct Completion : ::testing::Test {
    Completion() {
        run.user().levelConfig = PlayerRun::Levels({1000, 2000});  // no level-up gifts in the wallet
        run.orders().tasksConfig = Orders();
        run.player().activeTasks = {kTwoWheat, kRepair, kTool};
    }
    OrdersRun run;
};

// What the order engine told the board's listeners while it took items away.
struct Flights {
    // The listeners capture `this`, so the recorder has to stay where it was built, and be built
    // before the call it watches.
    Flights() {
        EventMonitor& bus = *EventMonitor::Instance();
        flown = bus.Listen(events::StartFlyAnimation, [this](const EventDataFlyAnimation& fly) {
            flights.push_back(fly);
            heard.push_back("fly");
        });
        changed = bus.Listen(events::ItemChange, [this](const EventDataItemChange* change) {
            heard.push_back("item-change " + change->itemID + " " + std::to_string(change->count));
        });
        destroyed = bus.Listen(events::ObjectDestroyed, [this](const EventDataVector3* at) {
            // The event comes with a position or with null; the two are written differently so
            // that the order of both can be checked.
            heard.push_back(at ? "object-destroyed at" : "object-destroyed");
        });
        refreshed = bus.Listen(events::RefreshAfterTaskComplete, [this] { heard.push_back("refresh"); });
    }
    std::vector<EventDataFlyAnimation> flights;
    std::vector<std::string> heard;
    engine::Connection flown, changed, destroyed, refreshed;
};

TEST_F(Completion, AMissingItemChangesNothingAndTheFirstItemsInCellOrderFly) {
    run.Put(5, "27-2");
    Flights seen;
    EXPECT_FALSE(run.orders().CompleteTask(kTwoWheat, {9, 9, 0}, false)) << "two asked, one on the board";
    // An order is completed whole or not at all: the failed attempt raises no recorded event and
    // leaves the one item in its cell.
    EXPECT_TRUE(seen.heard.empty());
    EXPECT_EQ(run.On(5), "27-2");

    run.Put(1, "27-2");
    run.Put(9, "27-2");
    run.Put(0, "27-3");
    BaseMergeItem* first = run.player().tileData.at(OrdersRun::At(1))->mergeItem.Get();
    seen.heard.clear();
    ASSERT_TRUE(run.orders().CompleteTask(kTwoWheat, {9, 9, 0}, false));
    // Cell order decides, not the order of placing: cell 5 was filled first, yet the item of cell
    // 1 flies first and cell 9 is left.
    EXPECT_EQ(run.On(1), "");
    EXPECT_EQ(run.On(5), "");
    EXPECT_EQ(run.On(9), "27-2") << "the third one stays";
    EXPECT_EQ(run.On(0), "27-3");
    EXPECT_EQ(run.registry().GetItemCount("27-2"), 1);
    // Each item gives the same four events, and the refresh comes once, after the last item.
    EXPECT_EQ(seen.heard,
              (std::vector<std::string>{"fly", "object-destroyed at", "item-change 27-2 -1", "object-destroyed", "fly",
                                        "object-destroyed at", "item-change 27-2 -1", "object-destroyed", "refresh"}));
    ASSERT_EQ(seen.flights.size(), 2u);
    EXPECT_EQ(seen.flights[0].flyingObj.Get(), first);
    EXPECT_EQ(seen.flights[0].startPos, run.board().CellToWorld(OrdersRun::At(1)));
    EXPECT_EQ(seen.flights[0].endPos, (glm::vec3{9, 9, 0}));
    EXPECT_FLOAT_EQ(seen.flights[0].flyTime, 0.4f);
    EXPECT_EQ(run.player().activeTasks.size(), 3u) << "taking the items leaves the order lists alone";

    // The object goes when its flight lands.
    ASSERT_TRUE(seen.flights[0].postcall);
    seen.flights[0].postcall();
    run.Frames(1);
    EXPECT_EQ(seen.flights[0].flyingObj.Get(), nullptr);
    // Its own postcall has not run, so the second object is still there.
    EXPECT_NE(seen.flights[1].flyingObj.Get(), nullptr);
}

TEST_F(Completion, OnlyADeliveryOrderFromTheDrawerWithTheTruckOpenBooksTheTruck) {
    // The first row meets every condition; each of the others breaks exactly one: a call from a
    // walk-in, an order that is not a delivery, a locked truck.
    const struct {
        bool truckUnlocked;
        TaskID key;
        bool fromWalkIn;
        bool books;
    } cases[] = {
        {true, kTwoWheat, false, true},
        {true, kTwoWheat, true, false},
        {true, kRepair, false, false},
        {false, kTwoWheat, false, false},
    };
    for (const auto& c : cases) {
        UserData& user = run.player();
        user.truckUnlocked = c.truckUnlocked;
        // The booking of one row must not carry over into the next, and the board is emptied and
        // refilled below with enough items for either order.
        user.deliveringTask = {};
        user.deliveryEndTime = kMinDateTime;
        run.Clear();
        run.Supply({"27-2", "27-2", "52-1"});
        const DateTime before = ZRTime::DeviceUtcNow();
        ASSERT_TRUE(run.orders().CompleteTask(c.key, {}, c.fromWalkIn));
        if (!c.books) {
            EXPECT_EQ(user.deliveringTask, TaskID{}) << c.key.ToString();
            EXPECT_EQ(user.deliveryEndTime, kMinDateTime);
            continue;
        }
        EXPECT_EQ(user.deliveringTask, c.key);
        // The booked trip lasts 7.3 s. An exact match is possible because no time passes on the
        // run's clock during the call.
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(user.deliveryEndTime - before).count(), 7300);
    }

    // The truck's return frees it.
    run.clock.Advance(8.0);
    EventMonitor::Instance()->TriggerEvent(events::DeliveryComplete);
    EXPECT_EQ(run.player().deliveringTask, TaskID{});
    // The end time becomes the present moment; it does not go back to kMinDateTime.
    EXPECT_EQ(run.player().deliveryEndTime, ZRTime::DeviceUtcNow());
}

TEST_F(Completion, AWalkInOrderWantsItsOneItemAndSaysWhenItIsMissing) {
    UserData& user = run.player();
    user.activeAuxTasks = {{-1, 0, true}, {-2, 0, true}};
    TaskInfoData walkIn;
    walkIn.itemsRequired = {"27-2", "27-2"};  // only the first counts, once
    // The data is found under the text form of the order's id. Order -2,0 is active but gets no
    // data, which makes it the failing case below.
    user.activeAuxTasksData["-1,0"] = walkIn;

    EXPECT_FALSE(run.orders().CompleteTask({-1, 0}, {}, true));
    EXPECT_TRUE(ModalMonitor::Instance()->IsModalOpenByName("FloatMessage"));
    EXPECT_FALSE(run.orders().CompleteTask({-2, 0}, {}, true)) << "an order without data cannot be completed";

    run.Supply({"27-2", "27-2"});
    user.truckUnlocked = true;
    // The call says it is not from a walk-in and the truck is open, yet nothing is booked: the
    // order itself decides, not the flag.
    EXPECT_TRUE(run.orders().CompleteTask({-1, 0}, {}, false));
    EXPECT_EQ(run.registry().GetItemCount("27-2"), 1);
    EXPECT_EQ(user.deliveringTask, TaskID{}) << "a walk-in order never goes on the truck";
}

// The payments and announcements of one order, in order.
struct Payments {
    Payments() {
        EventMonitor& bus = *EventMonitor::Instance();
        connections.push_back(bus.Listen(events::XpAnim, [this](const EventDataXpAnim& a) {
            heard.push_back("xp-anim " + std::to_string(a.xpLevel) + " " + std::to_string(a.xp));
            xpAt = a.screenPosition;
        }));
        connections.push_back(bus.Listen(events::CoinsAnim, [this](const EventDataCoinsAnim& a) {
            heard.push_back("coins-anim " + std::to_string(a.coinsLevel) + " " + std::to_string(a.coins));
            coinsAt = a.screenPosition;
        }));
        connections.push_back(bus.Listen(events::CoinsText, [this](const EventDataInt& balance) {
            heard.push_back("coins-text " + std::to_string(balance.value));
        }));
        connections.push_back(bus.Listen(events::QueueReward, [this](const EventDataItemID& reward) {
            heard.push_back("queue-reward " + reward.itemID);
        }));
        connections.push_back(bus.Listen(events::CompleteTask, [this](const EventDataTaskByBatch& done) {
            heard.push_back("complete-task " + done.taskID.ToString());
        }));
        connections.push_back(bus.Listen(events::EnableTaskNotif, [this](const EventDataTaskByBatch& added) {
            heard.push_back("enable-task-notif " + added.taskID.ToString());
        }));
        connections.push_back(bus.Listen(events::RefreshAfterTaskComplete, [this] { heard.push_back("refresh"); }));
    }
    std::vector<std::string> heard;
    glm::vec3 xpAt{0.0f}, coinsAt{0.0f};
    std::vector<engine::Connection> connections;
};

// The level of a consumable chain that first reaches the amount, the top level beyond its value.
std::int32_t LevelShowing(ItemFamily family, std::int32_t amount) {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
    // Works out the expected level independently of the order engine. With chain values of 1, 3
    // and 8, say, an amount of 4 gives level 3, and so does 20, through the return after the loop.
    for (std::size_t i = 0; i < chain->items.size(); ++i) {
        if (chain->items[i].consumable->value >= amount) return static_cast<std::int32_t>(i + 1);
    }
    return static_cast<std::int32_t>(chain->items.size());
}
// Levels count from one, so level 1 is entry 0; the level must lie within the chain, as the result
// of LevelShowing does for a chain that is not empty.
std::int32_t ValueOf(ItemFamily family, std::int32_t level) {
    return ConfigMonitor::Instance()
        ->GetBaseConfig(family)
        ->items[static_cast<std::size_t>(level - 1)]
        .consumable->value;
}

TEST_F(Completion, PayingAnOrderCreditsXpRewardsAndCoinsThenRefills) {
    UserData& user = run.player();
    user.coins = 100;
    Payments seen;
    run.orders().AddNewTasksOnCollect(kTool);

    EXPECT_EQ(user.xp, 40);
    // 100 + 255 = 355, yet the "coins-text" event below carries 100, the balance before the
    // payment.
    EXPECT_EQ(user.coins, 355);
    const std::int32_t xpLevel = LevelShowing(ItemFamily::Xp, 40);
    const std::int32_t coinLevel = LevelShowing(ItemFamily::Coin, 255);
    EXPECT_EQ(
        seen.heard,
        (std::vector<std::string>{
            "xp-anim " + std::to_string(xpLevel) + " " + std::to_string(ValueOf(ItemFamily::Xp, xpLevel)),
            "queue-reward 14-1", "queue-reward 27-1",
            "coins-anim " + std::to_string(coinLevel) + " " + std::to_string(ValueOf(ItemFamily::Coin, coinLevel)),
            "coins-text 100", "complete-task 1,3", "refresh"}));
    const glm::ivec2 screen = run.device.ScreenSize();
    // With a width of 1140 the XP would start at 570 - 285 = 285, a quarter in from the left, and
    // the coins at 570, in the middle.
    EXPECT_EQ(seen.xpAt, (glm::vec3{screen.x / 2 - screen.x / 4, screen.y / 2, 0}));
    EXPECT_EQ(seen.coinsAt, (glm::vec3{screen.x / 2, screen.y / 2, 0}));
    EXPECT_EQ(user.activeTasks, (std::vector<TaskID>{kTwoWheat, kRepair}));
    EXPECT_EQ(user.completedTasks, (std::vector<TaskID>{kTool}));
    EXPECT_EQ(run.Logged("task_done"), 1);

    // Paying it again pays nothing.
    seen.heard.clear();
    // The order has left the active list, so the second call finds nothing to pay: no event, no XP
    // and no further log entry.
    run.orders().AddNewTasksOnCollect(kTool);
    EXPECT_TRUE(seen.heard.empty());
    EXPECT_EQ(user.xp, 40);
    EXPECT_EQ(user.completedTasks.size(), 1u);
    EXPECT_EQ(run.Logged("task_done"), 1);
}

TEST_F(Completion, AWalkInOrderPaysItsRowAndLeavesBothLists) {
    // The config is copied before its rows are replaced, so the object the engine held until now
    // stays unchanged.
    auto aux = std::make_shared<AuxTasksConfig>(*run.orders().auxTasksConfig);
    aux->rewardsByTaskDifficulty = {{1, 3, 6}, {2, 9, 30}};
    run.orders().auxTasksConfig = aux;
    UserData& user = run.player();
    user.activeAuxTasks = {{-1, 0, true}, {-2, 0, true}};
    user.activeAuxTasksData["-1,0"].itemsRequired = {"27-1"};
    user.activeAuxTasksData["-2,0"].itemsRequired = {"27-3"};

    Payments seen;
    run.orders().AddNewTasksOnCollect({-2, 0});
    EXPECT_EQ(user.xp, 9);
    EXPECT_EQ(user.coins, 30);
    EXPECT_EQ(user.activeAuxTasks, (std::vector<TaskID>{{-1, 0}}));
    EXPECT_FALSE(user.activeAuxTasksData.contains("-2,0"));
    EXPECT_EQ(user.activeTasks.size(), 3u) << "the configured orders are not refilled";
    // Two animations, the balance and the completion: no reward item is queued, and no refresh
    // follows as it does for a configured order. The balance is again the one before the payment,
    // 0 and not 30.
    ASSERT_EQ(seen.heard.size(), 4u);
    EXPECT_EQ(seen.heard[2], "coins-text 0");
    EXPECT_EQ(seen.heard[3], "complete-task -2,0");
    EXPECT_EQ(run.Logged("task_done"), 1);

    run.orders().AddNewTasksOnCollect({-2, 0});
    EXPECT_EQ(user.xp, 9) << "an order no longer active is not paid twice";
}

TEST_F(Completion, AnAmountShowsAsTheFirstLevelWorthItAndBeyondTheTopAsTheTop) {
    const auto coins = ConfigMonitor::Instance()->GetBaseConfig(ItemFamily::Coin);
    // Three levels are needed because one more than the second level's value is expected to show
    // as the third.
    ASSERT_TRUE(coins && coins->items.size() >= 3);
    const std::int32_t second = coins->items[1].consumable->value;
    const std::int32_t top = coins->items.back().consumable->value;
    const auto levels = static_cast<std::int32_t>(coins->items.size());
    TaskMonitor& orders = run.orders();
    EXPECT_EQ(orders.GetOrderInChainForValue(ItemFamily::Coin, 0), 1);
    EXPECT_EQ(orders.GetOrderInChainForValue(ItemFamily::Coin, second), 2);
    EXPECT_EQ(orders.GetOrderInChainForValue(ItemFamily::Coin, second + 1), 3);
    EXPECT_EQ(orders.GetOrderInChainForValue(ItemFamily::Coin, top), levels);
    EXPECT_EQ(orders.GetOrderInChainForValue(ItemFamily::Coin, top + 1), levels);

    Payments seen;
    orders.RewardAnimOnTaskComplete(ItemFamily::Energy, 1);
    EXPECT_TRUE(seen.heard.empty()) << "only XP, gems and coins fly in";
}

}  // namespace

// The orders drawer, its cards and the truck button, played by touches in the board scene: which orders get a
// card, when a card can deliver, what Deliver does to the board, the wallet and the list, and how the button and
// the drawer's close tab open and close it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/time/zr_time.h"
#include "orders/drawer_run.h"
#include "orders/seams/drawer_calls.h"
#include "orders/task_notif_icon.h"

namespace {

// Orders of the shipped configuration: batch 4 is the truck's level.
const TaskID kCheese{4, 2};     // 37-4
const TaskID kPadlock{4, 3};    // 53-4 and 53-2
const TaskID kBread{4, 5};      // 27-5
const TaskID kBreakfast{4, 6};  // 37-3, 27-4, 52-2; pays reward items
const TaskID kFlour{5, 6};      // 27-4 twice

TaskID Held(TaskID key) {
    key.assignedToWIC = true;
    return key;
}

TEST(OrdersDrawer, ListsTheActiveOrdersThatNoCustomerHolds) {
    DrawerRun run("list");
    run.User().activeTasks = {kCheese, kPadlock, kBread, kBreakfast, Held(kFlour)};
    run.User().npcByWalkInPosition[1] = WalkInTaskPos{"Granny", kBread};
    run.Open();
    run.OpenDrawer();

    EXPECT_TRUE(TaskDrawerButton::State().bulletinOpen);
    EXPECT_EQ(run.CardKeys(), (std::vector<TaskID>{kCheese, kPadlock, kBreakfast}));
    EXPECT_EQ(run.CardOf(kCheese)->taskName->text, "Cheese for a picnic");
    EXPECT_EQ(run.CardOf(kPadlock)->levels[1]->text, "Level 2");
    // Three cards with the default spacing: 3 × 180 + 10 + 3 × 8.
    EXPECT_FLOAT_EQ(run.Drawer().scrollContent->transform().SizeDelta().y, 574.0f);
    // The reward item takes a third place in the reward row and narrows the button.
    EXPECT_TRUE(run.CardOf(kBreakfast)->chestReward->object().ActiveSelf());
    EXPECT_FALSE(run.CardOf(kCheese)->chestReward->object().ActiveSelf());
    EXPECT_LT(run.CardOf(kBreakfast)->button->transform().SizeDelta().x,
              run.CardOf(kCheese)->button->transform().SizeDelta().x);

    // An order completed elsewhere loses its card at the next opening; one a customer takes, too.
    run.User().activeTasks.erase(run.User().activeTasks.begin());
    run.User().npcByWalkInPosition[0] = WalkInTaskPos{"Tom", kPadlock};
    EventMonitor::Instance()->TriggerEvent(events::CloseBulletin);
    run.H().Advance(0.5);
    run.OpenDrawer();
    EXPECT_EQ(run.CardKeys(), (std::vector<TaskID>{kBreakfast}));
}

TEST(OrdersDrawer, TopsUpFromThePlayersLevelWhenCustomersHoldEveryOrder) {
    DrawerRun run("top-up", 5);
    run.User().activeTasks = {kBread};
    run.User().npcByWalkInPosition[0] = WalkInTaskPos{"Granny", kBread};
    run.User().completedTasks = {TaskID{5, 1}};
    run.Open();
    run.OpenDrawer();
    // Up to three orders of batch 5, leaving out the completed one.
    EXPECT_EQ(run.User().activeTasks, (std::vector<TaskID>{kBread, TaskID{5, 2}, TaskID{5, 3}, TaskID{5, 4}}));
    EXPECT_EQ(run.CardKeys(), (std::vector<TaskID>{TaskID{5, 2}, TaskID{5, 3}, TaskID{5, 4}}));
}

TEST(OrdersDrawer, ACardTurnsReadyAsItsItemsComeOntoTheBoard) {
    DrawerRun run("ready");
    run.User().activeTasks = {kFlour, kCheese};
    run.Put({0, 0, 0}, "27-4");
    run.Open();
    run.OpenDrawer();
    TaskDrawerOption& flour = *run.CardOf(kFlour);
    EXPECT_TRUE(run.MarkShown(flour, 0));
    EXPECT_FALSE(run.MarkShown(flour, 1));
    EXPECT_FALSE(run.Usable(flour));
    EXPECT_FALSE(flour.availableIcons[2]->ActiveSelf());  // the third slot is not used
    EXPECT_FALSE(flour.items[2]->object().ActiveSelf());

    // A change of an item the order does not need, or of none, leaves the card as it is.
    TileMonitor::Instance()->GetItemDataAndObject({1, 0, 0}, "37-4");
    EXPECT_FALSE(run.MarkShown(flour, 1));
    EXPECT_TRUE(run.Usable(*run.CardOf(kCheese)));

    // A second 27-4 arrives.
    TileMonitor::Instance()->GetItemDataAndObject({2, 0, 0}, "27-4");
    EXPECT_TRUE(run.MarkShown(flour, 1));
    EXPECT_TRUE(run.Usable(flour));
    EXPECT_EQ(run.Button().taskCount->text, "2");
}

TEST(OrdersDrawer, DeliverTakesTheItemsPaysAndBringsTheNextOrderWhileTheTruckIsOut) {
    DrawerRun run("deliver");
    run.User().activeTasks = {kCheese, kPadlock, kBread};
    run.User().completedTasks = {TaskID{4, 1}};
    run.Put({0, 0, 0}, "37-4");
    run.Put({1, 0, 0}, "53-4");
    run.Put({2, 0, 0}, "53-2");
    run.Open();
    run.OpenDrawer();
    const std::int64_t coins = run.User().coins;
    const std::int32_t xp = run.User().xp;
    RaiseCount truck(events::ShowTruckAnim);
    engine::Transform& rewards = run.CardOf(kCheese)->rewardsHolder.Get()->transform();
    auto rewardsMiddle = [&rewards] { return rewards.TransformPoint(glm::vec3(rewards.Rect().Center(), 0.0f)); };
    const glm::vec3 middle = rewardsMiddle();

    run.TapDeliver(*run.CardOf(kCheese));
    // The leaving card's rewards swell from their middle, and do not move to do it.
    EXPECT_EQ(rewards.Pivot(), glm::vec2(0.5f));
    EXPECT_LT(glm::distance(rewardsMiddle(), middle), 0.01f);
    EXPECT_EQ(run.IdAt({0, 0, 0}), "");
    EXPECT_EQ(run.User().coins, coins + TaskMonitor::Instance()->GetCoinsRewardForTask(kCheese));
    EXPECT_EQ(run.User().xp, xp + TaskMonitor::Instance()->GetXPForTask(kCheese));
    EXPECT_EQ(run.User().deliveringTask, kCheese);
    EXPECT_EQ(truck.count, 1);
    // The other ready card is greyed out while the truck is out, and refuses.
    TaskDrawerOption& padlock = *run.CardOf(kPadlock);
    EXPECT_FALSE(run.Usable(padlock));
    run.H().Advance(0.3);
    run.TapDeliver(padlock);
    EXPECT_TRUE(run.Showing(std::string(TaskDrawerOption::kDeliveryInProgressText)));
    EXPECT_EQ(run.IdAt({1, 0, 0}), "53-4");

    // The leaving card shrinks away; the order that refilled the list comes in and everything slides up.
    run.H().Advance(2.0);
    EXPECT_EQ(run.CardKeys(), (std::vector<TaskID>{kPadlock, kBread, TaskID{4, 4}}));
    EXPECT_FLOAT_EQ(run.Drawer().scrollContent->transform().SizeDelta().y, 574.0f);
    for (int slot = 0; slot < 3; ++slot) {
        engine::Transform& card = run.Cards()[static_cast<std::size_t>(slot)]->transform();
        EXPECT_NEAR(card.AnchoredPosition().y, run.Drawer().SlotPosition(slot, card.Size().y).y, 0.01f);
    }
    // The ready card's button fills over the delivery.
    run.H().Advance(2.0);
    EXPECT_GT(run.CardOf(kPadlock)->Fill(), 0.3f);
    EXPECT_EQ(run.CardOf(kBread)->Fill(), 0.0f);  // its bread is not on the board

    // The truck is back: the cards come back usable.
    run.H().Advance(4.0);
    EventMonitor::Instance()->TriggerEvent(events::DeliveryComplete);
    run.H().Frames(1);
    EXPECT_TRUE(run.Usable(*run.CardOf(kPadlock)));
    EXPECT_EQ(run.CardOf(kPadlock)->Fill(), 0.0f);
    run.TapDeliver(*run.CardOf(kPadlock));
    EXPECT_EQ(run.IdAt({1, 0, 0}), "");
    EXPECT_EQ(run.User().deliveringTask, kPadlock);
}

TEST(OrdersDrawer, DeliverRefusesMissingItemsAndDoesNothingDuringADrag) {
    DrawerRun run("refuse");
    run.User().activeTasks = {kPadlock};
    run.Put({1, 0, 0}, "53-4");
    run.Open();
    run.OpenDrawer();
    TaskDrawerOption& card = *run.Cards().front();
    run.TapDeliver(card);
    EXPECT_TRUE(run.Showing(std::string(TaskDrawerOption::kItemsMissingText)));
    EXPECT_EQ(run.IdAt({1, 0, 0}), "53-4");
    EXPECT_FALSE(card.completed);

    run.Put({2, 0, 0}, "53-2");
    TouchMonitor::State().draggingItem = true;
    card.OnClickComplete();
    TouchMonitor::State().draggingItem = false;
    EXPECT_EQ(run.IdAt({2, 0, 0}), "53-2");
    EXPECT_EQ(run.User().activeTasks, std::vector<TaskID>{kPadlock});
}

TEST(OrdersDrawer, ARepairOrderGoesToTheTownAndIsNotPaidByTheCard) {
    DrawerRun run("repair");
    const TaskID repair{4, 1};  // plants white flowers: 27-4 and 37-2
    run.User().activeTasks = {repair, kCheese};
    run.Put({0, 0, 0}, "27-4");
    run.Put({1, 0, 0}, "37-2");
    run.Open();
    run.OpenDrawer();
    RaiseCount fixing(events::ShowFixingAnim);
    const std::int64_t coins = run.User().coins;
    run.TapDeliver(*run.CardOf(repair));
    EXPECT_EQ(fixing.count, 1);
    EXPECT_EQ(run.User().coins, coins);
    EXPECT_EQ(run.User().deliveringTask, TaskID{});
    EXPECT_EQ(run.IdAt({0, 0, 0}), "");
    EXPECT_TRUE(run.CardOf(repair)->completed);
    // Until the town has paid it, the order stays active; its card does not take a second set of items.
    run.H().Advance(0.5);
    TileMonitor::Instance()->GetItemDataAndObject({2, 0, 0}, "27-4");
    TileMonitor::Instance()->GetItemDataAndObject({3, 0, 0}, "37-2");
    EXPECT_FALSE(run.Usable(*run.CardOf(repair)));
    run.TapDeliver(*run.CardOf(repair));
    EXPECT_EQ(run.IdAt({2, 0, 0}), "27-4");
    EXPECT_EQ(fixing.count, 1);
}

TEST(OrdersDrawer, TheButtonTheCloseTabAndTheEventsOpenAndCloseIt) {
    DrawerRun run("toggle");
    run.User().activeTasks = {kCheese, kBread};
    run.Open();
    TaskListDrawer& drawer = run.Drawer();
    EXPECT_FALSE(drawer.object().ActiveSelf());

    run.OpenDrawer();
    EXPECT_TRUE(drawer.object().ActiveSelf());
    EXPECT_FLOAT_EQ(drawer.transform().AnchoredPosition().x,
                    drawer.transform().Size().x - TaskDrawerButton::kDrawerTuck);
    EXPECT_EQ(run.Button().transform().AnchoredPosition(), run.Button().openPos);

    // The close tab on the drawer toggles it through the same events.
    RaiseCount hint(events::ShowTaskAnim);
    auto* tab = drawer.object().GetInChildren<TaskNotifIcon>();
    ASSERT_NE(tab, nullptr);
    run.H().Tap(run.Centre(tab->object()));
    EXPECT_FALSE(TaskDrawerButton::State().bulletinOpen);
    EXPECT_TRUE(drawer.object().ActiveSelf());  // until its slide-out ends
    run.H().Advance(0.5);
    EXPECT_FALSE(drawer.object().ActiveSelf());
    EXPECT_EQ(run.Button().transform().AnchoredPosition(), run.Button().closePos);
    EXPECT_EQ(hint.count, 0);  // the first order is of batch 4

    // Opening again during the slide-out keeps the drawer.
    EventMonitor::Instance()->TriggerEvent(events::OnclickBulletin);
    run.H().Advance(0.5);
    EventMonitor::Instance()->TriggerEvent(events::CloseBulletin);
    run.H().Advance(0.1);
    EventMonitor::Instance()->TriggerEvent(events::OnclickBulletin);
    run.H().Advance(0.5);
    EXPECT_TRUE(drawer.object().ActiveSelf());
    EXPECT_TRUE(TaskDrawerButton::State().bulletinOpen);

    // The button closes it too.
    run.TapTruckButton();
    run.H().Advance(0.5);
    EXPECT_FALSE(drawer.object().ActiveSelf());
}

TEST(OrdersDrawer, ClosingWithAnEarlyBatchFirstAsksForTheOrdersHint) {
    DrawerRun run("hint");
    run.User().activeTasks = {TaskID{2, 2}};
    run.Open();
    run.OpenDrawer();
    RaiseCount hint(events::ShowTaskAnim);
    EventMonitor::Instance()->TriggerEvent(events::CloseBulletin);
    run.H().Advance(0.5);
    EXPECT_EQ(hint.count, 1);
}

struct LockedCase {
    const char* name;
    std::int32_t level;
    bool repairRunning;
    const char* toast;  // none: the camera goes to the broken truck
};

TEST(TruckButton, ALockedTruckAnswersWithItsState) {
    const LockedCase cases[] = {
        {"below", 3, false, "Truck Unlocks at Level 4"},
        {"repairing", 4, true, "Truck is getting repaired!"},
        {"at-level", 4, false, nullptr},
        {"above", 6, false, "Truck Unlocks at Level 4"},
    };
    for (const LockedCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRun run(std::string("locked-") + c.name, c.level, false);
        run.User().activeTasks = {kCheese};
        run.Put({0, 0, 0}, "37-4");
        if (c.repairRunning) run.User().deliveryEndTime = ZRTime::GetServerTime() + std::chrono::seconds(20);
        run.Open();
        const std::optional<glm::vec3> broken = drawer_calls::BrokenTruckPosition();  // where the scene's truck stands
        ASSERT_TRUE(broken);
        TaskDrawerButton& button = run.Button();
        button.object().SetActive(true);  // the scene hides it below the truck's level; shown, it still says why
        EXPECT_TRUE(button.buttonImage->grey);
        EXPECT_FALSE(button.taskCount->object().Parent()->ActiveSelf());  // no badge while locked
        std::vector<EventDataMoveCam> moves;
        engine::Connection cam = EventMonitor::Instance()->Listen(
            events::MoveCam, [&moves](const EventDataMoveCam& e) { moves.push_back(e); });
        button.OnClickBulletinButton(true);
        run.H().Frames(2);
        EXPECT_FALSE(TaskDrawerButton::State().bulletinOpen);
        EXPECT_FALSE(run.Drawer().object().ActiveSelf());
        if (c.toast) {
            EXPECT_TRUE(run.Showing(c.toast));
            EXPECT_TRUE(moves.empty());
        } else {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_FLOAT_EQ(moves[0].to.x, broken->x);
            EXPECT_FLOAT_EQ(moves[0].to.y, broken->y);
            EXPECT_FLOAT_EQ(moves[0].time, 0.3f);
            EXPECT_FLOAT_EQ(moves[0].zoom, 3.0f);
            EXPECT_EQ(moves[0].ease, engine::Ease::InOutQuad);
        }
    }
}

TEST(TruckButton, UnlockedAfterTheTutorialItOpensAndCountsTheReadyOrders) {
    DrawerRun run("unlock", 4, false);
    run.User().activeTasks = {kCheese, kPadlock, kBread};
    run.User().npcByWalkInPosition[2] = WalkInTaskPos{"Gus", kBread};
    run.Put({0, 0, 0}, "37-4");
    run.Put({1, 0, 0}, "53-4");
    run.Put({2, 0, 0}, "53-2");
    run.Put({3, 0, 0}, "27-5");
    run.Open();
    run.User().truckUnlocked = true;
    EventMonitor::Instance()->TriggerEvent(events::UnlockTruckButtonAfterTutorial);
    EXPECT_FALSE(run.Button().buttonImage->grey);
    // Three orders with their items on the board, of which a customer holds one.
    EXPECT_EQ(run.Button().taskCount->text, "2");
    EXPECT_TRUE(run.Button().taskCount->object().Parent()->ActiveSelf());

    // The tap hint pulses until the button is tapped.
    EventMonitor::Instance()->TriggerEvent(events::TapOnTruckButton);
    run.H().Advance(0.1);
    EXPECT_GT(run.Button().transform().LocalScale().x, 1.0f);
    run.OpenDrawer();
    EXPECT_TRUE(TaskDrawerButton::State().bulletinOpen);
    EXPECT_EQ(run.Button().transform().LocalScale(), run.Button().defaultScale);

    // No order ready: no badge.
    run.TapDeliver(*run.CardOf(kCheese));
    run.TapDeliver(*run.CardOf(kPadlock));
    run.H().Advance(8.0);
    EventMonitor::Instance()->TriggerEvent(events::DeliveryComplete);
    run.TapDeliver(*run.CardOf(kPadlock));
    run.H().Advance(0.1);
    EXPECT_FALSE(run.Button().taskCount->object().Parent()->ActiveSelf());
}

// Pictures of the open drawer at the design size and on a wide phone, for whoever checks its look.
TEST(OrdersDrawer, Pictures) {
    const char* folder = std::getenv("VM_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VM_SCREENSHOTS names no folder";
    for (const glm::ivec2 size : {glm::ivec2(1140, 640), glm::ivec2(2400, 1080)}) {
        DrawerRun run("pictures-" + std::to_string(size.x), 4, true, size);
        run.LoadPictures();
        run.User().activeTasks = {kBreakfast, kCheese, kPadlock, kFlour};
        run.Put({0, 0, 0}, "37-4");
        run.Put({1, 0, 0}, "53-4");
        run.Put({2, 1, 0}, "37-3");
        run.Put({3, 2, 0}, "27-4");
        run.Put({4, 1, 0}, "53-2");
        run.Open();
        run.OpenDrawer();
        run.H().Advance(1.0);
        const std::filesystem::path shots(folder);
        run.H().Screenshot(shots / ("drawer-" + std::to_string(size.x) + ".png"));
        // The truck out with the cheese: the other ready card's button fills.
        run.TapDeliver(*run.CardOf(kCheese));
        run.H().Advance(4.0);
        run.H().Screenshot(shots / ("drawer-delivering-" + std::to_string(size.x) + ".png"));
    }
}

}  // namespace

// Walk-in customers and their queue, played by touches in the board scene: who comes and when, the bubble's ticks,
// the menu, delivering and skipping, and what a restart brings back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "board/board_map.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "orders/task_monitor.h"
#include "support/board_run.h"
#include "support/screen_shots.h"
#include "town/customers/customer_queue.h"
#include "town/customers/walk_in_customer.h"
#include "ui/chain_info/chain_info_modal.h"

namespace {

constexpr double kWalk = WalkInCustomer::kWalkSeconds + 0.2;

class CustomerRun : public BoardRun {
public:
    CustomerRun(const std::string& name, std::int32_t level, bool truckUnlocked) : BoardRun("customers-" + name) {
        SetLevel(level);
        User().truckUnlocked = truckUnlocked;
    }
    void SetLevel(std::int32_t level) {
        User().xp = level > 1 ? UserMonitor::Instance()->GetMaxXpForLevel(level - 1) : 0;
    }

    // The customers that have not gone, in the order of their places.
    std::vector<WalkInCustomer*> Customers() {
        std::vector<WalkInCustomer*> out;
        for (const auto& root : World().Roots()) root->GetAllInChildren(out, true);
        std::erase_if(out, [](WalkInCustomer* c) { return c->object().DestroyPending(); });
        std::sort(out.begin(), out.end(),
                  [](WalkInCustomer* a, WalkInCustomer* b) { return a->walkInPosIndex < b->walkInPosIndex; });
        return out;
    }
    WalkInCustomer* At(std::int32_t position) {
        for (WalkInCustomer* c : Customers())
            if (c->walkInPosIndex == position && !c->Leaving()) return c;
        return nullptr;
    }
    std::optional<WalkInTaskPos> Slot(std::int32_t position) { return User().npcByWalkInPosition[position]; }
    // A customer saved at a place with its order, as a quit left it, before the scene opens.
    void Stand(std::int32_t position, const std::string& who, TaskID order) {
        User().npcByWalkInPosition[position] = WalkInTaskPos{who, order};
    }
    // The items an order asks for, on the board's first row, before the scene opens.
    void Stock(const TaskID& order) {
        int column = 0;
        for (const std::string& id : TaskMonitor::Instance()->GetRequiredItemsForTaskID(order))
            Put({column++, 0, 0}, id);
    }

    // Touches: the customer's body, and a button of its menu, where they are on the screen.
    void TapCustomer(const WalkInCustomer& c) {
        H().Tap(Screen(c.transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f)));
        H().Advance(0.4);
    }
    glm::vec2 OnScreen(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        return Screen(o.transform().TransformPoint({r.Center(), 0.0f}));
    }
    void TapDeliver(const WalkInCustomer& c) { H().Tap(OnScreen(c.sellButton->object())); }
    void TapSkip(const WalkInCustomer& c) { H().Tap(OnScreen(*c.skipButton)); }
    // Opens the customer's menu and presses a button on it.
    void Deliver(WalkInCustomer& c) {
        TapCustomer(c);
        ASSERT_TRUE(c.MenuOpen());
        TapDeliver(c);
    }
    bool Showing(const std::string& text) {
        std::vector<engine::Label*> labels;
        for (const auto& root : World().Roots()) root->GetAllInChildren(labels);
        for (engine::Label* l : labels)
            if (l->text == text && l->object().ActiveInHierarchy()) return true;
        return false;
    }
    void AddItem(Cell cell, const std::string& id) { TileMonitor::Instance()->GetItemDataAndObject(cell, id); }
    void LastCustomerLeft(double secondsAgo) {
        User().lastAuxTasksSpawnTime =
            ZRTime::GetServerTime() - std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(secondsAgo));
    }
    bool Shot(const std::string& name) { return testing_support::WriteShot(H(), "customer-shots", name); }
};

// The walk-in order a customer carries and the item it asks for.
std::string WantedItem(const WalkInCustomer& c) {
    return TaskMonitor::Instance()->GetRequiredItemsForTaskID(c.randomTask).front();
}

TEST(WalkInCustomers, OneServedAndOneSkippedWithTheQueueTimingEach) {
    CustomerRun run("served-skipped", 5, true);
    run.LastCustomerLeft(600.0);
    run.Open();
    RaiseCount queued(events::QueueNextCustomer);

    run.H().Advance(9.5);
    EXPECT_TRUE(run.Customers().empty()) << "after a long absence the first customer comes 10 s in";
    run.H().Advance(0.6 + kWalk);
    ASSERT_EQ(run.Customers().size(), 1u);
    WalkInCustomer& first = *run.Customers().front();
    ASSERT_LT(first.walkInPosIndex, 2) << "queued customers take places 0 and 1";
    EXPECT_LT(first.batchID, 0);
    EXPECT_TRUE(first.skipButton->ActiveSelf());
    EXPECT_FLOAT_EQ(first.sellButton->transform().SizeDelta().x, WalkInCustomer::kWalkInDeliverWidth);
    ASSERT_TRUE(run.Slot(first.walkInPosIndex));
    EXPECT_EQ(run.Slot(first.walkInPosIndex)->characterName, first.character);

    // Without the item: the menu closes and says so, and the customer waits on.
    const std::string wanted = WantedItem(first);
    EXPECT_TRUE(first.sellButton->grey);
    EXPECT_FALSE(first.minItemsAvailable[0]->object().ActiveSelf());
    run.Deliver(first);
    run.H().Advance(0.4);
    EXPECT_TRUE(run.Showing(std::string(WalkInCustomer::kItemsMissingText)));
    EXPECT_FALSE(first.MenuOpen());
    EXPECT_FALSE(first.Leaving());

    // With it: the item leaves the board, the order pays, the place is free at once and the customer fades out.
    run.AddItem({2, 2, 0}, wanted);
    run.H().Frames(1);
    EXPECT_TRUE(first.minItemsAvailable[0]->object().ActiveSelf());
    EXPECT_FALSE(first.sellButton->grey);
    const std::int64_t coins = run.User().coins;
    const TaskID order = first.randomTask;
    const std::int32_t place = first.walkInPosIndex;
    engine::Handle<WalkInCustomer> leaving = first;
    run.Deliver(first);
    EXPECT_GT(run.User().coins, coins);
    EXPECT_FALSE(run.Slot(place));
    EXPECT_EQ(queued.count, 1);
    const std::int64_t paid = run.User().coins;
    first.OnClickDeliver();  // a second press while it leaves
    first.OnClickSkip();
    EXPECT_EQ(run.User().coins, paid);
    EXPECT_EQ(queued.count, 1);
    run.H().Advance(0.5);
    EXPECT_EQ(ItemManager::Instance()->GetItemCount(wanted), 0);
    EXPECT_TRUE(std::find(run.User().activeAuxTasks.begin(), run.User().activeAuxTasks.end(), order) ==
                run.User().activeAuxTasks.end());
    run.H().Advance(WalkInCustomer::kLeaveSeconds);
    EXPECT_FALSE(leaving) << "gone 2 s after leaving";

    // 25 s after a delivery the next one walks in; a skip frees its place and its order, and brings one 15 s later.
    run.H().Advance(25.0 + kWalk);
    ASSERT_FALSE(run.Customers().empty());
    WalkInCustomer& second = *run.Customers().front();
    const TaskID skipped = second.randomTask;
    run.TapCustomer(second);
    ASSERT_TRUE(second.MenuOpen());
    run.TapSkip(second);
    EXPECT_FALSE(run.Slot(second.walkInPosIndex));
    EXPECT_FALSE(run.User().activeAuxTasksData.contains(TaskMonitor::GetTaskIDString(skipped)));
    EXPECT_TRUE(std::find(run.User().activeAuxTasks.begin(), run.User().activeAuxTasks.end(), skipped) ==
                run.User().activeAuxTasks.end());
    EXPECT_GT(run.User().lastAuxTasksSpawnTime, ZRTime::GetServerTime() - std::chrono::seconds(1));
}

TEST(WalkInCustomers, TheQueueTakesPlaceZeroOrOneByTheDrawAndNeverTwo) {
    CustomerRun run("draw", 5, true);
    run.Open();
    MergeBoardScene& scene = *run.World().FindByName("MergeBoardScene")->Get<MergeBoardScene>();
    const WalkInPlaces places{scene.walkInStartPos, scene.walkInEndPos, scene.walkInParent};
    struct Case {
        std::int32_t draw;
        std::vector<std::int32_t> taken;
        std::int32_t expected;  // -1: nobody comes
    };
    const Case cases[] = {{49, {}, 0}, {50, {}, 1}, {50, {1}, 0}, {10, {0}, 1}, {10, {0, 1}, -1}, {70, {0, 1}, -1}};
    for (const Case& c : cases) {
        for (std::int32_t p = 0; p < 3; ++p) run.User().npcByWalkInPosition[p] = std::nullopt;
        for (std::int32_t p : c.taken) run.User().npcByWalkInPosition[p] = WalkInTaskPos{"Baker", TaskID{3, p + 2}};
        const bool goesOn = customer_queue::BringNextCustomer(places, c.draw);
        EXPECT_EQ(goesOn, c.expected != -1) << "draw " << c.draw;
        for (std::int32_t p = 0; p < 3; ++p) {
            const bool queued = run.Slot(p) && run.Slot(p)->taskID.batchID < 0;
            EXPECT_EQ(queued, p == c.expected) << "draw " << c.draw << ", place " << p;
        }
    }
}

TEST(WalkInCustomers, NoWalkInOrderCanBeMadeSoNobodyComesAndNothingIsKept) {
    CustomerRun run("no-order", 5, true);
    run.LastCustomerLeft(600.0);
    run.Open();
    ItemManager::Instance()->GetBuildingsList().clear();  // nothing the town makes can be asked for
    run.H().Advance(10.5 + kWalk);
    EXPECT_TRUE(run.Customers().empty());
    for (std::int32_t p = 0; p < 3; ++p) EXPECT_FALSE(run.Slot(p));
    EXPECT_TRUE(run.User().activeAuxTasks.empty());
    EXPECT_TRUE(run.User().activeAuxTasksData.empty());
}

// Story customers through a batch, its repeats and the next batch, with the truck still broken.
TEST(WalkInCustomers, StoryCustomersCarryABatchItsRepeatsAndTheNextBatch) {
    CustomerRun run("story", 1, false);
    run.User().activeTasks = {TaskID{1, 3}};
    run.User().completedTasks = {TaskID{1, 1}, TaskID{1, 2}};
    const std::vector<std::string> stock{"52-2", "53-2", "52-3", "52-2", "52-3"};
    for (std::size_t i = 0; i < stock.size(); ++i) run.Put({static_cast<int>(i), 0, 0}, stock[i]);
    run.Open();

    // Nobody was saved and no tutorial start is due: the customer of the first order comes.
    run.H().Advance(kWalk);
    ASSERT_EQ(run.Customers().size(), 1u);
    WalkInCustomer* customer = run.At(0);
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->batchID, 1);
    EXPECT_EQ(customer->taskID, 3);
    EXPECT_FALSE(customer->skipButton->ActiveSelf());
    EXPECT_FLOAT_EQ(customer->sellButton->transform().SizeDelta().x, WalkInCustomer::kStoryDeliverWidth);

    // The batch is done below the next level: its repeats follow, one customer at a time, 0.5 s after the last.
    std::string previous = customer->character;
    run.Deliver(*customer);
    run.SetLevel(2);
    EXPECT_GT(run.User().activeTasks.front().taskID, TaskMonitor::kRepeat);
    for (int repeat = 0; repeat < 3; ++repeat) {
        run.H().Advance(WalkInCustomer::kNextStorySeconds + kWalk);
        ASSERT_EQ(run.Customers().size(), 1u) << "repeat " << repeat;
        customer = run.At(0);
        ASSERT_TRUE(customer);
        EXPECT_EQ(customer->batchID, 1);
        EXPECT_GT(customer->taskID, TaskMonitor::kRepeat);
        EXPECT_NE(customer->character, previous);
        previous = customer->character;
        run.Deliver(*customer);
    }

    // Batch 2 opens with its repair first, which the tutorial's batch start brings: nobody comes on its own.
    run.H().Advance(WalkInCustomer::kNextStorySeconds + kWalk);
    EXPECT_EQ(run.User().activeTasks.front(), (TaskID{2, 1}));
    EXPECT_TRUE(run.Customers().empty());
    EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers);
    run.H().Frames(1);
    const std::vector<std::string> expected{"Old_Lady", "Young_Man", "Young_Lady"};
    for (std::int32_t p = 0; p < 3; ++p) {
        ASSERT_TRUE(run.Slot(p));
        EXPECT_EQ(run.Slot(p)->characterName, expected[static_cast<std::size_t>(p)]);
        EXPECT_EQ(run.Slot(p)->taskID, (TaskID{2, p + 1}));
    }
    // They walk in at 0 s, 1.5 s and 3 s.
    EXPECT_TRUE(run.Customers()[0]->object().ActiveSelf());
    EXPECT_FALSE(run.Customers()[2]->object().ActiveSelf());
    run.H().Advance(3.1);
    EXPECT_TRUE(run.Customers()[2]->object().ActiveSelf());
    run.H().Advance(kWalk);

    // Lily's toolkit asks for two items; the board holds one 52-2 more than it needs and no 53-2.
    WalkInCustomer& lily = *run.At(2);
    EXPECT_TRUE(lily.seperator->object().ActiveSelf());
    EXPECT_TRUE(lily.minItemsAvailable[0]->object().ActiveSelf());
    EXPECT_FALSE(lily.minItemsAvailable[1]->object().ActiveSelf());
    EXPECT_TRUE(lily.sellButton->grey);
}

TEST(WalkInCustomers, ATapOpensOneMenuAndClosesTheOthers) {
    CustomerRun run("menus", 2, false);
    run.User().activeTasks = {TaskID{2, 2}, TaskID{2, 4}};
    run.Open();
    EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers);
    run.H().Advance(1.5 + kWalk);
    WalkInCustomer& a = *run.At(0);
    WalkInCustomer& b = *run.At(1);
    run.TapCustomer(a);
    EXPECT_TRUE(a.MenuOpen());
    run.TapCustomer(b);
    EXPECT_FALSE(a.MenuOpen());
    EXPECT_TRUE(b.MenuOpen());
    auto order = [](WalkInCustomer& c) { return c.canvas->Get<engine::Canvas>()->sortingOrder; };
    EXPECT_GT(order(b), order(a)) << "the open menu draws over the bubbles of the others";
    run.TapCustomer(b);
    EXPECT_FALSE(b.MenuOpen());
    run.H().Advance(1.0);
    EXPECT_EQ(order(b), order(a));

    // While a guided order step is on, the menu stays open and the finger moves to the deliver button.
    TutorialState::Get().SetStep(TutorialID::task2, true);
    RaiseCount finger(events::TapPointer);
    run.TapCustomer(a);
    run.TapCustomer(a);
    EXPECT_TRUE(a.MenuOpen());
    EXPECT_EQ(finger.count, 2);
    TutorialState::Get().SetStep(TutorialID::task2, false);
}

TEST(WalkInCustomers, AnItemBehindAWaitingCustomerTakesTheTouchAndTheCustomerTheRestOfItsBody) {
    // Late in the game every area is open, and the board's left-most rows reach behind the waiting places.
    CustomerRun run("behind", 2, false);
    for (const MapArea& area : BoardMap::Shipped()->areas) run.User().unlockedAreas.insert(area.area);
    run.User().activeTasks = {TaskID{2, 2}, TaskID{2, 4}};
    for (const Cell cell : BoardMap::Shipped()->BoardCells())
        if (cell.x == 0) run.Put(cell, "52-1");
    run.Open();
    EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers);
    run.H().Advance(1.5 + kWalk);
    ASSERT_FALSE(run.Customers().empty());

    // A point where a customer's body and an item's touch shape overlap.
    const auto& touches = run.World().GetSystem<engine::EventSystem>();
    WalkInCustomer* covering = nullptr;
    std::optional<glm::vec3> shared;
    std::vector<int> itemsThere;
    for (WalkInCustomer* c : run.Customers()) {
        const glm::vec3 feet = c->transform().Position();
        for (float dy = 0.05f; dy < 1.15f && !shared; dy += 0.05f)
            for (float dx = -0.3f; dx <= 0.3f && !shared; dx += 0.05f) {
                const glm::vec3 p = feet + glm::vec3(dx, dy, 0.0f);
                bool body = false;
                std::vector<int> items;
                for (engine::Collider2D* hit : touches.CollidersAt(p)) {
                    if (&hit->object() == &c->object()) body = true;
                    if (const BaseMergeItem* item = hit->object().Get<BaseMergeItem>())
                        items.push_back(item->object().InstanceId());
                }
                if (body && !items.empty()) {
                    covering = c;
                    shared = p;
                    itemsThere = items;
                }
            }
    }
    ASSERT_TRUE(shared) << "no item stands behind a waiting customer";

    run.H().Tap(run.Screen(*shared));
    run.H().Advance(0.4);
    EXPECT_FALSE(covering->MenuOpen()) << "the customer took a tap on the item behind it";
    EXPECT_NE(std::find(itemsThere.begin(), itemsThere.end(), TileMonitor::Instance()->selectedObjectID),
              itemsThere.end())
        << "the item took the tap";
    // The customer's feet stand off the board: a tap there opens its menu.
    run.H().Tap(run.Screen(covering->transform().Position() + glm::vec3(0.0f, 0.1f, 0.0f)));
    run.H().Advance(0.4);
    EXPECT_TRUE(covering->MenuOpen());
}

TEST(WalkInCustomers, AGuidedDeliveryStartsTheNextStepAfterTheCustomerHasGone) {
    CustomerRun run("guided", 1, false);
    run.User().activeTasks = {TaskID{1, 2}, TaskID{1, 3}};
    run.User().completedTasks = {TaskID{1, 1}};
    run.Put({0, 0, 0}, "53-2");
    run.Open();
    run.H().Advance(kWalk);
    TutorialState::Get().SetStep(TutorialID::task2, true);
    TouchMonitor::State().forcePanLock = true;
    RaiseCount next(events::StartTask3);
    run.Deliver(*run.At(0));
    run.H().Advance(WalkInCustomer::kLeaveSeconds + 0.5);
    EXPECT_EQ(next.count, 0);
    EXPECT_TRUE(TouchMonitor::State().forcePanLock);
    run.H().Advance(4.0);
    EXPECT_EQ(next.count, 1) << "6.3 s after the delivery, long after the customer went";
    EXPECT_FALSE(TouchMonitor::State().forcePanLock);
    EXPECT_FALSE(TutorialState::Get().Step(TutorialID::task2));
}

TEST(WalkInCustomers, ARestartBringsBackWhoWaitedAndWhoWasOnTheirWay) {
    // A waiting customer stands where it stood, with its order and its ticks.
    {
        CustomerRun run("restart-waiting", 3, false);
        run.User().activeTasks = {TaskID{3, 2}, TaskID{3, 3}};
        run.Put({0, 0, 0}, "52-2");
        run.Open();
        EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers);
        run.H().Advance(1.5 + kWalk);
        const std::string zero = run.At(0)->character;
        const std::string one = run.At(1)->character;
        run.Restart();
        run.OpenSaved();
        ASSERT_EQ(run.Customers().size(), 2u);
        EXPECT_EQ(run.At(0)->character, zero);
        EXPECT_EQ(run.At(1)->character, one);
        EXPECT_EQ(run.At(1)->taskID, 3);
        EXPECT_EQ(run.At(1)->transform().Position(), run.At(1)->places.endPos[1]->transform().Position());
        EXPECT_TRUE(run.At(1)->minItemsAvailable[0]->object().ActiveSelf());
        EXPECT_FALSE(run.At(1)->minItemsAvailable[1]->object().ActiveSelf());
    }
    // Quitting in the half second between two story customers: the next one comes at the next start.
    {
        CustomerRun run("restart-between", 1, false);
        run.User().activeTasks = {TaskID{1, 2}, TaskID{1, 3}};
        run.User().completedTasks = {TaskID{1, 1}};
        run.Put({0, 0, 0}, "53-2");
        run.Open();
        run.H().Advance(kWalk);
        run.Deliver(*run.At(0));
        run.H().Advance(0.2);
        run.Restart();
        run.OpenSaved();
        run.H().Advance(kWalk);
        ASSERT_EQ(run.Customers().size(), 1u);
        EXPECT_EQ(run.At(0)->taskID, 3);
        EXPECT_EQ(run.User().completedTasks.size(), 2u) << "paid once";
    }
}

// Below the truck's level a story delivery brings a customer for each order that none holds, into the free places
// from the lowest, 1.5 s apart from 1.5 s on. Place 2 is kept from orders of the truck's batch and after, and a
// batch whose repair is still open brings nobody.
TEST(WalkInCustomers, AStoryDeliveryBringsTheCustomersOfTheOrdersThatNoneHolds) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::vector<TaskID> orders;                // active; the second is delivered by the customer at place 0
        std::vector<std::optional<TaskID>> comes;  // by place
    };
    const std::optional<TaskID> none;
    const Case cases[] = {
        {"batch-2", 2, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}, {TaskID{2, 3}, TaskID{2, 4}, TaskID{2, 5}}},
        {"batch-3", 3, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}, {TaskID{3, 3}, TaskID{3, 4}, TaskID{3, 5}}},
        {"batch-4", 3, {{4, 2}, {4, 3}, {4, 4}, {4, 5}}, {TaskID{4, 3}, TaskID{4, 4}, none}},
        {"repair-open", 2, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}, {none, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerRun run(std::string("bring-") + c.name, c.level, false);
        const TaskID delivered = c.orders[c.orders.front().taskID == 1 ? 1 : 0];
        run.User().activeTasks = c.orders;
        if (delivered.taskID > 1) run.User().completedTasks = {TaskID{delivered.batchID, 1}};
        run.Stand(0, "Baker", delivered);
        run.Stock(delivered);
        run.Open();
        ASSERT_EQ(run.Customers().size(), 1u);
        const std::string left = run.At(0)->character;

        run.Deliver(*run.At(0));
        run.H().Frames(1);
        std::vector<WalkInCustomer*> coming;
        for (std::int32_t p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            const std::optional<TaskID>& expected = c.comes[static_cast<std::size_t>(p)];
            ASSERT_EQ(run.Slot(p).has_value(), expected.has_value());
            if (!expected) continue;
            EXPECT_EQ(run.Slot(p)->taskID, *expected);
            ASSERT_TRUE(run.At(p));
            coming.push_back(run.At(p));
        }
        if (!coming.empty()) {
            EXPECT_NE(coming.front()->character, left) << "not the one who just left";
        }
        double now = 0.0;
        for (std::size_t k = 0; k < coming.size(); ++k) {
            SCOPED_TRACE(k);
            const double due = WalkInCustomer::kStoryStagger * static_cast<double>(k + 1);
            run.H().Advance(due - 0.1 - now);
            EXPECT_FALSE(coming[k]->object().ActiveSelf());
            run.H().Advance(0.2);
            now = due + 0.1;
            EXPECT_TRUE(coming[k]->object().ActiveSelf());
        }
        run.H().Advance(WalkInCustomer::kLeaveSeconds + kWalk);
        EXPECT_EQ(run.Customers().size(), coming.size());
        for (WalkInCustomer* w : coming)
            EXPECT_EQ(w->transform().Position(),
                      w->places.endPos[static_cast<std::size_t>(w->walkInPosIndex)]->transform().Position());
    }
}

// With the truck still broken, a delivery at its level, or one that leaves no order, has the queue bring a walk-in
// customer 2 s later instead of a story customer.
TEST(WalkInCustomers, ADeliveryWithTheTruckBrokenAndNoStoryToTellQueuesTheNextIn2s) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::vector<TaskID> orders;
        TaskID standing;
    };
    const Case cases[] = {{"truck-level", 4, {TaskID{4, 2}, TaskID{4, 3}}, TaskID{4, 2}},
                          {"no-order", 2, {}, TaskID{-1, 0, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerRun run(std::string("wait-") + c.name, c.level, false);
        run.User().activeTasks = c.orders;
        run.User().completedTasks = {TaskID{4, 1}};
        run.Stand(0, "Baker", c.standing);
        if (!c.standing.assignedToWIC) run.Stock(c.standing);
        run.Open();
        WalkInCustomer* standing = run.At(0);
        ASSERT_TRUE(standing);
        if (c.standing.assignedToWIC) run.AddItem({0, 0, 0}, WantedItem(*standing));
        std::vector<float> waits;
        engine::Connection heard = EventMonitor::Instance()->Listen(
            events::QueueNextCustomer, [&](const EventDataFloat& e) { waits.push_back(e.value); });

        run.Deliver(*standing);
        run.H().Frames(1);
        EXPECT_EQ(waits, std::vector<float>{WalkInCustomer::kReturnWhileTruckLocked});
        EXPECT_GT(run.User().lastAuxTasksSpawnTime, ZRTime::GetServerTime() - std::chrono::seconds(1));
        for (std::int32_t p = 0; p < 3; ++p) EXPECT_FALSE(run.Slot(p)) << "no story customer, place " << p;
        run.H().Advance(1.8);
        for (std::int32_t p = 0; p < 3; ++p) EXPECT_FALSE(run.Slot(p)) << "nobody before the 2 s, place " << p;
        run.H().Advance(0.3 + kWalk);
        ASSERT_EQ(run.Customers().size(), 1u);
        EXPECT_LT(run.Customers().front()->batchID, 0);
        EXPECT_LT(run.Customers().front()->walkInPosIndex, 2);
    }
}

// A menu's item picture opens its chain; another while the chain is open only clicks.
TEST(WalkInCustomers, AnItemPictureOpensItsChainAndASecondOnlyClicks) {
    CustomerRun run("chain", 2, false);
    run.User().activeTasks = {TaskID{2, 3}};
    run.User().completedTasks = {TaskID{2, 1}, TaskID{2, 2}};
    run.Stand(0, "Young_Lady", TaskID{2, 3});  // 52-2 and 53-2
    run.Open();
    WalkInCustomer& lily = *run.At(0);
    run.TapCustomer(lily);
    ASSERT_TRUE(lily.MenuOpen());
    engine::Audio& audio = run.World().GetSystem<engine::AudioSystem>().audio();
    auto chain = [&]() -> ChainInfoModal* {
        std::vector<ChainInfoModal*> open;
        for (const auto& root : run.World().Roots()) root->GetAllInChildren(open);
        return open.empty() ? nullptr : open.front();
    };
    ASSERT_FALSE(chain());

    const int voices = audio.ActiveVoices();
    run.H().Tap(run.OnScreen(lily.maxItems[0]->object()));
    run.H().Frames(2);
    EXPECT_GT(audio.ActiveVoices(), voices) << "the tap sound";
    ASSERT_TRUE(chain());
    // 52-2's chain turns into a producer, which the chain's wide layout shows: the guard must know both.
    EXPECT_TRUE(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kChainInfoModal2));
    const std::string shown = chain()->header->text;

    // The open chain's dimmer takes every touch, so the second press comes as the picture's button sends it.
    const int before = audio.ActiveVoices();
    lily.OpenPopupModal(1);
    EXPECT_EQ(audio.ActiveVoices(), before + 1);
    ASSERT_TRUE(chain());
    EXPECT_EQ(chain()->header->text, shown) << "the first item's chain stays";
}

// Order (2, 6) without its milk points the player at the milk; another order that asks for milk does not.
TEST(WalkInCustomers, TheKittensMilkMissingRaisesTheMissingItemAfterTheToast) {
    struct Case {
        TaskID order;
        int raised;
    };
    const Case cases[] = {{TaskID{2, 6}, 1}, {TaskID{3, 6}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.batchID);
        CustomerRun run("missing-" + std::to_string(c.order.batchID), c.order.batchID, false);
        run.User().activeTasks = {c.order};
        run.Stand(0, "Farmer", c.order);
        run.Open();
        std::vector<std::string> missing;
        bool toastFirst = false;
        engine::Connection heard = EventMonitor::Instance()->Listen(events::MissingItem, [&](const EventDataStr& e) {
            missing.push_back(e.value);
            toastFirst = run.Showing(std::string(WalkInCustomer::kItemsMissingText));
        });
        WalkInCustomer& farmer = *run.At(0);
        run.TapCustomer(farmer);
        ASSERT_TRUE(farmer.MenuOpen());
        EXPECT_TRUE(farmer.maxItems[0]->object().ActiveInHierarchy()) << "the milk is shown";
        EXPECT_FALSE(farmer.maxItemsAvailable[0]->object().ActiveSelf()) << "without its tick";
        EXPECT_TRUE(farmer.sellButton->grey);
        run.TapDeliver(farmer);
        run.H().Advance(0.4);
        EXPECT_FALSE(farmer.MenuOpen());
        EXPECT_TRUE(run.Showing(std::string(WalkInCustomer::kItemsMissingText)));
        ASSERT_EQ(static_cast<int>(missing.size()), c.raised);
        if (c.raised == 0) continue;
        EXPECT_EQ(missing.front(), "37-2");
        EXPECT_TRUE(toastFirst);
        EXPECT_FALSE(run.At(0)->Leaving());
    }
}

// Two queued customers wait through a restart: each takes its own order back at its own place, standing.
TEST(WalkInCustomers, ARestartGivesEachQueuedCustomerItsOwnOrderBack) {
    CustomerRun run("restart-queued", 5, true);
    run.LastCustomerLeft(600.0);
    run.Open();
    run.H().Advance(10.5 + 25.0 + kWalk);
    ASSERT_EQ(run.Customers().size(), 2u);
    struct Seen {
        std::string character;
        TaskID order;
    };
    std::vector<Seen> before;
    for (std::int32_t p = 0; p < 2; ++p) before.push_back({run.At(p)->character, run.At(p)->randomTask});
    ASSERT_NE(before[0].order, before[1].order);
    const std::vector<TaskID> keys = run.User().activeAuxTasks;

    run.Restart();
    run.OpenSaved();
    ASSERT_EQ(run.Customers().size(), 2u);
    for (std::int32_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        WalkInCustomer& c = *run.At(p);
        EXPECT_EQ(c.character, before[static_cast<std::size_t>(p)].character);
        EXPECT_EQ(c.randomTask, before[static_cast<std::size_t>(p)].order);
        EXPECT_EQ(c.transform().Position(), c.places.endPos[static_cast<std::size_t>(p)]->transform().Position());
        EXPECT_TRUE(c.allowTap);
        run.TapCustomer(c);
        EXPECT_TRUE(c.MenuOpen()) << "it takes taps at once";
        run.TapCustomer(c);
    }
    EXPECT_EQ(run.User().activeAuxTasks, keys) << "no order made or lost";
    EXPECT_FALSE(run.Slot(2));
}

// Pictures of customers walking in, talking as they arrive, and one's menu, for whoever checks their look.
TEST(WalkInCustomers, Pictures) {
    CustomerRun run("pictures", 3, false);
    run.LoadPictures();
    run.User().activeTasks = {TaskID{3, 3}, TaskID{3, 2}, TaskID{3, 4}};
    run.Put({0, 0, 0}, "52-2");
    run.Put({1, 1, 0}, "37-3");
    run.Open();
    EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers);
    run.H().Advance(2.5);
    if (!run.Shot("customers-walking")) GTEST_SKIP() << "no drawing context here";
    run.H().Advance(3.5);
    run.Shot("customers-talking");
    run.H().Advance(2.0);
    run.TapCustomer(*run.At(0));
    run.Shot("customer-menu");
    run.TapCustomer(*run.At(2));
    run.Shot("customer-menu-lowest");
}

}  // namespace

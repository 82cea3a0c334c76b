// The town's restoration played in the board scene: the look of the fourteen decorations at a start, a repair
// from the order card to its payment, a payment that the trip to the background cannot lose or double, and the
// town's sights answering taps.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/building_item.h"
#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "support/screen_shots.h"
#include "town/restoration/dockyard.h"
#include "town/restoration/railway_station.h"
#include "town/restoration/show_reard_anim.h"
#include "town/restoration_run.h"

namespace {

// Both orders sit in batch 4, but the fixture finds a decoration under order 1 of its batch, so
// the flowers' order drives decoration 4, and the cheese order serves as the next one to play on
// with.
const TaskID kWhiteFlowers{4, 1};  // asks for 27-4 and 37-2
const TaskID kCheese{4, 2};        // asks for 37-4

bool Has(const std::vector<TaskID>& list, const TaskID& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// One saved state and the look expected from it. The lists hold only the orders named in the row,
// so earlier batches must show repaired without being listed: in "third" only {2, 1} is completed,
// yet decoration 1 is expected fixed too. The bound firstRuined does not cover the garage's two
// stages, which have their own columns.
struct StartCase {
    const char* name;
    std::vector<TaskID> active;
    std::vector<TaskID> completed;
    std::int32_t firstRuined;  // batches below are repaired, this one and later ruined; 15 for none
    const char* garage1;
    const char* garage2;
    std::int32_t bobbing;  // the decoration whose icon bobs, 0 for none
};

TEST(TownRestoration, TheDecorationsShowWhatTheOrdersDoneSoFarRepaired) {
    // In "garage" the batches below 12 are fixed, 13 and 14 are ruined, and the garage itself
    // shows only its second stage. "done-first" has the second order of batch 5 still active, yet
    // decoration 5 must be fixed with no icon, because order 1 alone decides the repair. "all" has
    // both lists empty, which must read as everything repaired and not as a new town.
    const std::vector<StartCase> cases{
        {"third", {{3, 1}, {3, 2}}, {{2, 1}}, 3, "ruined", "none", 3},
        {"garage", {{12, 1}}, {{11, 1}}, 12, "none", "ruined", 12},
        {"done-first", {{5, 2}}, {{5, 1}}, 6, "ruined", "none", 0},
        {"all", {}, {}, 15, "none", "fixed", 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        RestorationRun run(std::string("start-") + c.name);
        // The lists are filled before Open, so the scene starts from them; no event is raised
        // afterwards to correct a look.
        run.User().activeTasks = c.active;
        run.User().completedTasks = c.completed;
        run.Open();
        for (std::int32_t n = 1; n <= Town::kDecorations; ++n) {
            SCOPED_TRACE(n);
            const FixingAnim& d = run.Decoration(n);
            // The garage takes two batches that replace each other on the screen, so the stage
            // that is not current shows "none", where other decorations are either fixed or
            // ruined.
            if (n == Town::kGarage1Batch)
                EXPECT_EQ(RestorationRun::Look(d), c.garage1);
            else if (n == Town::kGarage2Batch)
                EXPECT_EQ(RestorationRun::Look(d), c.garage2);
            else
                EXPECT_EQ(RestorationRun::Look(d), n < c.firstRuined ? "fixed" : "ruined");
            // Checked for all the decorations, so an icon bobbing on a wrong one fails as well as
            // a missing one.
            EXPECT_EQ(RestorationRun::Bobbing(d), n == c.bobbing);
        }
    }
}

// Follows one repair on a timeline counted from the return of TapDeliver: the drawer is shut by
// 0.5 s, the flowers are fixed but unpaid at 3.5 s, the payment is in by 4.2 s, and by 7.2 s the
// blocks are lifted and the counters settled. A change to the length of any step of the show has
// to fit between these points.
TEST(TownRestoration, ARepairPlaysFromTheCardToThePayment) {
    RestorationRun run("repair");
    run.User().activeTasks = {kWhiteFlowers, kCheese};
    run.Put({0, 0, 0}, "27-4");
    run.Put({1, 0, 0}, "37-2");
    run.Open();
    FixingAnim& flowers = run.Decoration(4);
    EXPECT_TRUE(RestorationRun::Bobbing(flowers));
    run.OpenDrawer();
    EXPECT_TRUE(flowers.redDot->ActiveSelf());  // both items lie on the board
    // The balances are noted before the tap, so the later checks measure exactly one reward on top
    // of them.
    const std::int64_t coins = run.User().coins;
    const std::int32_t xp = run.User().xp;
    // The counters are made before the delivery so that they cover the whole show; the totals are
    // read at its end.
    RaiseCount flights(events::ShowRewardAnim);
    RaiseCount changed(events::ShowTaskChangeAfterAnim);
    RaiseCount unlocking(events::StartUnlockingTruck);

    run.TapDeliver(*run.CardOf(kWhiteFlowers));
    // The items leave the board at the tap, several seconds before the coins arrive. Between the
    // two the player has neither, which is why the tests below interrupt the show there.
    EXPECT_EQ(run.IdAt({0, 0, 0}), "");
    EXPECT_EQ(run.IdAt({1, 0, 0}), "");
    EXPECT_FALSE(RestorationRun::Bobbing(flowers));
    // The touch eater and the wait-list's pause both go on with the show, and both must be off at
    // its end, or the town would stay deaf to touches and the wait-list halted.
    EXPECT_TRUE(run.TheTown().touchEater->ActiveSelf());
    EXPECT_TRUE(WaitlistMonitor::Instance()->tempPause);
    run.H().Advance(0.5);
    EXPECT_FALSE(TaskDrawerButton::State().bulletinOpen);  // the drawer slides shut for the show

    // Cleaned and swapped, and only then paid.
    run.H().Advance(3.0);
    EXPECT_EQ(RestorationRun::Look(flowers), "fixed");
    // At 3.5 s the balance must still be the old one, which pins the order of the show: first the
    // new look, then the payment.
    EXPECT_EQ(run.User().coins, coins);
    run.H().Advance(0.7);
    EXPECT_TRUE(TaskDrawerButton::State().bulletinOpen);
    EXPECT_EQ(run.User().coins, coins + TaskMonitor::Instance()->GetCoinsRewardForTask(kWhiteFlowers));
    EXPECT_EQ(run.User().xp, xp + TaskMonitor::Instance()->GetXPForTask(kWhiteFlowers));
    EXPECT_FALSE(Has(run.User().activeTasks, kWhiteFlowers));
    EXPECT_TRUE(Has(run.User().completedTasks, kWhiteFlowers));

    run.H().Advance(3.0);
    EXPECT_FALSE(run.TheTown().touchEater->ActiveSelf());
    EXPECT_FALSE(WaitlistMonitor::Instance()->tempPause);
    EXPECT_EQ(flights.count, 2);  // XP, then coins
    EXPECT_EQ(changed.count, 1);
    // A plain repair must not start the truck's unlocking; the test of the garage and the truck
    // shows the order that does.
    EXPECT_EQ(unlocking.count, 0);
    EXPECT_NEAR(TouchMonitor::State().cam->orthographicSize, Town::kPullBackZoom, 0.05f);
}

TEST(TownRestoration, TheBackgroundInTheMiddleOfARepairPaysItOnceBeforeTheSave) {
    RestorationRun run("background");
    run.User().activeTasks = {kWhiteFlowers, kCheese};
    run.Put({0, 0, 0}, "27-4");
    run.Put({1, 0, 0}, "37-2");
    run.Put({2, 0, 0}, "37-4");
    run.Open();
    run.OpenDrawer();
    // The balance with exactly one reward. It is compared right after the background, after the
    // rest of the show and after the restart, so a lost payment fails the first check and a second
    // payment any of them.
    const std::int64_t paid = run.User().coins + TaskMonitor::Instance()->GetCoinsRewardForTask(kWhiteFlowers);
    run.TapDeliver(*run.CardOf(kWhiteFlowers));
    // One second in, the repair is still unpaid: the test above finds the old balance as late as
    // 3.5 s. The trip to the background therefore falls before the payment.
    run.H().Advance(1.0);
    run.H().Background(30.0);
    EXPECT_EQ(run.User().coins, paid);
    // Eight seconds outlast the whole show, so a payment still waiting in it would have come by
    // now and shown up as a second one.
    run.H().Advance(8.0);
    EXPECT_EQ(run.User().coins, paid);
    EXPECT_FALSE(WaitlistMonitor::Instance()->tempPause);

    // The saved game holds the repair done and paid; the play goes on with the next order.
    run.Restart();
    run.OpenSaved();
    EXPECT_EQ(run.User().coins, paid);
    EXPECT_TRUE(Has(run.User().completedTasks, kWhiteFlowers));
    EXPECT_EQ(RestorationRun::Look(run.Decoration(4)), "fixed");
    // The first repair must take only its own two items; the one for the cheese order has to
    // survive both the repair and the restart.
    EXPECT_EQ(run.IdAt({2, 0, 0}), "37-4");
    run.OpenDrawer();
    ASSERT_NE(run.CardOf(kCheese), nullptr);
    run.TapDeliver(*run.CardOf(kCheese));
    EXPECT_EQ(run.IdAt({2, 0, 0}), "");
}

// A restart at each stage of the repair: the order is paid exactly once, the decoration stands repaired, nothing is
// left paused or blocked, and the next order goes out.
TEST(TownRestoration, ARestartAtEachStageOfARepairPaysItOnceAndPlayGoesOn) {
    // The times fall on either side of the steps timed in the repair test: 0.2 s is before the
    // drawer is known to be shut, 3.3 s is before the payment, which is still out at 3.5 s, 4.6 s
    // is after it, as it is in by 4.2 s, and 8.0 s is past the end of the show.
    const struct {
        const char* name;
        double after;  // seconds after the tap on Deliver
    } stages[] = {{"closing", 0.2}, {"swapped", 3.3}, {"paid", 4.6}, {"over", 8.0}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        RestorationRun run(std::string("restart-") + stage.name);
        run.User().activeTasks = {kWhiteFlowers, kCheese};
        run.Put({0, 0, 0}, "27-4");
        run.Put({1, 0, 0}, "37-2");
        run.Put({2, 0, 0}, "37-4");
        run.Open();
        run.OpenDrawer();
        const TaskMonitor& tasks = *TaskMonitor::Instance();  // one run's: the restart makes another
        const std::int64_t coins = run.User().coins + tasks.GetCoinsRewardForTask(kWhiteFlowers);
        const std::int32_t xp = run.User().xp + tasks.GetXPForTask(kWhiteFlowers);
        const std::int64_t cheese = tasks.GetCoinsRewardForTask(kCheese);
        run.TapDeliver(*run.CardOf(kWhiteFlowers));
        run.H().Advance(stage.after);

        // The restart strikes straight at the stage, whereas the background test lets the show run
        // out first.
        run.Restart();
        run.OpenSaved();
        // Gives anything that goes on after the load time to finish, so the checks see the final
        // state and would catch a late second payment.
        run.H().Advance(8.0);
        const auto& completed = run.User().completedTasks;
        EXPECT_EQ(run.User().coins, coins);
        EXPECT_EQ(run.User().xp, xp);
        // Counted rather than searched with Has, which would also pass if the order were recorded
        // twice.
        EXPECT_EQ(std::count(completed.begin(), completed.end(), kWhiteFlowers), 1);
        EXPECT_FALSE(Has(run.User().activeTasks, kWhiteFlowers));
        EXPECT_EQ(RestorationRun::Look(run.Decoration(4)), "fixed");
        EXPECT_FALSE(RestorationRun::Bobbing(run.Decoration(4)));
        EXPECT_FALSE(WaitlistMonitor::Instance()->tempPause);
        EXPECT_FALSE(run.TheTown().touchEater->ActiveSelf());
        EXPECT_EQ(run.IdAt({0, 0, 0}), "");

        run.OpenDrawer();
        ASSERT_NE(run.CardOf(kCheese), nullptr);
        run.TapDeliver(*run.CardOf(kCheese));
        EXPECT_EQ(run.IdAt({2, 0, 0}), "");
        EXPECT_EQ(run.User().coins, coins + cheese);
    }
}

// Covers two ways of settling a repair order outside the usual show: completed with no repair
// event at all, and handed to the repair event when no decoration answers to it.
TEST(TownRestoration, ARepairOrderPaidElsewhereOrWithoutADecorationIsStillSettled) {
    RestorationRun run("elsewhere");
    run.User().activeTasks = {kWhiteFlowers, kCheese};
    run.Put({0, 0, 0}, "27-4");
    run.Put({1, 0, 0}, "37-2");
    run.Put({2, 0, 0}, "37-4");
    run.Open();
    // A walk-in customer takes the repair order: the flowers show repaired at once and the icon stops.
    TaskMonitor& tasks = *TaskMonitor::Instance();
    // ShowFixingAnim is never raised for this order, so the flowers must take their new look from
    // the completion itself, within a single frame.
    ASSERT_TRUE(tasks.CompleteTask(kWhiteFlowers, glm::vec3(0.0f), true));
    tasks.AddNewTasksOnCollect(kWhiteFlowers);
    run.H().Frames(1);
    EXPECT_EQ(RestorationRun::Look(run.Decoration(4)), "fixed");
    EXPECT_FALSE(RestorationRun::Bobbing(run.Decoration(4)));

    // An order handed over for a repair that no decoration shows is paid, not left hanging.
    const std::int64_t coins = run.User().coins;
    // Made after the flowers are settled, so it counts the cheese order's change alone. The
    // balance above is read at the same point for the same reason.
    RaiseCount changed(events::ShowTaskChangeAfterAnim);
    ASSERT_TRUE(tasks.CompleteTask(kCheese, glm::vec3(0.0f), true));
    EventDataTaskByBatch orphan;
    orphan.taskID = kCheese;
    EventMonitor::Instance()->TriggerEvent(events::ShowFixingAnim, orphan);
    // No frame runs between the event and this check: with no show to wait for, the order must be
    // paid inside the event call.
    EXPECT_EQ(run.User().coins, coins + tasks.GetCoinsRewardForTask(kCheese));
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(WaitlistMonitor::Instance()->tempPause);
}

TEST(TownRestoration, TheGarageRepairBringsUpItsSecondStageAndTheTruckRepairCallsTheTruck) {
    // The fixture's default leaves the truck unlocked, and the last check of this test depends on
    // that.
    RestorationRun run("stages");
    run.User().activeTasks = {{11, 1}};
    run.User().completedTasks = {{10, 1}};
    run.Open();
    TaskMonitor& tasks = *TaskMonitor::Instance();
    // Each required item goes to the first free cell of row 3. The board is asked again for every
    // item, so with cells 0 and 1 taken the first item lands on 2 and the next on 3. An item that
    // finds the row full is passed over silently.
    for (const std::string& id : tasks.GetRequiredItemsForTaskID({11, 1})) {
        for (std::int32_t x = 0; x < 7; ++x) {
            if (run.IdAt({x, 3, 0}).empty()) {
                TileMonitor::Instance()->GetItemDataAndObject({x, 3, 0}, id);
                break;
            }
        }
    }
    ASSERT_TRUE(tasks.CompleteTask({11, 1}, glm::vec3(0.0f), false));
    EventDataTaskByBatch garage;
    garage.taskID = {11, 1};
    EventMonitor::Instance()->TriggerEvent(events::ShowFixingAnim, garage);
    run.H().Advance(7.0);
    // The same pair of looks as the "garage" row of the start cases, so a repair played live and a
    // start from a save must agree.
    EXPECT_EQ(RestorationRun::Look(run.Decoration(11)), "none");
    EXPECT_EQ(RestorationRun::Look(run.Decoration(12)), "ruined");

    RaiseCount unlocking(events::StartUnlockingTruck);
    EventDataTaskByBatch truck;
    truck.taskID = {14, 1};
    // The truck's order is only made active, not completed through the task monitor; the repair
    // event alone is under test here.
    run.User().activeTasks = {{14, 1}};
    EventMonitor::Instance()->TriggerEvent(events::ShowFixingAnim, truck);
    // The two waits bracket the moment of the unlocking: not yet at 2.9 s, and exactly once by 3.2
    // s.
    run.H().Advance(2.9);
    EXPECT_EQ(unlocking.count, 0);
    run.H().Advance(0.3);
    EXPECT_EQ(unlocking.count, 1);
    // The truck is unlocked already: no arrow asks for a tap.
    run.H().Advance(5.0);
    EXPECT_FALSE(run.TheTruck().bounchingArrow->object().ActiveSelf());
}

TEST(TownRestoration, TheSightsAnswerTaps) {
    RestorationRun run("sights", 20);
    run.User().activeTasks = {kCheese};
    run.Open();
    // Looks the object up by name at each call and does not check for null, so a renamed sight
    // crashes the test rather than failing a check.
    const auto at = [&run](const char* name) { return run.World().FindByName(name)->transform().Position(); };
    run.TapWorld(at("RailwayStation") + glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_TRUE(run.Showing(RailwayStation::kLockedText));  // whatever the level
    run.TapWorld(at("Dockyard") + glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_TRUE(run.Showing(Dockyard::kLockedText));

    run.TapWorld(at("bulletinboard") + glm::vec3(0.0f, 0.5f, 0.0f));
    run.H().Advance(0.5);
    EXPECT_TRUE(TaskDrawerButton::State().bulletinOpen);
    // The same tap must now close the drawer, so the board works as a switch. The half second
    // after each tap lets the drawer finish its slide.
    run.TapWorld(at("bulletinboard") + glm::vec3(0.0f, 0.5f, 0.0f));
    run.H().Advance(0.5);
    EXPECT_FALSE(TaskDrawerButton::State().bulletinOpen);
}

TEST(TownRestoration, TheOldHousesStandWithoutRecordsAndAnswerWithTheirNames) {
    RestorationRun run("old-houses", 5);
    run.User().activeTasks = {kCheese};
    run.Open();
    std::vector<BuildingItem*> houses;
    for (const auto& root : run.World().Roots()) {
        std::vector<BuildingItem*> all;
        // The list is new for each root, so no house is collected twice.
        root->GetAllInChildren(all);
        for (BuildingItem* b : all)
            if (b->houseType == HouseType::Dummy) houses.push_back(b);
    }
    // Has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(houses.empty());
    BuildingItem& house = *houses.front();
    ASSERT_NE(house.buildingType, nullptr);
    // An old house has a type, which gives it a name and a picture, but no record: it owns no land
    // and is not counted among the buildings. Code that goes through buildings must therefore
    // expect a null buildingData.
    EXPECT_EQ(house.buildingData, nullptr);
    EXPECT_EQ(run.User().landData.count(house.buildingCellPosition), 0u);
    EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(house.dummySectionID, house.dummyBuildingID), 0);
    EXPECT_FALSE(house.buildingSprite->sprite.Empty());
    EXPECT_EQ(house.transform().Position(), TileMonitor::Instance()->CellToWorld(house.buildingCellPosition));

    // A tap shows its name alone, and a tap on bare ground closes it again.
    RaiseCount tapped(events::TapItem);
    run.TapWorld(house.transform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    run.H().Advance(0.5);
    EXPECT_EQ(tapped.count, 1);
    EXPECT_TRUE(house.PopupOpen());
    // A type without a name is expected to show "?", not an empty label.
    EXPECT_EQ(house.buildingName->text, house.buildingType->buildingName.value_or("?"));
    EXPECT_FALSE(house.popCount->object().ActiveSelf());
    EXPECT_FALSE(house.buttonObject->ActiveInHierarchy());
    // The event is raised directly in place of a touch, so the check does not depend on finding a
    // spot of ground with nothing on it.
    EventMonitor::Instance()->TriggerEvent(events::Tapped);
    run.H().Advance(0.5);
    EXPECT_FALSE(house.PopupOpen());
}

TEST(TownRestoration, ACoinFlightCountsUpAsItsCopiesLand) {
    RestorationRun run("flight");
    run.User().activeTasks = {kCheese};
    run.Open();
    run.User().coins = 110;  // the balance that already holds the reward
    ShowReardAnim* coins = nullptr;
    for (const auto& root : run.World().Roots()) {
        std::vector<ShowReardAnim*> flights;
        root->GetAllInChildren(flights);
        // Should several coin flights exist, the last one found is used.
        for (ShowReardAnim* f : flights)
            if (f->type == RewardAnimType::Coins) coins = f;
    }
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->hudText);
    std::vector<std::string> counts;
    // Keeps a text only when it differs from the last one kept, so a number that stays for many
    // frames is listed once, while a step back or a skipped number still shows in the list.
    run.H().EachFrame([&] {
        const std::string now = coins->hudText->text;
        if (counts.empty() || counts.back() != now) counts.push_back(now);
    });
    EventDataRewardAnim reward;
    reward.type = RewardAnimType::Coins;
    // The balance of 110 already includes these 10, so the counter has to start from 110 - 10 =
    // 100 and rise by 2 with each of five steps, ending on the true balance.
    reward.value = 10;
    EventMonitor::Instance()->TriggerEvent(events::ShowRewardAnim, reward);
    run.H().Advance(2.0);
    // Puts an empty callback in place of the recorder, which holds references to locals. The
    // vector is destroyed before the run is, so the recorder must not stay behind.
    run.H().EachFrame({});
    // At least the old text and one new one are needed, as the first entry is erased next.
    ASSERT_GE(counts.size(), 2u);
    counts.erase(counts.begin());  // what the counter showed before
    EXPECT_EQ(counts, (std::vector<std::string>{"102", "104", "106", "108", "110"}));
}

// Pictures of a repair before and after and of the truck on its way, for whoever checks their look.
TEST(TownRestoration, Pictures) {
    RestorationRun run("pictures");
    run.LoadPictures();
    run.User().activeTasks = {kWhiteFlowers, kCheese};
    run.Put({0, 0, 0}, "27-4");
    run.Put({1, 0, 0}, "37-2");
    run.Put({2, 0, 0}, "37-4");
    run.Open();
    FixingAnim& flowers = run.Decoration(4);
    // Two frames pass after the camera is set, so the shot is taken with the new view.
    const auto look = [&](glm::vec2 at, float size) {
        TouchMonitor::SetCam(at.x, at.y, size);
        run.H().Frames(2);
    };
    look({-4.0f, 3.0f}, 8.0f);
    // The first shot also tells whether drawing is possible at all; without it the test is
    // skipped, and the results of the later shots are not looked at.
    if (!testing_support::WriteShot(run.H(), "town-shots", "town-wide")) GTEST_SKIP() << "no drawing context";
    look({-9.0f, 7.0f}, 4.0f);
    testing_support::WriteShot(run.H(), "town-shots", "old-houses-back");
    look(flowers.camPosition, 3.0f);
    testing_support::WriteShot(run.H(), "town-shots", "repair-before");
    run.OpenDrawer();
    run.TapDeliver(*run.CardOf(kWhiteFlowers));
    // Longer than the whole repair show, so the picture is taken after the camera and the drawer
    // have settled. It uses the same point and size as the one before the repair, so the two can
    // be laid side by side.
    run.H().Advance(9.0);
    run.TapTruckButton();
    run.H().Advance(0.5);
    look(flowers.camPosition, 3.0f);
    testing_support::WriteShot(run.H(), "town-shots", "repair-after");

    run.OpenDrawer();
    run.TapDeliver(*run.CardOf(kCheese));
    run.TapTruckButton();
    run.H().Advance(3.2);
    // The position is read only after the wait, because the truck is moving and the camera has to
    // be set where it is now.
    const glm::vec3 truck = run.TheTruck().truckAnim->transform().Position();
    look({truck.x, truck.y + 0.5f}, 3.0f);
    testing_support::WriteShot(run.H(), "town-shots", "truck-on-its-way");
}

}  // namespace

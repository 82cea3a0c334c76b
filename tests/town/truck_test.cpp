// The delivery truck played in the board scene: from locked through broken, repairing and repaired to unlocked by
// taps, its look rebuilt from the player state at each start, and a delivery from the drawer driving it off and
// back while a second one is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/time/zr_time.h"
#include "town/restoration_run.h"

namespace {

const TaskID kCheese{4, 2};   // 37-4
const TaskID kPadlock{4, 3};  // 53-4 and 53-2

DateTime In(DateTime from, double seconds) {
    return from + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds));
}

bool Active(const engine::Handle<engine::SpriteRenderer>& r) {
    return r && r->object().ActiveInHierarchy();
}
bool Working(Truck& t) {
    return t.truckAnim->object().ActiveInHierarchy();
}

TEST(DeliveryTruck, GoesFromLockedToUnlockedByTaps) {
    RestorationRun run("states", 3, false);
    PastTheTutorial(4);  // the house that the repair would lead to stands already
    run.User().activeTasks = {kCheese};
    run.Open();
    Truck& truck = run.TheTruck();
    EXPECT_TRUE(Active(truck.truckDisabled));
    EXPECT_FALSE(Working(truck));
    run.TapTruck();
    EXPECT_TRUE(run.Showing("Truck Unlocks at Level 4"));
    EXPECT_EQ(truck.buildTimeLeft, 0.0f);

    // Level 4: the intro, then the finger on the broken truck; a tap before it only clicks.
    run.User().xp = UserMonitor::Instance()->GetMaxXpForLevel(3);
    run.TapTruck();
    EXPECT_EQ(truck.buildTimeLeft, 0.0f);
    RaiseCount pointer(events::TapPointer);
    EventDataBool intro;
    intro.value = true;
    EventMonitor::Instance()->TriggerEvent(events::StartUnlockingTruck, intro);
    run.CloseModals();
    run.H().Advance(1.0);
    EXPECT_EQ(pointer.count, 1);
    EXPECT_TRUE(TutorialState::Get().Step(TutorialID::truckRepair));

    // The repair: dust first, then 25 s with the popup, which a tap folds into the ring.
    run.TapTruck();
    EXPECT_FALSE(TutorialState::Get().Step(TutorialID::truckRepair));
    run.H().Advance(2.1);
    EXPECT_NEAR(truck.buildTimeLeft, 25.0f, 0.2f);
    EXPECT_TRUE(truck.repairAnimParent->ActiveSelf());
    EXPECT_TRUE(truck.buildPopup->object().ActiveSelf());
    EXPECT_GT(run.User().deliveryEndTime, ZRTime::GetServerTime());
    run.TapTruck();
    run.H().Advance(0.5);
    EXPECT_FALSE(truck.buildPopup->object().ActiveSelf());
    EXPECT_TRUE(truck.buildInProgressIcon->transform().Parent()->object().ActiveSelf());

    run.H().Advance(25.0);
    EXPECT_EQ(truck.buildTimeLeft, 0.0f);
    EXPECT_FALSE(truck.repairAnimParent->ActiveSelf());
    EXPECT_TRUE(Active(truck.bounchingArrow));
    EXPECT_FALSE(run.User().truckUnlocked);

    // The last tap: the unlock show, and the truck's events once it has played. A second tap while the arrow
    // fades plays no second show.
    RaiseCount unlocked(events::TruckUnlock);
    RaiseCount buttonFreed(events::UnlockTruckButtonAfterTutorial);
    run.TapTruck();
    run.H().Advance(0.1);
    run.TapTruck();
    run.H().Advance(0.4);
    EXPECT_TRUE(run.User().truckUnlocked);
    run.H().Advance(11.0);
    EXPECT_EQ(unlocked.count, 1);
    EXPECT_EQ(buttonFreed.count, 1);
    EXPECT_TRUE(Working(truck));
    EXPECT_FALSE(Active(truck.truckDisabled));
    EXPECT_FALSE(Active(truck.bounchingArrow));

    // Unlocked, a tap asks for the orders drawer.
    RaiseCount drawer(events::OnclickBulletin);
    run.TapTruck();
    EXPECT_EQ(drawer.count, 1);
}

TEST(DeliveryTruck, DrivesADeliveryOffAndBackWhileASecondIsRefused) {
    RestorationRun run("deliver");
    run.User().activeTasks = {kCheese, kPadlock};
    run.Put({0, 0, 0}, "37-4");
    run.Put({1, 0, 0}, "53-4");
    run.Put({2, 0, 0}, "53-2");
    run.Open();
    Truck& truck = run.TheTruck();
    const glm::vec3 parked = truck.truckAnim->transform().Position();
    EXPECT_EQ(parked, truck.positions[0]->Position());
    run.OpenDrawer();
    RaiseCount back(events::DeliveryComplete);

    run.TapDeliver(*run.CardOf(kCheese));
    run.H().Advance(0.5);
    EXPECT_TRUE(truck.reqItemSprites[0]->object().ActiveSelf());  // the cheese falls into the bed
    run.H().Advance(3.5);
    EXPECT_GT(glm::distance(truck.truckAnim->transform().Position(), parked), 3.0f);
    run.TapDeliver(*run.CardOf(kPadlock));
    EXPECT_TRUE(run.Showing(std::string(TaskDrawerOption::kDeliveryInProgressText)));
    EXPECT_EQ(run.IdAt({1, 0, 0}), "53-4");
    EXPECT_EQ(back.count, 0);

    run.H().Advance(3.4);
    EXPECT_EQ(back.count, 1);
    EXPECT_LT(glm::distance(truck.truckAnim->transform().Position(), parked), 0.01f);
    EXPECT_EQ(truck.truckAnim->Current(0), Truck::kIdle);
    EXPECT_EQ(run.User().deliveringTask, TaskID{});
    run.H().Advance(0.2);
    run.TapDeliver(*run.CardOf(kPadlock));
    EXPECT_EQ(run.IdAt({1, 0, 0}), "");
    EXPECT_EQ(run.User().deliveringTask, kPadlock);
}

// A restart at each stage of a delivery: the order stays paid once, its items stay gone, the truck comes home on
// time and the next order goes out.
TEST(DeliveryTruck, ARestartAtEachStageOfADeliveryLosesAndRepeatsNothing) {
    const struct {
        const char* name;
        double after;  // seconds after the tap on Deliver
    } stages[] = {{"loading", 0.5}, {"driving-off", 3.0}, {"coming-back", 6.0}, {"home", 9.0}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        RestorationRun run(std::string("restart-") + stage.name);
        run.User().activeTasks = {kCheese, kPadlock};
        run.Put({0, 0, 0}, "37-4");
        run.Put({1, 0, 0}, "53-4");
        run.Put({2, 0, 0}, "53-2");
        run.Open();
        run.OpenDrawer();
        const std::int64_t paid = run.User().coins + TaskMonitor::Instance()->GetCoinsRewardForTask(kCheese);
        run.TapDeliver(*run.CardOf(kCheese));
        run.H().Advance(stage.after);

        run.Restart();
        RaiseCount back(events::DeliveryComplete);
        run.OpenSaved();
        const auto& completed = run.User().completedTasks;
        EXPECT_EQ(run.User().coins, paid);
        EXPECT_EQ(run.IdAt({0, 0, 0}), "");
        EXPECT_EQ(std::count(completed.begin(), completed.end(), kCheese), 1);
        const auto& active = run.User().activeTasks;
        EXPECT_EQ(std::count(active.begin(), active.end(), kCheese), 0);

        // The truck comes home when the booked trip ends, and the next order can go.
        // A trip under way at a start ends when booked, and takes at least the 3 s drive home.
        const double left = 7.3 - stage.after;
        run.H().Advance((left > 0.0 ? std::max(left, 3.0) : 0.0) + 0.3);
        EXPECT_EQ(back.count, stage.after < 7.3 ? 1 : 0);
        EXPECT_EQ(run.User().deliveringTask, TaskID{});
        EXPECT_LT(
            glm::distance(run.TheTruck().truckAnim->transform().Position(), run.TheTruck().positions[0]->Position()),
            0.01f);
        run.OpenDrawer();
        ASSERT_NE(run.CardOf(kPadlock), nullptr);
        run.TapDeliver(*run.CardOf(kPadlock));
        EXPECT_EQ(run.IdAt({1, 0, 0}), "");
        EXPECT_EQ(run.User().deliveringTask, kPadlock);
        EXPECT_EQ(run.User().coins, paid + TaskMonitor::Instance()->GetCoinsRewardForTask(kPadlock));
    }
}

// A restart in the two moments of the truck's own repair that no saved end tells (a repair running or done is
// rebuilt from its end, above): in the dust before the repair is booked, and in the unlock show. Nothing done is
// undone, and taps finish the unlock.
TEST(DeliveryTruck, ARestartInTheDustOrTheUnlockShowGoesOnFromThere) {
    for (const bool dust : {true, false}) {
        SCOPED_TRACE(dust ? "dust" : "unlock-show");
        RestorationRun run(std::string("repair-") + (dust ? "dust" : "show"), 4, false);
        run.User().activeTasks = {kCheese};
        if (!dust) run.User().deliveryEndTime = In(ZRTime::GetServerTime(), -3600.0);  // repaired an hour ago
        run.Open();
        Truck& before = run.TheTruck();
        if (dust) {
            EventDataBool intro;
            intro.value = true;
            EventMonitor::Instance()->TriggerEvent(events::StartUnlockingTruck, intro);
            run.CloseModals();
            run.H().Advance(1.0);
            run.TapTruck();  // the repair starts with 2 s of dust
            run.H().Advance(1.0);
            EXPECT_EQ(before.buildTimeLeft, 0.0f);
        } else {
            ASSERT_TRUE(Active(before.bounchingArrow));
            run.TapTruck();  // the arrow's tap: the unlock is stored at once, the show plays on
            run.H().Advance(2.0);
            EXPECT_TRUE(run.User().truckUnlocked);
        }

        run.Restart();
        run.OpenSaved();
        run.H().Advance(0.5);
        Truck& truck = run.TheTruck();
        if (dust) {
            // The repair was not booked: the finger comes back, and a tap repairs the truck after all.
            EXPECT_EQ(truck.buildTimeLeft, 0.0f);
            EXPECT_FALSE(Active(truck.bounchingArrow));
            run.H().Advance(1.0);
            run.CloseModals();
            run.H().Advance(1.0);
            ASSERT_TRUE(TutorialState::Get().Step(TutorialID::truckRepair));
            run.TapTruck();
            run.H().Advance(27.5);
            ASSERT_TRUE(Active(truck.bounchingArrow));
            run.TapTruck();
            run.H().Advance(0.5);
        } else {
            EXPECT_TRUE(Working(truck));
            EXPECT_FALSE(Active(truck.truckDisabled));
        }
        EXPECT_TRUE(run.User().truckUnlocked);
        RaiseCount drawer(events::OnclickBulletin);
        run.TapTruck();
        EXPECT_EQ(drawer.count, 1);
    }
}

struct Resume {
    const char* name;
    double endsIn;          // seconds from now on the device's clock
    bool booked;            // an order is on the truck
    double completeBefore;  // the drive back is over by then...
    double notBefore;       // ...and not yet by then (-1 for at once)
};

TEST(DeliveryTruck, ADeliveryUnderWayAtAStartEndsOnTime) {
    const std::vector<Resume> cases{
        {"soon", 2.0, true, 3.2, 2.8},
        {"later", 10.0, true, 10.2, 9.8},
        {"over", -5.0, true, 0.0, -1.0},
    };
    for (const Resume& c : cases) {
        SCOPED_TRACE(c.name);
        RestorationRun run(std::string("resume-") + c.name);
        run.User().activeTasks = {kPadlock};
        run.User().deliveringTask = kCheese;
        run.User().deliveryEndTime = In(ZRTime::DeviceUtcNow(), c.endsIn);
        RaiseCount back(events::DeliveryComplete);
        run.Open();
        if (c.notBefore < 0.0) {
            EXPECT_EQ(back.count, 1);
            EXPECT_EQ(run.TheTruck().truckAnim->transform().Position(), run.TheTruck().positions[0]->Position());
            continue;
        }
        run.H().Advance(c.notBefore);
        EXPECT_EQ(back.count, 0);
        run.H().Advance(c.completeBefore - c.notBefore);
        EXPECT_EQ(back.count, 1);
    }
}

struct Start {
    const char* name;
    std::int32_t level;
    double repairEndedAgo;  // seconds on the game clock; negative: still running
    bool arrow;
    bool repairing;
};

TEST(DeliveryTruck, ALockedTruckRebuildsItsRepairFromTheSavedEnd) {
    const std::vector<Start> cases{
        {"low-level", 3, 3.0 * 86400.0, false, false},
        {"repairing", 4, -15.0, false, true},
        {"repaired", 4, 3.0 * 86400.0, true, false},
        {"forgotten", 4, 8.0 * 86400.0, false, false},
    };
    for (const Start& c : cases) {
        SCOPED_TRACE(c.name);
        RestorationRun run(std::string("start-") + c.name, c.level, false);
        run.User().activeTasks = {kCheese};
        run.User().deliveryEndTime = In(ZRTime::GetServerTime(), -c.repairEndedAgo);
        run.Open();
        Truck& truck = run.TheTruck();
        EXPECT_TRUE(Active(truck.truckDisabled));
        EXPECT_FALSE(Working(truck));
        EXPECT_EQ(Active(truck.bounchingArrow), c.arrow);
        EXPECT_EQ(truck.repairAnimParent->ActiveSelf(), c.repairing);
        if (c.repairing) {
            EXPECT_NEAR(truck.buildTimeLeft, 15.0f, 0.2f);
        }
    }
}

TEST(DeliveryTruck, ARepairSurvivesTheBackgroundAndARestart) {
    RestorationRun run("repair-away", 4, false);
    run.User().activeTasks = {kCheese};
    run.User().deliveryEndTime = In(ZRTime::GetServerTime(), 10.0);
    run.Open();
    Truck& truck = run.TheTruck();
    run.H().Background(60.0);
    EXPECT_EQ(truck.buildTimeLeft, 1.0f);
    run.H().Advance(1.2);
    EXPECT_TRUE(Active(truck.bounchingArrow));

    RestorationRun again("repair-restart", 4, false);
    again.User().activeTasks = {kCheese};
    again.User().deliveryEndTime = In(ZRTime::GetServerTime(), 20.0);
    again.Open();
    again.H().Advance(5.0);
    again.H().Background(1.0);
    again.Restart();
    again.OpenSaved();
    EXPECT_TRUE(again.TheTruck().repairAnimParent->ActiveSelf());
    EXPECT_NEAR(again.TheTruck().buildTimeLeft, 14.0f, 0.5f);
    EXPECT_FALSE(again.User().truckUnlocked);
}

}  // namespace

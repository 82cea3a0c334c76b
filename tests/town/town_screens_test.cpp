// Pictures of the town for looking at: the decorations ruined and repaired, a repair under way, and the truck
// broken, under repair, unlocked and out on a delivery. Written to $VM_SHOTS, or below the test folder.
#include <gtest/gtest.h>

#include <chrono>

#include "core/time/zr_time.h"
#include "support/screen_shots.h"
#include "town/restoration_run.h"

namespace {

// False means that no picture could be made; the tests check this on a scene's first picture and
// skip, so later results go unchecked.
bool Shot(RestorationRun& run, const std::string& name) {
    return testing_support::WriteShot(run.H(), "town-shots", name);
}

// The frames after the camera move let the scene catch up, so the next picture shows the new view.
void LookAt(RestorationRun& run, glm::vec2 at, float size) {
    TouchMonitor::SetCam(at.x, at.y, size);
    run.H().Frames(3);
}

TEST(TownScreens, RuinedAndRepaired) {
    for (const bool repaired : {false, true}) {
        RestorationRun run(repaired ? "shot-repaired" : "shot-ruined");
        run.LoadPictures();
        if (!repaired) run.User().activeTasks = {{1, 1}};
        run.Open();
        LookAt(run, {-4.0f, 0.0f}, 7.0f);
        // The skip returns from the whole test, so a failure in the ruined pass also drops the
        // repaired one.
        if (!Shot(run, repaired ? "town-repaired-left" : "town-ruined-left")) GTEST_SKIP() << "no drawing here";
        LookAt(run, {-13.0f, 2.0f}, 5.0f);
        Shot(run, repaired ? "town-repaired-mansion" : "town-ruined-mansion");
        LookAt(run, {6.5f, -1.2f}, 5.0f);
        Shot(run, repaired ? "town-repaired-garage" : "town-ruined-garage");
    }
}

TEST(TownScreens, ARepairUnderWay) {
    RestorationRun run("shot-repair");
    run.LoadPictures();
    run.User().activeTasks = {{4, 1}, {4, 2}};
    run.Put({0, 0, 0}, "27-4");
    run.Put({1, 0, 0}, "37-2");
    run.Open();
    run.OpenDrawer();
    if (!Shot(run, "repair-card")) GTEST_SKIP() << "no drawing here";
    run.TapDeliver(*run.CardOf({4, 1}));
    // The two waits add up: the cleaning is caught 2.2 s after the tap, the paid state at 4.6 s.
    run.H().Advance(2.2);
    Shot(run, "repair-cleaning");
    run.H().Advance(2.4);
    Shot(run, "repair-paid");
}

TEST(TownScreens, TheTruckInEachState) {
    // Read anew in each block, so an end time is relative to the clock as that run starts.
    const auto now = [] { return ZRTime::GetServerTime(); };
    {
        RestorationRun run("shot-broken", 4, false);
        run.LoadPictures();
        run.User().activeTasks = {{4, 2}};
        // The repair's end decides the look at the start: ended ten days ago, it has lapsed and
        // the truck is broken again, while the 24 hours used below still count as repaired.
        run.User().deliveryEndTime = now() - std::chrono::hours(24 * 10);
        run.Open();
        LookAt(run, {5.0f, -0.4f}, 3.0f);
        if (!Shot(run, "truck-broken")) GTEST_SKIP() << "no drawing here";
    }
    {
        RestorationRun run("shot-repairing", 4, false);
        run.LoadPictures();
        run.User().activeTasks = {{4, 2}};
        // An end still ahead means a running repair; after the 1 s below about 19 s are left.
        run.User().deliveryEndTime = now() + std::chrono::seconds(20);
        run.Open();
        LookAt(run, {5.0f, -0.4f}, 3.0f);
        run.H().Advance(1.0);
        Shot(run, "truck-repairing");
    }
    {
        RestorationRun run("shot-repaired", 4, false);
        run.LoadPictures();
        run.User().activeTasks = {{4, 2}};
        run.User().deliveryEndTime = now() - std::chrono::hours(24);
        run.Open();
        run.H().Advance(1.0);
        LookAt(run, {5.0f, -0.4f}, 3.0f);
        Shot(run, "truck-repaired");
        // Tapping the repaired truck starts the unlock show, pictured 1 s in.
        run.TapTruck();
        run.H().Advance(1.0);
        Shot(run, "truck-unlock-show");
    }
    {
        RestorationRun run("shot-delivering");
        run.LoadPictures();
        run.User().activeTasks = {{4, 2}, {4, 3}};
        run.Put({0, 0, 0}, "37-4");
        run.Open();
        LookAt(run, {5.0f, -0.4f}, 3.0f);
        Shot(run, "truck-parked");
        run.OpenDrawer();
        run.TapDeliver(*run.CardOf({4, 2}));
        run.H().Advance(0.8);
        LookAt(run, {5.0f, -0.4f}, 3.0f);
        Shot(run, "truck-loading");
        // Now about 2.8 s after the tap, the truck is driving off, so the camera moves along its
        // way.
        run.H().Advance(2.0);
        LookAt(run, {8.5f, -2.0f}, 4.0f);
        Shot(run, "truck-on-its-way");
    }
}

}  // namespace

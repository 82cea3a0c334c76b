// The board camera: one finger pans it within the ground's bounds, two fingers or the wheel zoom it within its
// sizes, it springs back from an over-zoom, and a requested move glides it while touches wait.
#include <gtest/gtest.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "engine/ui/event_system.h"
#include "support/board_run.h"

namespace {

constexpr glm::vec2 kBareGround{140.0f, 560.0f};  // grass off the board, screen pixels
// A point of bare ground for this run: nothing there takes a touch (the clouds over closed areas do).
glm::vec2 BareGround(BoardRun& run) {
    const auto& touches = run.World().GetSystem<engine::EventSystem>();
    for (float y = kBareGround.y; y > 40.0f; y -= 20.0f)
        for (float x = kBareGround.x; x < 900.0f; x += 20.0f)
            if (touches.RaycastAll({x, y}).empty() && touches.RaycastAll({x + 200.0f, y}).empty()) return {x, y};
    ADD_FAILURE() << "no bare ground on the screen";
    return kBareGround;
}

glm::vec3 CamAt(BoardRun& run) {
    return run.Cam().transform().Position();
}

TEST(Camera, OpensWhereTheMapSaysAtSizeThree) {
    BoardRun run("cam-open");
    run.Open();
    EXPECT_FLOAT_EQ(run.Cam().orthographicSize, 3.0f);
    EXPECT_NEAR(CamAt(run).x, -2.5f, 1e-4f);
    EXPECT_NEAR(CamAt(run).y, 0.5f, 1e-4f);
}

TEST(Camera, AOneFingerDragOnBareGroundPansTheOtherWay) {
    BoardRun run("cam-pan");
    run.Open();
    const glm::vec3 before = CamAt(run);
    const glm::vec2 ground = BareGround(run);
    run.H().Drag(ground, ground + glm::vec2(200.0f, 0.0f), 0.3);
    run.H().Advance(2.0);
    EXPECT_LT(CamAt(run).x, before.x - 1.0f);
    EXPECT_NEAR(CamAt(run).y, before.y, 0.05f);
    EXPECT_FALSE(TouchMonitor::State().isPanActive);
}

TEST(Camera, PanningStopsAtTheEdgeOfTheGround) {
    BoardRun run("cam-edge");
    run.Open();
    const glm::vec2 ground = BareGround(run);
    for (int i = 0; i < 12; ++i) run.H().Drag(ground, ground + glm::vec2(900.0f, -500.0f), 0.2);
    run.H().Advance(3.0);
    const TouchMonitor::Shared& s = TouchMonitor::State();
    const float size = run.Cam().orthographicSize;
    EXPECT_NEAR(CamAt(run).x, s.panXmin + size * run.Cam().Aspect(), 1e-3f);
    EXPECT_NEAR(CamAt(run).y, s.panYmax - size, 1e-3f);
}

TEST(Camera, AFingerThatGoesDownOnAnItemDoesNotPan) {
    BoardRun run("cam-item");
    run.Put({2, 2, 0}, "52-1");
    run.Open();
    const glm::vec3 before = CamAt(run);
    run.H().Drag(run.ScreenOf({2, 2, 0}), run.ScreenOf({2, 2, 0}) + glm::vec2(120.0f, 0.0f));
    run.H().Advance(1.0);
    EXPECT_EQ(CamAt(run), before);
}

TEST(Camera, ThePanLockHoldsTheCameraStill) {
    BoardRun run("cam-lock");
    run.Open();
    TouchMonitor::State().panLock = true;
    const glm::vec3 before = CamAt(run);
    run.H().Drag(kBareGround, kBareGround + glm::vec2(200.0f, 0.0f));
    run.H().Advance(1.0);
    EXPECT_EQ(CamAt(run), before);
}

TEST(Camera, APinchSqueezesNoFurtherThanTheStretchAndSettlesBack) {
    BoardRun run("cam-pinch");
    run.Open();
    run.H().Pinch({570.0f, 320.0f}, 100.0f, 1100.0f, 0.5);
    EXPECT_GE(run.Cam().orthographicSize, 1.5f - 1e-4f);
    EXPECT_LT(run.Cam().orthographicSize, 2.0f);
    run.H().Advance(2.0);
    EXPECT_NEAR(run.Cam().orthographicSize, 2.0f, 1e-4f);
    EXPECT_FALSE(TouchMonitor::State().isZooming);
    EXPECT_FALSE(TouchMonitor::State().isPanActive);  // both fingers lifted: nothing is left to pan
}

TEST(Camera, ClosingTheFingersZoomsOutNoFurtherThanEight) {
    BoardRun run("cam-out");
    run.Open();
    for (int i = 0; i < 4; ++i) run.H().Pinch({570.0f, 320.0f}, 1000.0f, 60.0f, 0.3);
    run.H().Advance(0.5);
    EXPECT_NEAR(run.Cam().orthographicSize, 8.0f, 1e-4f);
    // The whole view still lies on the ground.
    const TouchMonitor::Shared& s = TouchMonitor::State();
    const engine::Bounds2D view = run.Cam().ViewBounds();
    EXPECT_GE(view.min.x, s.panXmin - 1e-3f);
    EXPECT_LE(view.max.x, s.panXmax + 1e-3f);
    EXPECT_GE(view.min.y, s.panYmin - 1e-3f);
    EXPECT_LE(view.max.y, s.panYmax + 1e-3f);
}

TEST(Camera, WhenOneFingerOfAPinchLiftsTheOtherPansOn) {
    BoardRun run("cam-hand-over");
    run.Open();
    const glm::vec2 ground = BareGround(run);
    const glm::vec2 other = ground + glm::vec2(200.0f, 0.0f);
    run.H().Press(ground, 1);
    run.H().Press(other, 2);
    run.H().MoveTo(ground - glm::vec2(20.0f, 0.0f), 1);
    run.H().MoveTo(other + glm::vec2(20.0f, 0.0f), 2);
    run.H().Release(ground - glm::vec2(20.0f, 0.0f), 1);
    EXPECT_TRUE(TouchMonitor::State().isPanActive);
    const glm::vec3 before = CamAt(run);
    for (int i = 1; i <= 5; ++i) run.H().MoveTo(other + glm::vec2(20.0f + 40.0f * i, 0.0f), 2);
    run.H().Release(other + glm::vec2(220.0f, 0.0f), 2);
    run.H().Advance(2.0);
    EXPECT_LT(CamAt(run).x, before.x - 0.3f);
    EXPECT_FALSE(TouchMonitor::State().isPanActive);
}

// The wheel zooms and does nothing else: the items under its two fingers take no press, drag or tap.
TEST(Camera, TheWheelZoomsAsAPinchAndTouchesNoItem) {
    BoardRun run("cam-wheel");
    constexpr Cell kLock{2, 2, 0};
    ItemState lock;
    lock.lockedItemID = "52-1";
    lock.lockedLevel = LockLevel::Locked;
    run.Put(kLock, "21-1", lock);
    run.Open();
    RaiseCount selections(events::SelectObject);
    const glm::vec2 centre = run.ScreenOf(kLock) + glm::vec2(engine::Input::kWheelSpreadPixels, 0.0f);
    run.World().input().Wheel(-3.0f, centre);  // three steps out: a finger closes over the lock
    run.H().Advance(1.0);
    EXPECT_GT(run.Cam().orthographicSize, 3.2f);
    EXPECT_FALSE(TouchMonitor::State().isZooming);
    EXPECT_FALSE(TouchMonitor::State().isTouchPresent);
    EXPECT_EQ(selections.count, 0);
    EXPECT_FALSE(ModalMonitor::Instance()->IsModalOpenByName("FloatMessage"));
    // Its fingers lift together and leave no pan behind: the next tap selects at once.
    EXPECT_FALSE(TouchMonitor::State().isPanActive);
    run.H().Tap(run.ScreenOf(kLock));
    EXPECT_EQ(selections.count, 1);
}

TEST(Camera, ARequestedMoveGlidesThereAndTouchesWaitForIt) {
    BoardRun run("cam-move");
    run.Open();
    EventDataMoveCam move;
    move.to = {2.0f, 2.0f, 0.0f};
    move.time = 10.0f;  // long enough to take the longest glide, one second
    move.zoom = 4.0f;
    EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
    run.H().Drag(kBareGround, kBareGround + glm::vec2(300.0f, 0.0f), 0.2);
    run.H().Advance(0.3);
    EXPECT_NE(CamAt(run).x, 2.0f);
    run.H().Advance(0.6);
    EXPECT_NEAR(CamAt(run).x, 2.0f, 1e-3f);
    EXPECT_NEAR(CamAt(run).y, 2.0f, 1e-3f);
    EXPECT_NEAR(run.Cam().orthographicSize, 4.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(Camera, AFingerThatGoesDownOnAControlDoesNotPan) {
    BoardRun run("cam-control");
    run.Open();
    const glm::vec3 before = run.Cam().transform().Position();
    const glm::vec2 panLock{1140.0f - 52.0f, 52.0f};
    run.H().Drag(panLock, panLock + glm::vec2(-300.0f, 150.0f));
    run.H().Advance(1.0);
    EXPECT_EQ(run.Cam().transform().Position(), before);
}

}  // namespace

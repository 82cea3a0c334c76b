/*
 * Checks when coroutine routines run, what resumes them and what ends them. Worker supplies
 * routines that write their progress into steps, while Counted shows whether their frames have
 * been destroyed. SimRun moves the world on frame by frame, so a test starts a routine, runs some
 * frames and compares the steps. The later tests cover the ways a routine is cut short: by name,
 * by deactivation, by destruction and by a scene change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_host.h"
#include "engine/core/world.h"
#include "engine/sim_run.h"

using namespace engine;

namespace {

// Counts how many frames of routines are alive, through a local whose destructor runs when the frame goes.
struct Counted {
    // Refers to a field of the Worker, so a routine's frame must be destroyed before the component
    // is; otherwise the destructor would write to freed memory.
    int& count;
    explicit Counted(int& c) : count(c) { ++count; }
    ~Counted() { --count; }
};

class Worker : public Component {
public:
    std::vector<std::string> steps;
    int alive = 0;

    Routine Steps() {
        Counted a(alive);
        steps.push_back("first");
        co_await NextFrame();
        steps.push_back("second");
        co_await Seconds(1.0);
        steps.push_back("after a second");
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame();
        steps.push_back("child done");
    }
    Routine Parent() {
        steps.push_back("parent");
        // The child runs at once up to its own first wait, and the parent goes on in the same
        // frame in which the child ends.
        co_await Child();
        steps.push_back("parent done");
    }
    Routine Forever() {
        Counted a(alive);
        for (;;) co_await NextFrame();
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        steps.push_back("end of frame " + std::to_string(world().time().frameCount));
    }
    Routine DestroysItsOwnObject() {
        Counted a(alive);
        co_await NextFrame();
        // Destruction waits for the end of the frame, so the next line may still use steps. The
        // following wait is where the routine is cut off.
        object().Destroy();
        steps.push_back("asked");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine DeactivatesItself() {
        Counted a(alive);
        object().SetActive(false);
        steps.push_back("runs to its next wait");
        co_await NextFrame();
        steps.push_back("never");
    }

protected:
    void LateUpdate() override { steps.push_back("late " + std::to_string(world().time().frameCount)); }
};

}  // namespace

TEST(Routines, FirstStepRunsAtOnceThenEachWaitHolds) {
    SimRun run;
    auto& w = run.world.CreateObject("w").Add<Worker>();
    // One frame passes first, and the log is cleared, so that nothing the component wrote before
    // the routine started is compared.
    run.Frames(1);
    w.steps.clear();
    w.SetEnabled(false);  // no LateUpdate noise; a disabled component's routines still run
    w.StartRoutine(w.Steps());
    // StartRoutine itself runs the body up to the first co_await, before any frame has passed.
    EXPECT_EQ(w.steps, (std::vector<std::string>{"first"}));
    run.Frames(1);
    EXPECT_EQ(w.steps.back(), "second");
    // The one-second wait starts in the frame that wrote "second". After 59 more frames it must
    // still hold; the next two leave a frame of room for rounding at the boundary.
    run.Frames(59);
    EXPECT_EQ(w.steps.back(), "second");
    run.Frames(2);
    EXPECT_EQ(w.steps.back(), "after a second");
    // Reaching the end of the body destroys the frame and also takes the routine off the world's
    // list.
    EXPECT_EQ(w.alive, 0);
    EXPECT_EQ(run.world.routines().Count(), 0u);
}

TEST(Routines, AwaitingAnotherRoutineRunsItToItsEnd) {
    SimRun run;
    auto& w = run.world.CreateObject("w").Add<Worker>();
    w.SetEnabled(false);
    w.StartRoutine(w.Parent());
    EXPECT_EQ(w.steps, (std::vector<std::string>{"parent", "child"}));
    run.Frames(1);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

TEST(Routines, EndOfFrameComesAfterLateUpdateOfTheSameFrame) {
    SimRun run;
    auto& w = run.world.CreateObject("w").Add<Worker>();
    run.Frames(1);
    w.steps.clear();
    w.StartRoutine(w.AtEndOfFrame());
    run.Frames(1);
    // The worker stays enabled here because its LateUpdate line is the mark to compare with. Both
    // lines carry frame number 1, which proves that the wait ended in that same frame.
    EXPECT_EQ(w.steps, (std::vector<std::string>{"late 1", "end of frame 1"}));
}

TEST(Routines, StopByNameAndDeactivationEndTheFrame) {
    SimRun run;
    auto& w = run.world.CreateObject("w").Add<Worker>();
    w.StartRoutine(w.Forever(), "loop");
    w.StartRoutine(w.Forever(), "other");
    EXPECT_TRUE(w.IsRoutineRunning("loop"));
    w.StopRoutine("loop");
    EXPECT_FALSE(w.IsRoutineRunning("loop"));
    // Both loops run the same function, so the name alone picks which one ends; the other frame is
    // still alive.
    EXPECT_EQ(w.alive, 1);
    w.object().SetActive(false);  // ends every routine of the object
    EXPECT_EQ(w.alive, 0);
    w.object().SetActive(true);
    // Activating the object again does not bring back routines that its deactivation ended.
    EXPECT_FALSE(w.IsRoutineRunning("other"));
}

TEST(Routines, RoutineThatDeactivatesItsObjectRunsOnlyToItsNextWait) {
    SimRun run;
    auto& w = run.world.CreateObject("w").Add<Worker>();
    w.SetEnabled(false);
    w.StartRoutine(w.DeactivatesItself());
    // It was not yet adopted when it deactivated its object, so it is dropped at once.
    run.Frames(2);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"runs to its next wait"}));
    // The object is only inactive, not destroyed, so w can still be read here.
    EXPECT_EQ(w.alive, 0);
}

TEST(Routines, ObjectDestroyedInsideItsOwnRoutine) {
    SimRun run;
    auto& w = run.world.CreateObject("w").Add<Worker>();
    w.SetEnabled(false);
    // The handle turns false once the component is gone. After that frame the test must not touch
    // w, and asks only the handle and the world.
    Handle<Worker> h = &w;
    int* alive = &w.alive;
    (void)alive;
    w.StartRoutine(w.DestroysItsOwnObject());
    run.Frames(1);
    EXPECT_FALSE(h);
    run.Frames(3);
    EXPECT_EQ(run.world.routines().Count(), 0u);
}

TEST(Routines, SceneRoutinesOutliveTheirStarterAndEndWithTheScene) {
    SimRun run;
    run.world.RegisterScene("A", [](World&) {});
    run.world.LoadSceneNow("A");
    int ticks = 0;
    // The coroutine reaches ticks through the lambda object, so the lambda needs a name and must
    // live as long as the routine. A temporary one would leave the routine with a dangling
    // capture.
    auto tick = [&ticks]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    Object& starter = run.world.CreateObject("starter");
    starter.Destroy();
    run.world.Scene().StartRoutine(tick());
    run.Frames(3);
    // One tick comes from the start itself and one from each of the three frames.
    EXPECT_EQ(ticks, 4);
    run.world.LoadScene("A");
    run.Frames(1);
    // Read after the frame that replaces the scene, so the test does not depend on whether the
    // routine still ticks within that frame.
    const int atUnload = ticks;
    run.Frames(3);
    EXPECT_EQ(ticks, atUnload);
}

TEST(Routines, SceneReplacedWhileRoutinesRun) {
    SimRun run;
    run.world.RegisterScene("A", [](World& w) {
        for (int i = 0; i < 10; ++i) {
            auto& worker = w.CreateObject("w" + std::to_string(i)).Add<Worker>();
            worker.StartRoutine(worker.Forever());
            worker.StartRoutine(worker.Steps());
        }
    });
    run.world.LoadSceneNow("A");
    run.Frames(2);
    run.world.LoadScene("A");
    run.Frames(2);
    // Ten workers with two routines each give 20. A total of 40 would mean the old scene's
    // routines had survived. Steps still counts because two frames are far less than its
    // one-second wait.
    EXPECT_EQ(run.world.routines().Count(), 10u * 2u);
}

/*
 * Checks the life of objects and components in a World: the order of their hooks, when creation
 * and destruction take effect, and what a scene change, a pause or a new World leaves behind.
 * Recorder writes each hook it hears into a log owned by the test, and SimRun supplies the frames.
 * Several requests, such as Destroy and LoadScene, are carried out only when a frame runs, so the
 * tests look both before and after one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_host.h"
#include "engine/core/world.h"
#include "engine/sim_run.h"

using namespace engine;

namespace {

// Writes every hook it hears into a shared log.
class Recorder : public Component {
public:
    // Keeps only a reference to the log, so the log must outlive the component, including its last
    // OnDisable and OnDestroy.
    explicit Recorder(std::vector<std::string>& log, std::string name = "r") : log_(log), name_(std::move(name)) {}
    int seen = -1;  // a value a template sets after adding the component
    // Starts at a different value than seen, so a component that has not woken can be told from
    // one that woke before seen was set.
    int seenAtAwake = -2;

protected:
    void Awake() override {
        seenAtAwake = seen;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace

TEST(World, HooksComeInTheirFixedOrder) {
    std::vector<std::string> log;  // outlives the run, whose end the recorders hear
    SimRun run;
    Object& o = run.world.CreateObject("o");
    o.Add<Recorder>(log);
    run.Frames(1);
    o.SetActive(false);
    o.SetActive(true);
    run.world.SetPaused(true);
    run.world.SetPaused(false);
    o.Destroy();
    run.Frames(1);
    // Switching the object off and on gives only OnDisable and OnEnable, with no second Awake or
    // Start. Destroy was asked before the second frame, yet Update and LateUpdate still come in
    // it, ahead of the final OnDisable and OnDestroy.
    const std::vector<std::string> expected = {"r:Awake",      "r:OnEnable",  "r:Start",    "r:Update", "r:LateUpdate",
                                               "r:OnDisable",  "r:OnEnable",  "r:Pause",    "r:Resume", "r:Update",
                                               "r:LateUpdate", "r:OnDisable", "r:OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST(World, TemplateSetsEveryPartBeforeAnyCreationHook) {
    std::vector<std::string> log;  // outlives the run, whose end the recorders hear
    SimRun run;
    Recorder* child = nullptr;
    Object& root = run.world.Instantiate([&]() -> Object& {
        Object& r = run.world.CreateObject("root");
        // The value is assigned after Add has returned. Awake can see it only because Instantiate
        // holds the hooks back until the lambda is done.
        r.Add<Recorder>(log, "root").seen = 1;
        Object& c = run.world.CreateObject("child", &r);
        child = &c.Add<Recorder>(log, "child");
        child->seen = 2;
        EXPECT_TRUE(log.empty());
        return r;
    });
    EXPECT_EQ(root.Get<Recorder>()->seenAtAwake, 1);
    EXPECT_EQ(child->seenAtAwake, 2);
    // Hooks then start with the root, so a parent wakes before its child.
    EXPECT_EQ(log.front(), "root:Awake");
}

TEST(World, InactiveObjectAwakesOnlyWhenFirstActivated) {
    std::vector<std::string> log;  // outlives the run, whose end the recorders hear
    SimRun run;
    Object& o = run.world.CreateObject("o");
    o.SetActive(false);
    o.Add<Recorder>(log);
    run.Frames(1);
    EXPECT_TRUE(log.empty());
    o.SetActive(true);
    // SetActive runs both hooks at once, without waiting for a frame. Start is not among them.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST(World, DestructionTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the run, whose end the recorders hear
    SimRun run;
    Object& parent = run.world.CreateObject("parent");
    Object& child = run.world.CreateObject("child", &parent);
    Handle<Recorder> rec = &child.Add<Recorder>(log);
    Handle<Object> childHandle = &child;
    // Only the parent is asked to go; the child and its component go with it. Until the frame
    // ends, both handles still find their targets.
    parent.Destroy();
    parent.Destroy();  // asking twice is harmless
    EXPECT_TRUE(childHandle);
    EXPECT_TRUE(rec);
    run.Frames(1);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(rec);
    EXPECT_EQ(log.back(), "r:OnDestroy");
    EXPECT_EQ(run.world.FindByName("parent"), nullptr);
}

TEST(World, SceneLoadKeepsOnlyWhatSurvivesAndReportsTheChange) {
    SimRun run;
    int builds = 0;
    run.world.RegisterScene("A", [&](World& w) {
        ++builds;
        w.CreateObject("inA");
    });
    run.world.RegisterScene("B", [&](World& w) { w.CreateObject("inB"); });
    std::vector<std::string> changes;
    // The connection must be kept in a variable, since dropping it would end the listening. It is
    // made before the first load, so "A" is reported too.
    auto conn = run.world.SceneChanged().Connect([&](const std::string& s) { changes.push_back(s); });
    run.world.LoadSceneNow("A");
    Object& kept = run.world.CreateObject("service");
    kept.KeepAcrossScenes();
    // Unlike LoadSceneNow, this only files a request; the returned object tells when a later frame
    // has carried it out.
    auto load = run.world.LoadScene("B");
    EXPECT_FALSE(load->done);
    run.Frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_EQ(run.world.FindByName("inA"), nullptr);
    EXPECT_NE(run.world.FindByName("inB"), nullptr);
    EXPECT_NE(run.world.FindByName("service"), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(run.world.ActiveScene(), "B");
}

TEST(World, ClassWideStateBelongsToTheRun) {
    struct Flags {
        int value = 0;
    };
    {
        World first;
        // Local creates one Flags per World. The inner scope ends the first World before the
        // second is made, so Current then means the second, with a fresh value of 0.
        World::Current().Local<Flags>().value = 7;
        EXPECT_EQ(&World::Current(), &first);
    }
    World second;  // a restart: nothing of the first run is left
    EXPECT_EQ(World::Current().Local<Flags>().value, 0);
}

TEST(World, GameTimeStopsInTheBackgroundButRealTimeRunsOn) {
    SimRun run;
    run.Frames(60);
    const double game = run.world.time().time;
    run.world.SetPaused(true);
    run.now += 100.0;  // a long time away, with no frames
    run.world.SetPaused(false);
    run.Frames(1);
    // Game time does not move even in the first frame after the pause, so the long absence does
    // not arrive as one huge step.
    EXPECT_NEAR(run.world.time().time, game, 1e-9);
    // The 60 frames make up one second and the jump of the clock the other 100.
    EXPECT_NEAR(run.world.time().realtime, 101.0, 1e-6);
}

TEST(World, TagsAndNamesAreFoundAmongActiveObjects) {
    SimRun run;
    Object& cam = run.world.CreateObject("Camera");
    cam.SetTag("MergeSceneCam");
    Object& hidden = run.world.CreateObject("Hidden");
    hidden.SetTag("MergeSceneCam");
    hidden.SetActive(false);
    // Both objects carry the tag, but the hidden one is inactive and is passed over.
    EXPECT_EQ(run.world.FindWithTag("MergeSceneCam"), &cam);
    Object& panel = run.world.CreateObject("Panel", &cam);
    run.world.CreateObject("Title", &panel);
    // The path is followed from cam one child name at a time. A name that is not there gives null,
    // as the next line checks.
    EXPECT_EQ(cam.Find("Panel/Title")->Name(), "Title");
    EXPECT_EQ(cam.Find("Panel/None"), nullptr);
    EXPECT_EQ(run.world.FindByInstanceId(panel.InstanceId()), &panel);
}

/*
 * Checks the life of a singleton service: which object becomes the instance, how long it lasts and
 * what is answered once it is gone. The first call of Instance makes a root object named after the
 * type, unless a scene has already supplied the service. Every test has a SimRun of its own, and
 * runs frames where a scene load or a destruction has to take effect.
 */
#include "core/services/singleton.h"

#include <gtest/gtest.h>

#include "engine/sim_run.h"

namespace {

class ProbeService : public Singleton<ProbeService> {
public:
    int setUps = 0;

protected:
    void Awake() override {
        // The override replaces the base step, so the singleton's own set-up runs only because it
        // is called here.
        Singleton::Awake();
        ++setUps;
    }
};

int RootsNamed(const engine::World& world, std::string_view name) {
    int count = 0;
    // The test counts as 1 or 0. An object marked for destruction stays among the roots until the
    // frame ends, so it is left out.
    for (auto& root : world.Roots()) count += root->Name() == name && !root->DestroyPending();
    return count;
}

TEST(Singleton, FirstUseMakesOneObjectNamedAfterTheTypeThatOutlivesSceneLoads) {
    SimRun run;
    run.world.RegisterScene("A", [](engine::World&) {});
    run.world.RegisterScene("B", [](engine::World&) {});
    run.world.LoadSceneNow("A");

    ProbeService* first = ProbeService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RootsNamed(run.world, "ProbeService"), 1);
    EXPECT_EQ(ProbeService::Instance(), first);

    run.world.LoadScene("B");
    // LoadScene is carried out as frames run, unlike LoadSceneNow above.
    run.Frames(2);
    EXPECT_EQ(ProbeService::Instance(), first);
    EXPECT_EQ(RootsNamed(run.world, "ProbeService"), 1);
}

TEST(Singleton, ALaterInstanceDestroysItsOwnObjectAndLeavesTheFirst) {
    SimRun run;
    ProbeService* first = ProbeService::Instance();
    run.world.RegisterScene("WithService",
                            [](engine::World& world) { world.CreateObject("SceneHeld").Add<ProbeService>(); });
    run.world.LoadScene("WithService");
    run.Frames(2);

    EXPECT_EQ(ProbeService::Instance(), first);
    EXPECT_EQ(run.world.FindByName("SceneHeld"), nullptr);
    // The later instance must not set up the first one again.
    EXPECT_EQ(first->setUps, 1);
}

TEST(Singleton, AServiceThatASceneSuppliesIsTheInstance) {
    SimRun run;
    // Added before Instance is ever called, so that call has to find this one and make none of its
    // own.
    ProbeService& held = run.world.CreateObject("SceneHeld").Add<ProbeService>();
    EXPECT_EQ(ProbeService::Instance(), &held);
    EXPECT_EQ(RootsNamed(run.world, "ProbeService"), 0);
}

TEST(Singleton, MadeWhileATemplateIsBuiltItStaysRegisteredWhenItsCreationStepRuns) {
    SimRun run;
    ProbeService* made = nullptr;
    run.world.Instantiate([&]() -> engine::Object& {
        // Asked for in the middle of building, when the new service's creation step may still be
        // waiting. That step must later recognise it as the instance, and not destroy it as a
        // second one.
        made = ProbeService::Instance();
        EXPECT_EQ(ProbeService::Instance(), made);
        return run.world.CreateObject("Template");
    });
    run.Frames(1);
    EXPECT_EQ(ProbeService::Instance(), made);
    EXPECT_EQ(made->setUps, 1);
    EXPECT_FALSE(made->object().DestroyPending());
}

TEST(Singleton, OnceDestroyedItAnswersNoneAndMakesNothing) {
    SimRun run;
    ProbeService::Instance()->object().Destroy();
    EXPECT_NE(ProbeService::Instance(), nullptr) << "destruction waits for the end of the frame";
    run.Frames(1);

    EXPECT_EQ(ProbeService::Instance(), nullptr);
    EXPECT_EQ(RootsNamed(run.world, "ProbeService"), 0);
}

TEST(Singleton, ANewRunStartsWithoutAnInstance) {
    {
        // The inner block ends this run before the next begins, so the answer of none after a
        // destruction must not carry over.
        SimRun first;
        ProbeService::Instance()->object().Destroy();
        first.Frames(1);
        EXPECT_EQ(ProbeService::Instance(), nullptr);
    }
    SimRun second;
    ProbeService* fresh = ProbeService::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->world(), &second.world);
}

}  // namespace

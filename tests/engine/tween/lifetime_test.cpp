#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_host.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_run.h"

using namespace engine;

namespace {

// Keeps on the heap what its tweens' callbacks write, so that a callback running after its end is a use after free.
class Keeper : public Component {
public:
    std::unique_ptr<std::vector<std::string>> heard = std::make_unique<std::vector<std::string>>();
    std::function<void()> Hear(std::string what) {
        return [this, what] { heard->push_back(what); };
    }
};

}  // namespace

TEST(TweenLife, TargetDestroyedMidwayEndsItQuietly) {
    TweenRun t;
    Object& box = t.run.world.CreateObject("box");
    Keeper& keeper = t.object.Add<Keeper>();
    Tweens tw(keeper);
    Tween move = tw.MoveLocalX(box.transform(), 1.0f, 1.0f)
                     .OnUpdate(keeper.Hear("update"))
                     .OnComplete(keeper.Hear("complete"))
                     .OnKill(keeper.Hear("kill"));
    float level = 0.0f;
    Keeper& gauge = box.Add<Keeper>();
    tw.Value<float>(
        gauge, [&] { return level; }, [&](float v) { level = v; }, 1.0f, 1.0f);
    t.Step(2);
    box.Destroy();
    t.Step();  // the box goes at the end of this frame; the tween writes once more, as the box still stands
    keeper.heard->clear();
    const float stopped = level;
    t.Step(4);
    EXPECT_TRUE(keeper.heard->empty());
    EXPECT_EQ(level, stopped);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(t.Live(), 0u);
}

TEST(TweenLife, OwnersEndKillsItWithoutACallback) {
    TweenRun t;
    Object& box = t.run.world.CreateObject("box");
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject);
        Object& holder = t.run.world.CreateObject("holder");
        Keeper& keeper = holder.Add<Keeper>();
        Sequence seq = Tweens(keeper).MakeSequence();
        seq.Append(Tweens(keeper).MoveLocalX(box.transform(), 5.0f, 1.0f).OnComplete(keeper.Hear("moved")));
        seq.AppendCallback(keeper.Hear("callback"));
        seq.OnKill(keeper.Hear("kill"));
        t.Step();
        if (wholeObject)
            holder.Destroy();
        else
            keeper.Destroy();
        t.Step();
        const float left = box.transform().LocalPosition().x;
        t.Step(6);
        EXPECT_EQ(box.transform().LocalPosition().x, left);
        EXPECT_FALSE(seq.IsActive());
    }
    EXPECT_EQ(t.Live(), 0u);
}

TEST(TweenLife, DeactivatingTheTargetKeepsItRunning) {
    TweenRun t;
    Object& customer = t.run.world.CreateObject("customer");
    customer.SetActive(false);
    t.object.SetActive(false);  // the owner's object too: a tween is not a routine
    Sequence walk = t.Make().MakeSequence();
    walk.AppendInterval(0.5f);
    walk.Append(t.Make().MoveLocalX(customer.transform(), 2.0f, 0.5f));
    walk.AppendCallback([&] { customer.SetActive(true); });
    t.Step(4);
    EXPECT_TRUE(customer.ActiveSelf());
    EXPECT_EQ(customer.transform().LocalPosition().x, 2.0f);
}

TEST(TweenLife, ObjectDestroyedInsideItsOwnTween) {
    TweenRun t;
    Object& onComplete = t.run.world.CreateObject("a");
    Object& onUpdate = t.run.world.CreateObject("b");
    Keeper& a = onComplete.Add<Keeper>();
    Keeper& b = onUpdate.Add<Keeper>();
    Tween first = Tweens(a).PunchScale(onComplete.transform(), glm::vec3(0.2f), 0.5f, 4, 1.0f).OnComplete([&a] {
        a.heard->push_back("complete");
        a.object().Destroy();
    });
    int updates = 0;
    Tween second = Tweens(b)
                       .MoveLocalX(onUpdate.transform(), 1.0f, 1.0f)
                       .OnUpdate([&b, &updates] {
                           if (++updates == 2) b.object().Destroy();
                       })
                       .OnComplete(b.Hear("never"));
    Handle<Object> ha = &onComplete;
    Handle<Object> hb = &onUpdate;
    t.Step(2);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    t.Step(4);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(t.Live(), 0u);
}

namespace {

// An actor of a scene: an endless sequence, a routine that waits for tweens, a listener on a bus that lives
// across scenes, and a tween given to the scene. Some destroy themselves inside their own event or routine.
class Actor : public Keeper {
public:
    Signal<>* bus = nullptr;
    std::vector<std::string>* tally = nullptr;  // outlives the scenes
    bool leavesOnEvent = false;
    bool leavesInRoutine = false;

protected:
    void Start() override {
        Tweens tw(*this);
        loop_ = tw.MakeSequence();
        loop_.Append(tw.PunchScale(transform(), glm::vec3(0.1f), 0.5f, 4, 1.0f));
        loop_.AppendCallback(Hear("round"));
        loop_.SetLoops(-1);
        StartRoutine(Wander());
        listening_ = bus->Connect([this] {
            tally->push_back("event");
            Tweens(*this).MoveLocalX(transform(), 3.0f, 0.5f).OnComplete([this] { tally->push_back("moved"); });
            if (leavesOnEvent) object().Destroy();
        });
        Tweens(world().Scene()).MoveLocalY(transform(), 2.0f, 5.0f);
    }

private:
    Routine Wander() {
        for (int i = 0;; ++i) {
            co_await Tweens(*this).MoveLocalX(transform(), static_cast<float>(i % 3), 0.25f);
            tally->push_back("step");
            if (leavesInRoutine && i == 2) object().Destroy();
        }
    }
    Sequence loop_;
    Connection listening_;
};

struct Bus : Component {
    Signal<> signal;
};

}  // namespace

TEST(TweenLife, SceneReplacedWhileTweensRoutinesAndListenersRun) {
    TweenRun t;
    World& world = t.run.world;
    Object& busObject = world.CreateObject("bus");
    busObject.KeepAcrossScenes();
    Signal<>& bus = busObject.Add<Bus>().signal;
    std::vector<std::string> tally;
    world.RegisterScene("Board", [&bus, &tally](World& w) {
        for (int i = 0; i < 12; ++i) {
            Actor& actor = w.CreateObject("actor" + std::to_string(i)).Add<Actor>();
            actor.bus = &bus;
            actor.tally = &tally;
            actor.leavesOnEvent = i % 4 == 1;
            actor.leavesInRoutine = i % 4 == 2;
        }
        // A scene tween that raises the event from inside the tween phase.
        Tweens(w.Scene()).MoveLocalX(w.Scene().transform(), 1.0f, 0.5f).OnComplete([&bus] { bus.Emit(); });
    });
    world.RegisterScene("Town", [](World&) {});
    world.LoadSceneNow("Board");
    t.Step(3);
    bus.Emit();
    t.Step(2);
    const auto heard = [&tally](const char* what) { return std::count(tally.begin(), tally.end(), what); };
    EXPECT_EQ(heard("event"), 12 + 9);  // from the scene tween, then from here; three left on the first
    EXPECT_GT(heard("step"), 12);
    world.LoadScene("Board");  // replaced by a fresh copy of itself with everything running
    t.Step(3);
    bus.Emit();
    EXPECT_GT(heard("moved"), 0);
    world.LoadScene("Town");
    t.Step(1);
    tally.clear();
    bus.Emit();  // nobody of the board is left to hear it
    t.Step(2);
    EXPECT_TRUE(tally.empty());
    EXPECT_EQ(t.Live(), 0u);
    EXPECT_EQ(world.routines().Count(), 0u);
    EXPECT_TRUE(bus.Empty());
}

namespace {

// Keeps its makers as a member, made before the component stands on its object.
class Pulser : public Component {
public:
    Tweens tweens{*this};
};

}  // namespace

TEST(TweenLife, MakersKeptByTheirOwnerAndMakersOfAGoneOwner) {
    TweenRun t;
    Object& badge = t.run.world.CreateObject("badge");
    Pulser& pulser = badge.Add<Pulser>();
    pulser.tweens.Scale(badge.transform(), 2.0f, 0.25f);
    t.Step();
    EXPECT_EQ(badge.transform().LocalScale(), glm::vec3(2.0f));

    Keeper& gone = t.object.Add<Keeper>();
    Tweens orphan(gone);
    gone.Destroy();
    t.Step();
    EXPECT_FALSE(orphan.MoveLocalX(t.Target(), 1.0f, 1.0f).IsActive());
    EXPECT_FALSE(orphan.MakeSequence().IsActive());
}

TEST(TweenLife, HandlesOutliveTheirRun) {
    Tween kept;
    Sequence seq;
    {
        TweenRun t;
        kept = t.Make().MoveLocalX(t.Target(), 1.0f, 1.0f);
        seq = t.Make().MakeSequence();
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
    seq.Append(kept).AppendInterval(1.0f);
    EXPECT_EQ(seq.Duration(), 0.0f);
}

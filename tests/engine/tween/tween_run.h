#pragma once
// A run with one object and the component that owns the tweens, on frames of a quarter second (exact in binary,
// so times add up without rounding). The world's first frame has no length; it has been run already.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/sim_run.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

struct Owner : engine::Component {};

struct TweenRun {
    static constexpr double kStep = 0.25;

    SimRun run;
    engine::Object& object = run.world.CreateObject("object");
    Owner& owner = object.Add<Owner>();
    std::vector<std::string> log;

    TweenRun() { run.Frames(1, kStep); }
    engine::Tweens Make() { return engine::Tweens(owner); }
    engine::Transform& Target() { return object.transform(); }
    void Step(int frames = 1) { run.Frames(frames, kStep); }
    size_t Live() { return run.world.GetSystem<engine::TweenSystem>().Count(); }
    // A callback that writes its name into the log.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

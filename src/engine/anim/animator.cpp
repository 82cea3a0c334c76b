/*
 * Drives one object's animation from a shared, read-only controller. Setters only write numbers
 * into the values_ map; they take effect when Advance, called by Update with the frame time,
 * checks the transitions against them. Advance then moves the clock, fires the clip's events,
 * poses the objects and checks the transitions again. Each change of state passes through Enter,
 * which resets the clock and poses the first frame at once.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/colored.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// Parameters of the previous controller are dropped and the new ones start at 0, so bools and
// triggers begin false. This has to come before Enter, which looks the initial state up in the new
// controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    for (auto& [name, kind] : controller_->parameters) values_[name] = 0.0f;
    Enter(controller_->initialState);
}

bool Animator::HasParameter(const std::string& name) const {
    return values_.count(name) > 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        spdlog::warn("animator of {} has no parameter {}", object().Name(), name);
        return;
    }
    it->second = value ? 1.0f : 0.0f;
}

// An unknown name reads as false without a warning, unlike SetBool, which logs it.
bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second != 0.0f;
}

// A trigger is stored like a bool and stays set across frames until a transition that tests it is
// taken or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}

// Unknown names are ignored silently here, and the declared kind of the parameter is not checked.
void Animator::SetFloat(const std::string& name, float value) {
    if (auto it = values_.find(name); it != values_.end()) it->second = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::Play(const std::string& state) {
    Enter(state);
}

// An unknown state is logged and the current one plays on. Entering the current state again
// restarts its clip, which is how Play can replay it.
void Animator::Enter(const std::string& state) {
    if (!controller_) return;
    auto it = controller_->states.find(state);
    if (it == controller_->states.end()) {
        spdlog::warn("animator of {} has no state {}", object().Name(), state);
        return;
    }
    state_ = state;
    // Points into the controller's own map, so the clip lives only as long as that controller.
    clip_ = &it->second;
    stateTime_ = 0.0f;
    playedThrough_ = false;
    Apply();
}

// Parameter values and the current state survive being disabled; only the clip's clock and its
// played-through mark are reset.
void Animator::OnEnable() {
    // Like a fresh object, an animator shown again starts its current state over.
    if (clip_) {
        stateTime_ = 0.0f;
        playedThrough_ = false;
        Apply();
    }
}

void Animator::Update() {
    Advance(static_cast<float>(world().time().deltaTime));
}

// A parameter that was never declared counts as 0, so IsFalse holds for it and IsTrue does not.
bool Animator::Holds(const AnimCondition& c) const {
    auto it = values_.find(c.param);
    const float v = it == values_.end() ? 0.0f : it->second;
    switch (c.test) {
        case AnimCondition::Test::IsTrue: return v != 0.0f;
        case AnimCondition::Test::IsFalse: return v == 0.0f;
        case AnimCondition::Test::Greater: return v > c.threshold;
        case AnimCondition::Test::Less: return v < c.threshold;
        case AnimCondition::Test::Equals: return v == c.threshold;
    }
    return false;
}

// Takes at most one transition per call, in the controller's order, so earlier entries have
// priority.
void Animator::TakeTransitions() {
    if (!controller_) return;
    for (const auto& t : controller_->transitions) {
        if (!t.from.empty() && t.from != state_) continue;
        if (t.from.empty() && t.to == state_) continue;  // "any state" never re-enters the state it is in
        if (t.waitForEnd && !playedThrough_) continue;
        bool ok = true;
        for (const auto& c : t.conditions) ok = ok && Holds(c);
        if (!ok) continue;
        // Only triggers named by the transition taken are used up; others stay set for a later
        // one. They are cleared before Enter so that the new state doesn't see them.
        for (const auto& c : t.conditions)
            if (auto kind = controller_->parameters.find(c.param);
                kind != controller_->parameters.end() && kind->second == ParamKind::Trigger)
                values_[c.param] = 0.0f;
        Enter(t.to);
        return;
    }
}

void Animator::Advance(float seconds) {
    if (!clip_) return;
    // Checked before time moves, so a parameter set since the last frame changes the state first
    // and this frame's seconds go to the new clip.
    TakeTransitions();
    const AnimClip* clip = clip_;
    const float before = stateTime_;
    stateTime_ += seconds * speed_;
    // Keeps the length above zero, because fmod below divides by it.
    float length = std::max(clip->length, 1e-4f);
    if (stateTime_ >= length) playedThrough_ = true;
    // Events between the old and the new time, wrapping for loops.
    auto fire = [&](float from, float to) {
        // The range excludes its start and includes its end, so an event on a frame boundary fires
        // once. The walk uses the local clip, so a handler that calls Play doesn't switch the list
        // under it.
        for (const auto& e : clip->events)
            if (e.time > from && e.time <= to) {
                if (auto h = handlers_.find(e.name); h != handlers_.end()) h->second();
            }
    };
    // With length 1, a step from 0.9 to 1.2 fires the events in 0.9 to 1.0, wraps to 0.2, then
    // fires those up to 0.2. Starting from -1 lets an event at time 0 take part.
    if (clip->loop && stateTime_ >= length) {
        fire(before, length);
        stateTime_ = std::fmod(stateTime_, length);
        fire(-1.0f, stateTime_);
    } else {
        fire(before == 0.0f ? -1.0f : before, std::min(stateTime_, length));
        stateTime_ = std::min(stateTime_, length);
    }
    if (clip_ == clip) Apply();  // a handler may have moved the animator on
    // Lets a waitForEnd transition leave in the same frame its clip ends, rather than showing the
    // last pose for one frame more.
    TakeTransitions();
}

void Animator::Apply() {
    if (!clip_) return;
    for (const auto& track : clip_->tracks) {
        // Paths are looked up at every call, so children may come and go; a track without a target
        // is skipped.
        Object* target = track.path.empty() ? &object() : object().Find(track.path);
        if (!target) continue;
        const float v = Evaluate(track.keys, stateTime_);
        Transform& t = target->transform();
        switch (track.property) {
            case AnimProperty::PositionX: {
                // The whole position is read back first so that the axes without a track keep
                // their values.
                auto p = t.LocalPosition();
                p.x = v;
                t.SetLocalPosition(p);
                break;
            }
            case AnimProperty::PositionY: {
                auto p = t.LocalPosition();
                p.y = v;
                t.SetLocalPosition(p);
                break;
            }
            case AnimProperty::ScaleX: {
                auto s = t.LocalScale();
                s.x = v;
                t.SetLocalScale(s);
                break;
            }
            case AnimProperty::ScaleY: {
                auto s = t.LocalScale();
                s.y = v;
                t.SetLocalScale(s);
                break;
            }
            case AnimProperty::RotationZ: {
                auto e = t.LocalEuler();
                e.z = v;
                t.SetLocalEuler(e);
                break;
            }
            case AnimProperty::Alpha:
                for (auto& c : target->Components())
                    if (auto* colored = dynamic_cast<Colored*>(c.get())) colored->SetAlpha(v);
                break;
            // A keyed number becomes a switch at one half: a linear key from 0 to 1 over one
            // second turns the object on at 0.5 s.
            case AnimProperty::Active: target->SetActive(v >= 0.5f); break;
        }
    }
}

}  // namespace engine

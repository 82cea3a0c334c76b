#pragma once
// What every tween and sequence handle offers: settings, controls and questions. A handle is a small checked name
// of a record in the run's tween system. It may be kept, copied and asked after its tween has ended (or the run
// has): it then answers that the tween is not active, and every control does nothing.
//
// Callbacks run on the main thread inside the frame. They must capture only what the tween's owner owns (or
// outlives): the owner's end kills the tween before any of them could run again, and nothing of a dead tween runs.
// A routine may `co_await` a tween: it goes on in the frame after the tween completed or was killed.
#include <functional>

#include "engine/core/routine.h"
#include "engine/tween/tween_system.h"

namespace engine {

template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, TweenId id) : system_(system), id_(id) {
        if (system) systemLife_ = LifeWatch(*system);
    }

    // Settings, given in the frame that made the tween, before it plays and before it goes into a sequence
    // (which fixes the timing of what it holds when it takes it in).
    Self& SetEase(Ease ease) {
        return With([&](TweenSystem& s) { s.SetEase(id_, ease, kBackOvershoot); });
    }
    Self& SetEase(Ease ease, float overshoot) {
        return With([&](TweenSystem& s) { s.SetEase(id_, ease, overshoot); });
    }
    // The curve maps the progress of 0 to 1 to the eased progress.
    Self& SetEase(AnimationCurve curve) {
        return With([&](TweenSystem& s) { s.SetEase(id_, std::move(curve)); });
    }
    Self& SetDelay(float seconds) {
        return With([&](TweenSystem& s) { s.SetDelay(id_, seconds); });
    }
    // A count below 0 plays forever (inside a sequence: once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return With([&](TweenSystem& s) { s.SetLoops(id_, count, type); });
    }
    // The end is taken as a change from the value the tween starts at.
    Self& SetRelative(bool relative = true) {
        return With([&](TweenSystem& s) { s.SetRelative(id_, relative); });
    }
    // Turns the tween round: the value jumps to the given end now and the tween brings it back to where it stood.
    Self& From() {
        return With([&](TweenSystem& s) { s.From(id_); });
    }
    // Unscaled time ignores the time scale; both stand still in the background.
    Self& SetUpdate(bool unscaledTime) {
        return With([&](TweenSystem& s) { s.SetUpdate(id_, unscaledTime); });
    }
    // A tween that is not killed on completion stays, complete, until it is killed or restarted.
    Self& SetAutoKill(bool autoKill) {
        return With([&](TweenSystem& s) { s.SetAutoKill(id_, autoKill); });
    }

    Self& OnStart(std::function<void()> fn) { return Set(&TweenRecord::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return Set(&TweenRecord::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return Set(&TweenRecord::onStepComplete, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return Set(&TweenRecord::onComplete, std::move(fn)); }
    // Runs when the tween is killed, also on completion; not when its owner or target ends it.
    Self& OnKill(std::function<void()> fn) { return Set(&TweenRecord::onKill, std::move(fn)); }

    // Controls. A tween inside a sequence is driven by the sequence and ignores them.
    void Pause() const {
        Do([&](TweenSystem& s) { s.Pause(id_); });
    }
    void Play() const {
        Do([&](TweenSystem& s) { s.Play(id_); });
    }
    void Restart(bool includeDelay = true) const {
        Do([&](TweenSystem& s) { s.Restart(id_, includeDelay); });
    }
    // Jumps to the end. With callbacks, everything passed on the way runs in order (an endless tween ends with
    // the round it is in).
    void Complete(bool withCallbacks = true) const {
        Do([&](TweenSystem& s) { s.Complete(id_, withCallbacks); });
    }
    void Kill(bool complete = false) const {
        Do([&](TweenSystem& s) { s.Kill(id_, complete); });
    }
    // Shows the tween at a time of its own (rounds included, the delay not), running no callback.
    void Goto(float seconds, bool andPlay = false) const {
        Do([&](TweenSystem& s) { s.Goto(id_, seconds, andPlay); });
    }

    bool IsActive() const {
        return Ask(false, [&](const TweenSystem& s) { return s.IsActive(id_); });
    }
    bool IsPlaying() const {
        return Ask(false, [&](const TweenSystem& s) { return s.IsPlaying(id_); });
    }
    bool IsComplete() const {
        return Ask(false, [&](const TweenSystem& s) { return s.IsComplete(id_); });
    }
    // Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const {
        return Ask(0.0f, [&](const TweenSystem& s) { return s.Elapsed(id_, includeLoops); });
    }
    // Seconds of one round, or of all of them (infinite for an endless tween); without the delay.
    float Duration(bool includeLoops = true) const {
        return Ask(0.0f, [&](const TweenSystem& s) { return s.Duration(id_, includeLoops); });
    }
    int CompletedLoops() const {
        return Ask(0, [&](const TweenSystem& s) { return s.CompletedLoops(id_); });
    }

    // The system it lives in, or null once the run has ended.
    TweenSystem* System() const { return system_ && systemLife_.Alive() ? system_ : nullptr; }
    TweenId Id() const { return id_; }

private:
    template <class F>
    Self& With(F&& f) {
        if (TweenSystem* s = System()) f(*s);
        return static_cast<Self&>(*this);
    }
    template <class F>
    void Do(F&& f) const {
        if (TweenSystem* s = System()) f(*s);
    }
    template <class T, class F>
    T Ask(T otherwise, F&& f) const {
        const TweenSystem* s = System();
        return s ? f(*s) : otherwise;
    }
    Self& Set(TweenSystem::Slot slot, std::function<void()> fn) {
        return With([&](TweenSystem& s) { s.SetCallback(id_, slot, std::move(fn)); });
    }

    TweenSystem* system_ = nullptr;
    LifeWatch systemLife_;
    TweenId id_;
};

// Waits until the tween has completed or been killed.
template <class S>
WaitAwaiter operator co_await(const TweenHandle<S>& tween) {
    return Until([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

}  // namespace engine

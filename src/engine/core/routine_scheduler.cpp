/*
 * Runs the routines of all components and owns their coroutine frames. A wait is written into the
 * promise of the routine that awaits it, stamped with the current frame, and each Resume pass
 * checks it against the clocks. Stopping marks an entry and usually destroys its frame at once,
 * but entries leave the list only at the end of a pass, so indices hold while routines start and
 * stop one another.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    spdlog::error("a routine ended with an exception");
    std::terminate();
}

namespace {

RoutineWait MakeWait(RoutineWait::Kind kind, double until = 0.0) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    if (auto* world = World::CurrentOrNull()) w.frame = world->CurrentFrame();
    return w;
}

bool Ready(RoutineWait& w, const Time& t, bool endOfFrame) {
    const auto frame = static_cast<std::int64_t>(t.frameCount);  // the frame being run
    // An end-of-frame wait may end in the frame it began, unlike the others: begun in frame 10 it
    // passes at 10, while Seconds(0) begun in 10 passes at 11 at the earliest.
    if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame && frame >= w.frame;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return false;
    if (frame <= w.frame) return false;  // never in the frame the wait began
    switch (w.kind) {
        case RoutineWait::Kind::GameTime: return t.time >= w.until;
        case RoutineWait::Kind::RealTime: return t.realtime >= w.until;
        case RoutineWait::Kind::Until: return !w.ready || w.ready();
        default: return true;
    }
}

}  // namespace

WaitAwaiter Seconds(double seconds) {
    auto* world = World::CurrentOrNull();
    // The deadline is fixed when Seconds is called: at 12.0, Seconds(1.5) waits for 13.5. A late
    // resume isn't made up for by the next wait.
    return {MakeWait(RoutineWait::Kind::GameTime, (world ? world->time().time : 0.0) + seconds)};
}

WaitAwaiter RealSeconds(double seconds) {
    auto* world = World::CurrentOrNull();
    return {MakeWait(RoutineWait::Kind::RealTime, (world ? world->time().realtime : 0.0) + seconds)};
}

WaitAwaiter NextFrame() {
    return {MakeWait(RoutineWait::Kind::NextFrame)};
}
WaitAwaiter EndOfFrame() {
    return {MakeWait(RoutineWait::Kind::EndOfFrame)};
}

WaitAwaiter Until(std::function<bool()> ready) {
    auto w = MakeWait(RoutineWait::Kind::Until);
    const bool now = !ready || ready();  // a test that already holds needs no frame of waiting
    w.ready = std::move(ready);
    return {std::move(w), now};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    // The first step ran when the routine was called, so one that never suspended is over already.
    // 0 is never a real id, as ids start at 1.
    if (routine.Done()) return 0;
    Entry e;
    e.id = ++lastId_;
    e.owner = &owner;
    e.name = std::move(name);
    // Ownership moves to the entry; otherwise the parameter's destructor would destroy the frame
    // on return.
    e.handle = routine.Release();
    entries_.push_back(std::move(e));
    return lastId_;
}

void RoutineScheduler::Finish(Entry& e) {
    // A routine may stop itself, or its owner, from its own code, and a frame can't be destroyed
    // while it executes. Resume does it after control returns.
    if (e.id == running_) {
        e.stopped = true;  // destroyed once it has suspended
        return;
    }
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id && !e.stopped) Finish(e);
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner && !entries_[i].stopped && entries_[i].name == name) Finish(entries_[i]);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner && !entries_[i].stopped) Finish(entries_[i]);
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.stopped && e.owner == &owner && e.name == name; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.stopped && e.id == id; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Resume(const Time& time, bool endOfFrame) {
    const size_t count = entries_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        // Only the innermost awaited routine holds the current wait. When it ends, its final
        // suspend resumes the one awaiting it within the same call.
        auto* leaf = &entries_[i].handle.promise();
        while (leaf->child) leaf = leaf->child;
        if (!Ready(leaf->wait, time, endOfFrame)) continue;
        // Cleared before resuming, because the resumed code stores its next wait in this same
        // place.
        leaf->wait = {};
        running_ = entries_[i].id;
        Routine::Handle::from_promise(*leaf).resume();
        running_ = 0;
        Entry& e = entries_[i];  // the list may have grown meanwhile
        // Tests the outermost routine: a finished inner one doesn't end the entry.
        if (e.handle && (e.stopped || e.handle.done())) {
            e.handle.destroy();
            e.handle = {};
            e.stopped = true;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
}

}  // namespace engine

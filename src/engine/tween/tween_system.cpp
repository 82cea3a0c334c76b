/*
 * Runs tweens and sequences from a pool of records, with a list of roots that the frame drives.
 * Update gives each live root its new time; Advance plays it forward and fires callbacks, Seek
 * places it at a time without firing any, and both go down into a sequence's items. Show turns a
 * round and a time within it into a value and writes it. Controls that move or end a record raise
 * its epoch, which stops a pass already running on it. Killing only marks records; Compact frees
 * them after the walk.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/oscillation.h"

namespace engine {

namespace {

constexpr std::uint32_t kNone = TweenRecord::kNone;
constexpr double kEpsilon = 1e-9;  // time differences below this are rounding, not time
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr int kUnease = 40;  // halvings to find the round time of an eased sequence's local time

// Takes from `v` only the components whose bit is set: axes of 0b0010 change y and leave x, z and
// w as they stood.
glm::vec4 Merge(glm::vec4 current, glm::vec4 v, std::uint8_t axes) {
    if (axes == TweenRecord::kAllAxes) return v;
    for (int i = 0; i < 4; ++i)
        if (axes & (1u << i)) current[i] = v[i];
    return current;
}

// Rounds count from 0, so under Yoyo rounds 1, 3, 5 and so on run backwards.
bool Backward(const TweenRecord& r, std::int64_t loop) {
    return r.loopType == LoopType::Yoyo && (loop & 1) != 0;
}

}  // namespace

TweenSystem::TweenSystem(World& world) : System(world) {}

TweenSystem::~TweenSystem() {
    EndLife();  // handles turn empty before the records and their callbacks go
}

// --- Pool -------------------------------------------------------------------------------------------------------

TweenId TweenSystem::Create(const LifeWatch& owner, TweenKind kind) {
    // The pool grows by whole chunks held by pointer, so a record never moves and a reference to
    // it stays good while a callback creates more tweens.
    if (free_.empty()) {
        const auto base = static_cast<std::uint32_t>(chunks_.size()) * kChunkSize;
        chunks_.push_back(std::make_unique<Chunk>());
        free_.reserve(chunks_.size() * kChunkSize);
        for (std::uint32_t i = kChunkSize; i-- > 0;) free_.push_back(base + i);  // low slots first
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    TweenRecord& r = At(index);
    // The generation is carried over the reset, so a handle to the slot's earlier record still
    // holds an older number and Find turns it away.
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.index = index;
    r.generation = generation;
    r.inUse = true;
    r.root = index;
    r.kind = kind;
    r.owner = owner;
    r.bornFrame = world().CurrentFrame();
    if (kind == TweenKind::Sequence) r.ease = Ease::Linear;  // a sequence's own time runs straight by default
    // Every record starts out as a root. One that goes into a sequence in the meantime stays in
    // this list until Compact drops it, so walks over the list must test `parent`.
    roots_.push_back(index);
    return {index, generation};
}

TweenRecord* TweenSystem::Find(TweenId id) {
    return const_cast<TweenRecord*>(std::as_const(*this).Find(id));
}

// Gives null for the default id, a slot beyond the pool, a freed or dead record and an older
// generation, so callers have one test to make.
const TweenRecord* TweenSystem::Find(TweenId id) const {
    if (id.index == kNone || id.index >= chunks_.size() * kChunkSize) return nullptr;
    const TweenRecord& r = At(id.index);
    return r.inUse && !r.dead && r.generation == id.generation ? &r : nullptr;
}

// Null for a record inside a sequence too, which is how controls on the handle of such a tween
// come to do nothing.
TweenRecord* TweenSystem::FindRoot(TweenId id) {
    TweenRecord* r = Find(id);
    return r && r->parent == kNone ? r : nullptr;
}

void TweenSystem::Free(std::uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.inUse) return;
    // The items go first, because resetting the record empties the list that names them.
    for (const auto& item : r.items) Free(item.record);
    const std::uint32_t generation = r.generation + 1;
    r = TweenRecord{};  // drops every callback and what it captured
    r.generation = generation;
    free_.push_back(index);
}

void TweenSystem::Compact() {
    // Freeing waits until the walk in Update is over. A callback that kills its own tween
    // therefore does not destroy the function object it is running in.
    std::erase_if(roots_, [this](std::uint32_t index) {
        TweenRecord& r = At(index);
        if (!r.inUse || r.parent != kNone) return true;  // freed with its sequence, or taken into one
        if (!r.dead) return false;
        Free(index);
        return true;
    });
}

size_t TweenSystem::Count() const {
    return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(), [this](std::uint32_t index) {
        const TweenRecord& r = At(index);
        return r.inUse && !r.dead && r.parent == kNone;
    }));
}

// --- The frame --------------------------------------------------------------------------------------------------

void TweenSystem::Update() {
    const Time& time = world().time();
    const auto frame = static_cast<std::int64_t>(time.frameCount);
    for (size_t i = 0; i < roots_.size(); ++i) {  // callbacks may make tweens: walk by index
        TweenRecord& r = At(roots_[i]);
        // A record made in this frame is left for the next one, so that settings and sequence
        // items given later in the same frame still come before it plays.
        if (!r.inUse || r.dead || r.parent != kNone || r.bornFrame == frame) continue;
        if (!Usable(r)) {
            MarkDead(r);  // its owner or target has gone: it ends without a word
            continue;
        }
        if (r.paused || r.complete) continue;
        // The pass remembers the epoch of this moment. A callback that restarts, moves or ends the
        // root raises the epoch, and Halted then stops the pass.
        Pass pass{&r, r.epoch, true, true};
        Advance(r, r.elapsed + (r.unscaled ? time.unscaledDeltaTime : time.deltaTime), pass);
        // The epoch test spares a tween that its own callback took over: a Goto to the end from
        // OnComplete leaves it complete, but under a new epoch, and it is not killed here.
        if (r.complete && !r.dead && r.epoch == pass.epoch && r.autoKill) Kill(r, true);
    }
    Compact();
}

// --- Timelines --------------------------------------------------------------------------------------------------

double TweenSystem::Span(const TweenRecord& r) {
    // The delay is not part of it: three loops of 2 seconds give 6.
    if (r.loops < 0) return kForever;
    return r.duration * static_cast<double>(r.loops);
}

// Tells whether a callback has taken the root away from the pass that is running it. The root is
// asked and not the record that fired, since controls act on roots only. A pause counts only for
// passes that ask for it; Complete runs through one.
bool TweenSystem::Halted(const Pass& pass) const {
    const TweenRecord& root = *pass.root;
    return root.dead || root.epoch != pass.epoch || (pass.stopOnPause && root.paused);
}

// The bit follows the place in the list, so onStart has 1, onUpdate 2 and onStepComplete 4. A new
// callback member needs an entry here, or its bit is 0 and `firing` does not guard it.
std::uint8_t TweenSystem::SlotBit(Slot slot) {
    constexpr Slot kSlots[] = {&TweenRecord::onStart,    &TweenRecord::onUpdate, &TweenRecord::onStepComplete,
                               &TweenRecord::onComplete, &TweenRecord::onKill,   &TweenRecord::call};
    for (std::uint8_t i = 0; i < std::size(kSlots); ++i)
        if (kSlots[i] == slot) return static_cast<std::uint8_t>(1u << i);
    return 0;
}

// Runs one callback if there is one and returns whether the pass may go on. After false the record
// may have been moved or killed, so callers return at once without touching its progress, except
// for the bookkeeping of a pause in Sweep.
bool TweenSystem::Fire(TweenRecord& r, Slot slot, Pass& pass) {
    const std::function<void()>& fn = r.*slot;
    if (!pass.fire || !fn) return true;
    if (r.parent != kNone && !Usable(r)) return true;  // a record whose owner or target has gone stays quiet
    const std::uint8_t bit = SlotBit(slot);
    // A callback can come round to its own slot again, as when OnUpdate calls Complete, which
    // fires OnUpdate once more. Only the outermost call clears the bit, so the slot stays locked
    // while the function is still on the stack.
    const bool outer = (r.firing & bit) == 0;
    r.firing |= bit;
    fn();
    if (outer) r.firing &= static_cast<std::uint8_t>(~bit);
    return !Halted(pass);
}

// Plays a record forward to `target`, a time on its own timeline with the delay included, and
// fires what it passes; false tells the caller to stop as well. With a delay of 1 and three rounds
// of 2 seconds the target is capped at 7, and a target of 4 is local time 3: round 0 ends, and
// round 1 is shown 1 second in.
bool TweenSystem::Advance(TweenRecord& r, double target, Pass& pass) {
    target = std::min(target, r.delay + Span(r));
    // A target behind the position is placed by Seek and fires nothing. The test of `entered` lets
    // a fresh record through at target 0, where its elapsed time is 0 as well, so that it can
    // start.
    if (r.entered && target <= r.elapsed) {
        if (target < r.elapsed - kEpsilon) Seek(r, target);
        return true;
    }
    if (target < 0.0) return true;
    r.entered = true;
    if (target < r.delay - kEpsilon) {
        r.elapsed = target;
        return true;
    }
    if (!r.started) Startup(r);
    // The flag is set before the call and Seek does not clear it, so OnStart runs once in the life
    // of a record, even if it is restarted.
    if (!r.startNotified) {
        r.startNotified = true;
        r.elapsed = r.delay;
        if (!Fire(r, &TweenRecord::onStart, pass)) return false;
    }
    const double local = std::max(0.0, target - r.delay);
    const double round = r.duration;
    for (int rounds = 0;;) {
        if (r.inLoop < 0.0) BeginRound(r);
        double u = round > 0.0 ? local - static_cast<double>(r.loop) * round : 0.0;
        // Snapping to the exact end lets the plain comparison below decide whether the round is
        // over; otherwise rounding could leave it a hair short.
        if (u >= round - kEpsilon) u = round;
        u = std::max(u, 0.0);
        if (!ApplyRound(r, u, pass)) return false;
        if (u < round) return true;
        // The round is over.
        if (!Fire(r, &TweenRecord::onStepComplete, pass)) return false;
        if (r.loops >= 0 && r.loop + 1 >= r.loops) {
            // Set before the callback, so that OnComplete sees the tween as complete and a call to
            // Complete from inside it returns at once.
            r.complete = true;
            return Fire(r, &TweenRecord::onComplete, pass);
        }
        ++r.loop;
        r.inLoop = -1.0;
        r.elapsed = r.delay + static_cast<double>(r.loop) * round;
        // One step plays no more than kMaxRoundsPerStep rounds. Time beyond that is dropped and
        // not caught up, because `elapsed` now stands at the start of the next round and the next
        // frame adds its delta to that.
        if (round <= 0.0 || local <= r.elapsed - r.delay + kEpsilon || ++rounds >= kMaxRoundsPerStep) return true;
    }
}

void TweenSystem::BeginRound(TweenRecord& r) {
    // Value tweens compute their value from the round and the time in it, so they have nothing to
    // rewind; in round 0 the items of a sequence are still at their starts.
    if (r.loop == 0 || r.kind != TweenKind::Sequence || Backward(r, r.loop)) return;
    SeekChildren(r, -1.0);  // everything back to its start, to run again; a backward round goes on from the end
}

bool TweenSystem::ApplyRound(TweenRecord& r, double u, Pass& pass) {
    // The position is stored before any callback runs, so a callback that asks for the elapsed
    // time gets the new one.
    r.inLoop = u;
    r.elapsed = r.delay + static_cast<double>(r.loop) * r.duration + u;
    switch (r.kind) {
        case TweenKind::Callback: return Fire(r, &TweenRecord::call, pass);
        case TweenKind::Value:
            // A part whose owner or target has gone is passed over and the rest of the sequence
            // plays on. Roots are tested before a pass begins.
            if (r.parent != kNone && !Usable(r)) return true;
            Show(r, r.loop, u);
            return Fire(r, &TweenRecord::onUpdate, pass);
        case TweenKind::Sequence: {
            const double local = SequenceLocal(r, r.loop, u);
            // Local time can also fall within a pass, in a backward round or under an ease that
            // swings back. The items are then only placed, and their callbacks do not run.
            if (r.seqLocal < 0.0 || local >= r.seqLocal) {
                if (!Forward(r, local, pass)) return false;
            } else {
                SeekChildren(r, local);
            }
            return Fire(r, &TweenRecord::onUpdate, pass);
        }
    }
    return true;
}

// With items from 0 to 1 and from 1 to 3, a step from 0.5 to 2 stops first at 1, where one item
// completes and the other starts, and then at 2. A fresh sequence comes in with a local time of
// -1, so starts at 0 still count as ahead.
bool TweenSystem::Forward(TweenRecord& seq, double local, Pass& pass) {
    // Stop at every start and end of an item on the way, so that what a long step passes happens in the order of
    // its times: an item that ends before another starts has completed when the other begins.
    double at = seq.seqLocal;
    for (;;) {
        double next = local;
        for (const auto& item : seq.items) {
            const double end = item.start + At(item.record).delay + Span(At(item.record));
            if (item.start > at + kEpsilon && item.start < next - kEpsilon) next = item.start;
            if (end > at + kEpsilon && end < next - kEpsilon) next = end;
        }
        if (!Sweep(seq, next, pass)) return false;
        if (next >= local) return true;
        at = next;
    }
}

// Brings every item that has begun by `local` to its own time. The items are sorted by start, so
// the walk can end at the first one still ahead.
bool TweenSystem::Sweep(TweenRecord& seq, double local, Pass& pass) {
    for (size_t i = 0; i < seq.items.size(); ++i) {
        const TweenRecord::Item item = seq.items[i];
        if (item.start > local + kEpsilon) break;
        TweenRecord& child = At(item.record);
        if (Advance(child, std::max(0.0, local - item.start), pass)) continue;
        // After a kill or a new epoch the record holds what the control has set, and writing here
        // would overwrite it. That leaves the pause.
        if (!pass.root->dead && pass.root->epoch == pass.epoch) {
            // Paused from a callback: keep how far this round got, so the next pass goes on from there.
            seq.seqLocal = item.start + child.elapsed;
            seq.inLoop = RoundTime(seq, seq.seqLocal);
            seq.elapsed = seq.delay + static_cast<double>(seq.loop) * seq.duration + seq.inLoop;
        }
        return false;
    }
    seq.seqLocal = local;
    return true;
}

// Places a record at `target` on its own timeline, forwards or backwards, and leaves a state from
// which Advance can go on. Before the first round it returns to its start; between two rounds it
// shows the end of the one just over but counts the next as current.
void TweenSystem::Seek(TweenRecord& r, double target) {
    if (target < 0.0 || target < r.delay - kEpsilon) {
        // Before it begins: back to its start, so that a later pass runs it again from there.
        if (r.started) {
            if (r.kind == TweenKind::Value && Usable(r)) Show(r, 0, 0.0);
            if (r.kind == TweenKind::Sequence) SeekChildren(r, -1.0);
        }
        r.entered = target >= 0.0;
        r.elapsed = std::max(0.0, target);
        // `started` is left as it is, so a restarted tween runs between the ends it first found
        // and does not read its target again.
        r.loop = 0;
        r.inLoop = -1.0;
        r.complete = false;
        if (r.kind == TweenKind::Sequence) r.seqLocal = -1.0;
        return;
    }
    target = std::min(target, r.delay + Span(r));
    if (!r.started) Startup(r);
    const double local = std::max(0.0, target - r.delay);
    const double round = r.duration;
    const std::int64_t last = r.loops < 0 ? std::numeric_limits<std::int64_t>::max() : r.loops - 1;
    std::int64_t k = 0;
    double u = 0.0;
    if (round <= 0.0) {
        k = r.loops < 0 ? 0 : last;
    } else {
        // With rounds of 2 seconds, local time 4 gives k = 2 and u = 0, which becomes round 1 at u
        // = 2. For two loops that is the last round, so the tween is complete; for three, `loop`
        // moves on to 2 below.
        k = static_cast<std::int64_t>(std::floor(local / round));
        u = local - static_cast<double>(k) * round;
        if (u <= kEpsilon && k > 0) {  // on a boundary: the round that has just ended
            --k;
            u = round;
        }
        if (k > last) {
            k = last;
            u = round;
        }
        if (u >= round - kEpsilon) u = round;
    }
    if (r.kind == TweenKind::Value && Usable(r)) Show(r, k, u);
    if (r.kind == TweenKind::Sequence) SeekChildren(r, SequenceLocal(r, k, u));
    r.entered = true;
    r.complete = r.loops >= 0 && k == last && u >= round;
    // The same state as Advance leaves after a round: the next one is current, and an `inLoop` of
    // -1 says that it has not begun.
    if (u >= round && !r.complete) {
        r.loop = k + 1;
        r.inLoop = -1.0;
    } else {
        r.loop = k;
        r.inLoop = u;
    }
    r.elapsed = r.delay + static_cast<double>(r.loop) * round + std::max(r.inLoop, 0.0);
}

// No item starts below 0, so a `local` of -1 sends them all back. It is stored as the sequence's
// local time too, and tells ApplyRound to go forward from before the first item.
void TweenSystem::SeekChildren(TweenRecord& seq, double local) {
    // Items that begin after `local` go back to their starts first, the latest first, so that where several write
    // one value the earliest start wins; then the others move to `local` in order of start, so the latest wins.
    for (size_t i = seq.items.size(); i-- > 0;) {
        const TweenRecord::Item item = seq.items[i];
        if (item.start > local + kEpsilon) Seek(At(item.record), local - item.start);
    }
    for (size_t i = 0; i < seq.items.size(); ++i) {
        const TweenRecord::Item item = seq.items[i];
        if (item.start <= local + kEpsilon) Seek(At(item.record), std::max(0.0, local - item.start));
    }
    seq.seqLocal = local;
}

// Turns time in a round into the time its items see. In a linear round of 4 seconds that runs
// backwards, u = 1 gives 3. The clamp cuts off an ease that overshoots, so items are never asked
// for a time outside the round.
double TweenSystem::SequenceLocal(const TweenRecord& seq, std::int64_t loop, double u) const {
    const double round = seq.duration;
    if (round <= 0.0) return 0.0;
    const bool back = Backward(seq, loop);
    if (seq.ease == Ease::Linear && !seq.useCurve) return back ? round - u : u;
    const double t = back ? 1.0 - u / round : u / round;
    return std::clamp(static_cast<double>(EaseAt(seq, static_cast<float>(t))) * round, 0.0, round);
}

// The way back from SequenceLocal, used when a pause stops a pass part way. An eased sequence is
// searched by halving, which takes the local time as rising with the round time. For a round of 10
// seconds, 40 halvings leave about 9e-12, well below kEpsilon.
double TweenSystem::RoundTime(const TweenRecord& seq, double local) const {
    const double round = seq.duration;
    if (round <= 0.0) return 0.0;
    if (seq.ease == Ease::Linear && !seq.useCurve) return std::clamp(local, 0.0, round);
    double lo = 0.0;
    double hi = round;
    for (int i = 0; i < kUnease; ++i) {
        const double mid = (lo + hi) / 2.0;
        (SequenceLocal(seq, seq.loop, mid) < local ? lo : hi) = mid;
    }
    return hi;
}

// Finds the ends when the tween first begins and not when it is made, so it sets out from where
// the target stands after the delay. After From the ends are already known, and sequences and
// callbacks have none.
void TweenSystem::Startup(TweenRecord& r) {
    r.started = true;
    if (r.kind != TweenKind::Value || r.fromApplied || !Usable(r)) return;
    if (r.channel == TweenChannel::Integer) {
        r.intStart = r.getInt();
        r.intEnd = r.relative ? r.intStart + r.intTo : r.intTo;
        return;
    }
    if (r.motion == TweenMotion::Arc) return;  // its ends are given
    r.start = Read(r);
    // Merge gives the components outside `axes` an end equal to their start. A relative 5 from a
    // start of 2 ends at 7; punches and shakes end where they began.
    r.end = r.motion == TweenMotion::To ? Merge(r.start, r.relative ? r.start + r.to : r.to, r.axes) : r.start;
}

// --- Values -----------------------------------------------------------------------------------------------------

float TweenSystem::EaseAt(const TweenRecord& r, float t) const {
    return r.useCurve ? r.easeCurve.Evaluate(t) : Eased(r.ease, t, r.overshoot);
}

glm::vec4 TweenSystem::ValueAt(const TweenRecord& r, std::int64_t loop, double u) const {
    // A tween without duration counts as being at its end, which also avoids dividing by zero.
    double t = r.duration > 0.0 ? std::clamp(u / r.duration, 0.0, 1.0) : 1.0;
    if (Backward(r, loop)) t = 1.0 - t;
    const bool atStart = t <= 0.0;
    const bool atEnd = t >= 1.0;
    // The ends skip the ease, so a custom curve that does not pass through 0 and 1 still starts
    // and finishes on the exact values.
    const float e = atStart ? 0.0f : atEnd ? 1.0f : EaseAt(r, static_cast<float>(t));
    switch (r.motion) {
        case TweenMotion::To: {
            glm::vec4 a = r.start;
            glm::vec4 b = r.end;
            // Each further round moves both ends on by the whole change: for 1 to 4, round 2 runs
            // from 7 to 10.
            if (r.loopType == LoopType::Incremental && loop > 0) {
                const glm::vec4 step = (b - a) * static_cast<float>(loop);
                a += step;
                b += step;
            }
            // The ends are written as given, never as a sum that rounding may miss.
            if (atEnd) return b;
            if (atStart) return a;
            return a + (b - a) * e;
        }
        case TweenMotion::Punch:
            if (atStart || atEnd) return r.start;
            return r.start + r.to * PunchWave(e, r.swings, r.elasticity);
        case TweenMotion::Shake:
            if (atStart || atEnd) return r.start;
            return r.start +
                   glm::vec4(ShakeOffset(e, glm::vec3(r.to), r.swings, r.randomness, r.fadeOut, r.seed), 0.0f);
        case TweenMotion::Arc: {
            glm::vec4 p = atEnd ? r.end : atStart ? r.start : r.start + (r.end - r.start) * e;
            // The profile is read at the eased progress and also at both ends, so whatever height
            // it has at 0 and 1 is added to the given points.
            p.y += r.arcHeight * r.path.Evaluate(e);
            return p;
        }
    }
    return r.start;
}

// Follows ValueAt in whole numbers and eases only the change, which is then rounded to the
// nearest: from 0 to 10 at an eased 0.25, 2.5 gives 3. The ends come back exact.
std::int64_t TweenSystem::IntAt(const TweenRecord& r, std::int64_t loop, double u) const {
    double t = r.duration > 0.0 ? std::clamp(u / r.duration, 0.0, 1.0) : 1.0;
    if (Backward(r, loop)) t = 1.0 - t;
    std::int64_t a = r.intStart;
    std::int64_t b = r.intEnd;
    if (r.loopType == LoopType::Incremental && loop > 0) {
        const std::int64_t step = (b - a) * loop;
        a += step;
        b += step;
    }
    if (t >= 1.0) return b;
    if (t <= 0.0) return a;
    return a + std::llround(static_cast<double>(b - a) * EaseAt(r, static_cast<float>(t)));
}

void TweenSystem::Show(TweenRecord& r, std::int64_t loop, double u) {
    // Whole numbers keep to their own path, because a float holds them exactly only up to 2^24.
    if (r.channel == TweenChannel::Integer) {
        r.setInt(IntAt(r, loop, u));
        return;
    }
    Write(r, ValueAt(r, loop, u));
}

glm::vec4 TweenSystem::Read(const TweenRecord& r) const {
    switch (r.channel) {
        case TweenChannel::Position: return glm::vec4(r.transform->Position(), 0.0f);
        case TweenChannel::LocalPosition: return glm::vec4(r.transform->LocalPosition(), 0.0f);
        case TweenChannel::AnchoredPosition: return glm::vec4(r.transform->AnchoredPosition(), 0.0f, 0.0f);
        case TweenChannel::LocalScale: return glm::vec4(r.transform->LocalScale(), 0.0f);
        case TweenChannel::LocalEuler: return glm::vec4(r.transform->LocalEuler(), 0.0f);
        case TweenChannel::SizeDelta: return glm::vec4(r.transform->SizeDelta(), 0.0f, 0.0f);
        case TweenChannel::Custom: return r.get();
        case TweenChannel::Integer: return glm::vec4(static_cast<float>(r.getInt()), 0.0f, 0.0f, 0.0f);
    }
    return glm::vec4(0.0f);
}

void TweenSystem::Write(TweenRecord& r, glm::vec4 v) {
    // The other components are read afresh at every write, so a second tween or other code can
    // move them meanwhile without being overwritten by old values.
    if (r.axes != TweenRecord::kAllAxes) v = Merge(Read(r), v, r.axes);
    switch (r.channel) {
        case TweenChannel::Position: r.transform->SetPosition(glm::vec3(v)); break;
        case TweenChannel::LocalPosition: r.transform->SetLocalPosition(glm::vec3(v)); break;
        case TweenChannel::AnchoredPosition: r.transform->SetAnchoredPosition(glm::vec2(v)); break;
        case TweenChannel::LocalScale: r.transform->SetLocalScale(glm::vec3(v)); break;
        case TweenChannel::LocalEuler: r.transform->SetLocalEuler(glm::vec3(v)); break;
        case TweenChannel::SizeDelta: r.transform->SetSizeDelta(glm::vec2(v)); break;
        case TweenChannel::Custom: r.set(v); break;
        case TweenChannel::Integer: r.setInt(static_cast<std::int64_t>(std::llround(v.x))); break;
    }
}

bool TweenSystem::Usable(const TweenRecord& r) {
    // A tween without a target depends on its owner alone.
    return r.owner.Alive() && (!r.hasTarget || r.target.Alive());
}

// --- Ends -------------------------------------------------------------------------------------------------------

void TweenSystem::MarkDead(TweenRecord& r) {
    // The new generation cuts off all handles at once, and the new epoch stops a pass in progress.
    // The record keeps its callbacks until it is freed, since one of them may be running now.
    // Items die with their sequence, without an OnKill of their own.
    r.dead = true;
    ++r.generation;
    ++r.epoch;
    for (const auto& item : r.items) MarkDead(At(item.record));
}

void TweenSystem::Kill(TweenRecord& r, bool fireOnKill) {
    if (r.dead) return;
    MarkDead(r);
    if (fireOnKill && Usable(r)) {
        // The record is marked first, so a handle used inside OnKill finds the tween gone. The
        // pass takes the epoch as it is after the mark.
        Pass pass{&r, r.epoch, true, false};
        Fire(r, &TweenRecord::onKill, pass);
    }
}

// --- What handles ask -------------------------------------------------------------------------------------------

void TweenSystem::SetEase(TweenId id, Ease ease, float overshoot) {
    if (TweenRecord* r = Find(id)) {
        r->ease = ease;
        r->overshoot = overshoot;
        // The last call wins: a named ease switches the curve off, and a curve takes precedence
        // over the named ease.
        r->useCurve = false;
    }
}

void TweenSystem::SetEase(TweenId id, AnimationCurve curve) {
    if (TweenRecord* r = Find(id)) {
        r->easeCurve = std::move(curve);
        r->useCurve = true;
    }
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
    TweenRecord* r = Find(id);
    if (!r) return;
    // Place has counted the delay into the length of the parent, which would not follow a later
    // change. The loops below are held to the same rule.
    if (r->entered || r->parent != kNone) {
        spdlog::error("a tween's delay is set before it plays or goes into a sequence");
        return;
    }
    r->delay = std::max(0.0, static_cast<double>(seconds));
}

void TweenSystem::SetLoops(TweenId id, int count, LoopType type) {
    TweenRecord* r = Find(id);
    if (!r) return;
    if (r->parent != kNone) {
        spdlog::error("a tween's loops are set before it goes into a sequence");
        return;
    }
    // Any count below 0 becomes -1 and 0 becomes 1, so there is always at least one round.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
}

void TweenSystem::SetRelative(TweenId id, bool relative) {
    if (TweenRecord* r = Find(id); r && !r->started) r->relative = relative;
}

// Does the work of Startup now: the given end becomes the start and is written at once, and the
// present value becomes the end. A target at 2 with a given end of 10 jumps to 10 and runs back to
// 2. SetRelative has to come before, as it is ignored once the ends are known.
void TweenSystem::From(TweenId id) {
    TweenRecord* r = Find(id);
    if (!r || r->kind != TweenKind::Value || r->motion != TweenMotion::To || r->started || !Usable(*r)) return;
    if (r->channel == TweenChannel::Integer) {
        const std::int64_t now = r->getInt();
        r->intStart = r->relative ? now + r->intTo : r->intTo;
        r->intEnd = now;
        r->setInt(r->intStart);
    } else {
        const glm::vec4 now = Read(*r);
        r->start = Merge(now, r->relative ? now + r->to : r->to, r->axes);
        r->end = now;
        Write(*r, r->start);
    }
    r->fromApplied = true;
    r->started = true;
}

void TweenSystem::SetUpdate(TweenId id, bool unscaled) {
    if (TweenRecord* r = Find(id)) r->unscaled = unscaled;
}

void TweenSystem::SetAutoKill(TweenId id, bool autoKill) {
    if (TweenRecord* r = Find(id)) r->autoKill = autoKill;
}

void TweenSystem::SetCallback(TweenId id, Slot slot, std::function<void()> fn) {
    TweenRecord* r = Find(id);
    if (!r) return;
    // Assigning to the function that is running would destroy it, and what it captured, in the
    // middle of its own call.
    if (r->firing & SlotBit(slot)) {
        spdlog::error("a tween's callbacks are not replaced while one of them runs");
        return;
    }
    r->*slot = std::move(fn);
}

void TweenSystem::Pause(TweenId id) {
    if (TweenRecord* r = FindRoot(id)) r->paused = true;
}

void TweenSystem::Play(TweenId id) {
    if (TweenRecord* r = FindRoot(id); r && !r->complete) r->paused = false;
}

void TweenSystem::Restart(TweenId id, bool includeDelay) {
    TweenRecord* r = FindRoot(id);
    if (!r) return;
    if (!Usable(*r)) {
        MarkDead(*r);
        return;
    }
    ++r->epoch;
    Seek(*r, -1.0);
    // Seek has put the position at the start of the delay; starting at the end of the delay skips
    // it.
    r->elapsed = includeDelay ? 0.0 : r->delay;
    r->paused = false;
}

void TweenSystem::Complete(TweenId id, bool withCallbacks) {
    TweenRecord* r = FindRoot(id);
    if (!r || r->complete) return;
    if (!Usable(*r)) {
        MarkDead(*r);
        return;
    }
    ++r->epoch;
    // The epoch is raised before the pass copies it, so an outer pass whose callback called
    // Complete stops while this one goes on.
    Pass pass{r, r->epoch, withCallbacks, false};
    // An endless tween completes at the end of the round it is in.
    const double end = r->loops < 0 ? r->delay + static_cast<double>(r->loop + 1) * r->duration : r->delay + Span(*r);
    if (withCallbacks) {
        if (!Advance(*r, end, pass)) return;  // a callback took the tween over
        // Advance can stop short of completion, for an endless tween or at the limit of rounds per
        // step. Seek covers the rest in silence, and only OnComplete still fires.
        if (!r->complete) {
            Seek(*r, end);
            r->complete = true;
            if (!Fire(*r, &TweenRecord::onComplete, pass)) return;
        }
    } else {
        Seek(*r, end);
        // Set by hand because Seek does not mark an endless tween complete.
        r->complete = true;
    }
    if (r->autoKill) Kill(*r, withCallbacks);
}

void TweenSystem::Kill(TweenId id, bool complete) {
    // Complete may already have killed the tween through `autoKill`. The id is then out of date
    // and the lookup below finds nothing, so OnKill does not run twice.
    if (complete) Complete(id, true);
    if (TweenRecord* r = FindRoot(id)) Kill(*r, true);
}

void TweenSystem::Goto(TweenId id, float seconds, bool andPlay) {
    TweenRecord* r = FindRoot(id);
    if (!r) return;
    if (!Usable(*r)) {
        MarkDead(*r);
        return;
    }
    ++r->epoch;
    // The time counts from the end of the delay. Seek works out `complete` anew, so a finished
    // tween that is moved back can play again.
    Seek(*r, r->delay + std::max(0.0, static_cast<double>(seconds)));
    r->paused = !andPlay;
}

bool TweenSystem::IsPlaying(TweenId id) const {
    const TweenRecord* r = Find(id);
    if (!r) return false;
    // A part of a sequence goes by the state of its root, and counts as playing even while its own
    // start is still ahead.
    const TweenRecord& root = At(r->root);
    return !root.paused && !root.complete && !r->complete;
}

bool TweenSystem::IsComplete(TweenId id) const {
    const TweenRecord* r = Find(id);
    return r && r->complete;
}

float TweenSystem::Elapsed(TweenId id, bool includeLoops) const {
    const TweenRecord* r = Find(id);
    if (!r) return 0.0f;
    // Between rounds `inLoop` is -1 and counts as 0. Half a second into the third round of 2
    // seconds gives 4.5 with loops and 0.5 without.
    const double inRound = std::max(r->inLoop, 0.0);
    return static_cast<float>(includeLoops ? static_cast<double>(r->loop) * r->duration + inRound : inRound);
}

float TweenSystem::Duration(TweenId id, bool includeLoops) const {
    const TweenRecord* r = Find(id);
    if (!r) return 0.0f;
    return static_cast<float>(includeLoops ? Span(*r) : r->duration);
}

int TweenSystem::CompletedLoops(TweenId id) const {
    const TweenRecord* r = Find(id);
    if (!r) return 0;
    // Advance leaves `loop` on the last round when it completes, so one is added: three loops end
    // at index 2 and answer 3.
    return static_cast<int>(r->complete ? r->loop + 1 : r->loop);
}

// --- What sequences ask -----------------------------------------------------------------------------------------

TweenRecord* TweenSystem::Buildable(TweenId seq) {
    TweenRecord* r = Find(seq);
    if (!r || r->kind != TweenKind::Sequence) return nullptr;
    // A parent worked out its own length from this sequence in Place, and items added later would
    // not reach it.
    if (r->entered || r->parent != kNone) {
        spdlog::error("a sequence takes no more items once it plays or goes into another");
        return nullptr;
    }
    return r;
}

void TweenSystem::Insert(TweenId seqId, double at, TweenId childId) {
    TweenRecord* seq = Buildable(seqId);
    TweenRecord* child = Find(childId);
    if (!seq || !child) return;
    // `seq->root` is the one record without a parent that holds the sequence, or the sequence
    // itself when it stands alone. Comparing with it is enough to keep the tree free of circles.
    if (child->parent != kNone || child->entered || child->index == seq->root) {
        spdlog::error("a sequence takes a tween only before the tween plays, and never one that holds the sequence");
        return;
    }
    if (child->loops < 0) child->loops = 1;  // inside a sequence every part has an end
    Place(*seq, at, child->index);
}

void TweenSystem::InsertCallback(TweenId seqId, double at, std::function<void()> fn) {
    TweenRecord* seq = Buildable(seqId);
    if (!seq) return;
    // A callback becomes a record of its own with no duration, so it is ordered, repeated with
    // each round and freed like any other item.
    const TweenId made = Create(seq->owner, TweenKind::Callback);  // the pool keeps `seq` where it is
    At(made.index).call = std::move(fn);
    Place(*seq, at, made.index);
}

void TweenSystem::AppendInterval(TweenId seqId, float seconds) {
    // The pause is only added length, with no item behind it: after a tween of 2 seconds and a
    // pause of 1, the next Append goes in at 3.
    if (TweenRecord* seq = Buildable(seqId)) seq->duration += std::max(0.0, static_cast<double>(seconds));
}

void TweenSystem::PrependInterval(TweenId seqId, float seconds) {
    TweenRecord* seq = Buildable(seqId);
    if (!seq) return;
    const double shift = std::max(0.0, static_cast<double>(seconds));
    // All items shift by the same amount, so their order holds and no sorting is needed.
    for (auto& item : seq->items) item.start += shift;
    seq->duration += shift;
    seq->lastStart += shift;
}

void TweenSystem::Place(TweenRecord& seq, double at, std::uint32_t childIndex) {
    TweenRecord& child = At(childIndex);
    if (at == kAppend) at = seq.duration;
    if (at == kJoin) at = seq.lastStart;
    at = std::max(0.0, at);
    child.parent = seq.index;
    SetRoot(child, seq.root);
    auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), at,
                                [](double t, const TweenRecord::Item& item) { return t < item.start; });
    seq.items.insert(pos, TweenRecord::Item{at, childIndex});
    // The child counts with its delay and all its rounds: placed at 1 with a delay of 0.5 and two
    // rounds of 2 seconds, it takes the sequence to at least 5.5.
    seq.duration = std::max(seq.duration, at + child.delay + Span(child));
    // Callbacks leave this alone, so a Join after AppendCallback still lines up with the last
    // tween.
    if (child.kind != TweenKind::Callback) seq.lastStart = at;
}

void TweenSystem::SetRoot(TweenRecord& r, std::uint32_t root) {
    // The whole subtree is renamed, because each record names its root directly and IsPlaying
    // relies on it.
    r.root = root;
    for (const auto& item : r.items) SetRoot(At(item.record), root);
}

}  // namespace engine

#pragma once
// Runs every tween of a run, once a frame after the routines. A tween belongs to its owner, a component (or the
// scene, for one that must outlive its starter): the owner's end kills it without a callback. It also watches
// its target: once the target is destroyed the tween ends quietly, without a callback; inside a sequence it only
// stops writing while the sequence goes on. Deactivating the target's object stops nothing. A tween starts in the
// frame after the one that made it, and runs on game time unless it is set to unscaled time.
//
// Records are pooled and reused; handles (`Tween`, `Sequence`) name one by slot and generation, so a handle
// kept after its tween has ended only answers that it is no longer active.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/life.h"
#include "engine/core/system.h"
#include "engine/tween/tween_record.h"

namespace engine {

struct TweenId {
    std::uint32_t index = TweenRecord::kNone;
    std::uint32_t generation = 0;
};

class TweenSystem : public System, public Lived {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    void Update() override;

    // Tweens and sequences alive on their own (not inside a sequence).
    size_t Count() const;

    // Rounds one tween may run through in a frame; time beyond them is dropped. A round of no length takes a
    // frame of its own.
    static constexpr int kMaxRoundsPerStep = 1000;

private:
    template <class>
    friend class TweenHandle;
    friend class Tweens;
    friend class Sequence;

    static constexpr std::uint32_t kChunkBits = 8;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    using Chunk = std::array<TweenRecord, kChunkSize>;

    // A run of a root's timeline; it stops when a callback pauses, moves or ends the root.
    struct Pass {
        TweenRecord* root;
        std::uint32_t epoch;
        bool fire;         // run callbacks
        bool stopOnPause;  // a pause from a callback ends the pass (not when completing)
    };

    // Pool.
    TweenRecord& At(std::uint32_t index) { return (*chunks_[index >> kChunkBits])[index & (kChunkSize - 1)]; }
    const TweenRecord& At(std::uint32_t index) const {
        return (*chunks_[index >> kChunkBits])[index & (kChunkSize - 1)];
    }
    TweenId Create(const LifeWatch& owner, TweenKind kind);
    TweenRecord* Find(TweenId id);
    const TweenRecord* Find(TweenId id) const;
    TweenRecord* FindRoot(TweenId id);  // null for a record inside a sequence: it is driven by the sequence
    void Free(std::uint32_t index);
    void Compact();

    // Timelines.
    static double Span(const TweenRecord& r);
    bool Advance(TweenRecord& r, double target, Pass& pass);
    bool ApplyRound(TweenRecord& r, double u, Pass& pass);
    bool Forward(TweenRecord& seq, double local, Pass& pass);
    bool Sweep(TweenRecord& seq, double local, Pass& pass);
    void Seek(TweenRecord& r, double target);
    void SeekChildren(TweenRecord& seq, double local);
    void BeginRound(TweenRecord& r);
    void Startup(TweenRecord& r);
    double SequenceLocal(const TweenRecord& seq, std::int64_t loop, double u) const;
    double RoundTime(const TweenRecord& seq, double local) const;
    bool Halted(const Pass& pass) const;
    using Slot = std::function<void()> TweenRecord::*;
    static std::uint8_t SlotBit(Slot slot);
    bool Fire(TweenRecord& r, Slot slot, Pass& pass);

    // Values.
    float EaseAt(const TweenRecord& r, float t) const;
    glm::vec4 ValueAt(const TweenRecord& r, std::int64_t loop, double u) const;
    std::int64_t IntAt(const TweenRecord& r, std::int64_t loop, double u) const;
    void Show(TweenRecord& r, std::int64_t loop, double u);
    glm::vec4 Read(const TweenRecord& r) const;
    void Write(TweenRecord& r, glm::vec4 v);
    static bool Usable(const TweenRecord& r);

    // Ends.
    void MarkDead(TweenRecord& r);
    void Kill(TweenRecord& r, bool fireOnKill);

    // What handles ask.
    void SetEase(TweenId id, Ease ease, float overshoot);
    void SetEase(TweenId id, AnimationCurve curve);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int count, LoopType type);
    void SetRelative(TweenId id, bool relative);
    void From(TweenId id);
    void SetUpdate(TweenId id, bool unscaled);
    void SetAutoKill(TweenId id, bool autoKill);
    void SetCallback(TweenId id, Slot slot, std::function<void()> fn);
    void Pause(TweenId id);
    void Play(TweenId id);
    void Restart(TweenId id, bool includeDelay);
    void Complete(TweenId id, bool withCallbacks);
    void Kill(TweenId id, bool complete);
    void Goto(TweenId id, float seconds, bool andPlay);
    bool IsActive(TweenId id) const { return Find(id) != nullptr; }
    bool IsPlaying(TweenId id) const;
    bool IsComplete(TweenId id) const;
    float Elapsed(TweenId id, bool includeLoops) const;
    float Duration(TweenId id, bool includeLoops) const;
    int CompletedLoops(TweenId id) const;

    // What sequences ask. `at` below 0 means at the end (kAppend) or with the last tween added (kJoin).
    static constexpr double kAppend = -1.0;
    static constexpr double kJoin = -2.0;
    void Insert(TweenId seq, double at, TweenId child);
    void InsertCallback(TweenId seq, double at, std::function<void()> fn);
    void AppendInterval(TweenId seq, float seconds);
    void PrependInterval(TweenId seq, float seconds);
    TweenRecord* Buildable(TweenId seq);
    void Place(TweenRecord& seq, double at, std::uint32_t childIndex);
    void SetRoot(TweenRecord& r, std::uint32_t root);

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> roots_;  // in order of making; records taken into a sequence drop out
};

}  // namespace engine

#pragma once
// The state of one tween, sequence or sequence callback as the tween system keeps it in its pool. Only the system
// reads and writes it; handles name a record by its slot and the slot's generation.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/life.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class Transform;

enum class TweenKind : std::uint8_t { Value, Sequence, Callback };
// Where a value tween writes.
enum class TweenChannel : std::uint8_t {
    Position,
    LocalPosition,
    AnchoredPosition,
    LocalScale,
    LocalEuler,
    SizeDelta,
    Custom,   // a getter and a setter of four floats
    Integer,  // a getter and a setter of a whole number
};
// How a value tween moves between its ends.
enum class TweenMotion : std::uint8_t { To, Punch, Shake, Arc };

struct TweenRecord {
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr std::uint8_t kAllAxes = 0b1111;

    struct Item {
        double start = 0.0;
        std::uint32_t record = kNone;
    };

    // The slot.
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;  // survives reuse of the slot, so old handles never reach a new record
    bool inUse = false;
    std::uint8_t firing = 0;  // bits of the callbacks now running, which cannot be replaced meanwhile

    // The tree: a record inside a sequence is driven by it and not on its own.
    std::uint32_t parent = kNone;
    std::uint32_t root = kNone;

    // What it is and where it writes.
    TweenKind kind = TweenKind::Value;
    TweenChannel channel = TweenChannel::Custom;
    TweenMotion motion = TweenMotion::To;
    std::uint8_t axes = kAllAxes;  // the components written; the others are left as they stand

    // Settings.
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;
    bool useCurve = false;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // below 0: forever
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    double delay = 0.0;
    double duration = 0.0;   // one round; for a sequence the extent of its items
    double lastStart = 0.0;  // sequences: where the last tween went in, for Join

    // Progress.
    bool dead = false;
    bool paused = false;
    bool complete = false;
    bool entered = false;        // it has been moved onto its timeline since it last stood before it
    bool started = false;        // its ends are known
    bool startNotified = false;  // OnStart has run
    std::int64_t bornFrame = -1;
    std::uint32_t epoch = 0;  // roots: changed by every control that moves, ends or restarts it
    double elapsed = 0.0;     // position on its own timeline, delay included
    std::int64_t loop = 0;    // the current round
    double inLoop = -1.0;     // time into the current round; below 0 while the round has not begun
    double seqLocal = -1.0;   // sequences: the local time last applied; below 0 before the first item

    // Values.
    glm::vec4 to{0.0f};     // as given: the end, the punch, the shake strength
    glm::vec4 start{0.0f};  // resolved when it starts
    glm::vec4 end{0.0f};
    std::int64_t intTo = 0;
    std::int64_t intStart = 0;
    std::int64_t intEnd = 0;
    int swings = 1;  // punch half-swings, shake segments
    float elasticity = 1.0f;
    float randomness = 0.0f;
    bool fadeOut = false;
    std::uint64_t seed = 0;
    float arcHeight = 0.0f;
    bool fromApplied = false;

    // Where it writes, and what must live for it to go on.
    Transform* transform = nullptr;
    LifeWatch owner;
    LifeWatch target;
    bool hasTarget = false;
    std::function<glm::vec4()> get;
    std::function<void(glm::vec4)> set;
    std::function<std::int64_t()> getInt;
    std::function<void(std::int64_t)> setInt;

    // Callbacks; `call` is the body of a sequence callback.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> call;

    AnimationCurve easeCurve;
    AnimationCurve path;      // arc flights: the height profile
    std::vector<Item> items;  // sequences, in order of start; ties keep the order they were added in
};

}  // namespace engine

/*
 * Turns requests to move, scale, rotate, punch, shake or otherwise animate a value into tween
 * records in the world's TweenSystem, and hands back a handle for each. Every tween goes through
 * Make, which claims a record for the owner and fills the common fields; Place adds the Transform
 * to write to, and the richer builders then set their own fields on the returned record. Sequences
 * skip Make and get a record without a value. If the owner has ended, nothing is created and the
 * caller receives a default-built handle.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/oscillation.h"

namespace engine {

// The owner is held both as a raw pointer and as a life watch, because the pointer alone cannot
// tell whether the component still exists.
Tweens::Tweens(Component& owner) : owner_(&owner), ownerLife_(owner) {}

// Must test the watch before following owner_, which dangles once the component is gone. The
// system is looked up on each call and not cached.
TweenSystem* Tweens::System() const {
    return ownerLife_.Alive() ? &owner_->world().GetSystem<TweenSystem>() : nullptr;
}

// Returns null when the owner has ended and leaves made untouched, so builders must check the
// result before setting more fields. The pointer is meant for finishing the setup at once: records
// are pooled, so one kept for later could come to describe another tween. Code that outlives the
// call should hold the handle.
TweenRecord* Tweens::Make(Tween& made, TweenChannel channel, glm::vec4 to, std::uint8_t axes, float seconds) {
    TweenSystem* system = System();
    if (!system) return nullptr;
    const TweenId id = system->Create(ownerLife_, TweenKind::Value);
    made = Tween(system, id);
    TweenRecord& r = system->At(id.index);
    // This reference survives growth of the pool: the chunks sit behind unique_ptr, so enlarging
    // the vector moves pointers and not records.
    r.channel = channel;
    r.to = to;
    r.axes = axes;
    // Negative lengths become 0, so -0.5 gives an instant tween. The order of the arguments
    // matters for NaN: std::max returns its first argument when the comparison is false, so NaN
    // also ends up as 0.
    r.duration = std::max(0.0, static_cast<double>(seconds));
    return &r;
}

TweenRecord* Tweens::Place(Tween& made, Transform& target, TweenChannel channel, glm::vec4 to, std::uint8_t axes,
                           float seconds) {
    TweenRecord* r = Make(made, channel, to, axes, seconds);
    if (!r) return nullptr;
    // These three fields belong together: the raw pointer reaches the Transform, the watch tells
    // when it is destroyed, and the flag says that there is a target to watch. Setting the pointer
    // without the watch would lose the quiet end on destruction.
    r->transform = &target;
    r->target = LifeWatch(target);
    r->hasTarget = true;
    return r;
}

Tween Tweens::Place(Transform& target, TweenChannel channel, glm::vec4 to, std::uint8_t axes, float seconds) {
    Tween made;
    Place(made, target, channel, to, axes, seconds);
    return made;
}

Tween Tweens::Move(Transform& target, glm::vec3 to, float seconds) {
    return Place(target, TweenChannel::Position, glm::vec4(to, 0.0f), kAll, seconds);
}
Tween Tweens::MoveX(Transform& target, float x, float seconds) {
    return Place(target, TweenChannel::Position, Widen(x), kX, seconds);
}
// Only the component named by the mask is a goal. With y = 5 the vector is (0, 5, 0, 0) and kY
// marks the 5; passing kAll instead would make the zeros goals too.
Tween Tweens::MoveY(Transform& target, float y, float seconds) {
    return Place(target, TweenChannel::Position, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, seconds);
}
Tween Tweens::MoveLocal(Transform& target, glm::vec3 to, float seconds) {
    return Place(target, TweenChannel::LocalPosition, glm::vec4(to, 0.0f), kAll, seconds);
}
Tween Tweens::MoveLocalX(Transform& target, float x, float seconds) {
    return Place(target, TweenChannel::LocalPosition, Widen(x), kX, seconds);
}
Tween Tweens::MoveLocalY(Transform& target, float y, float seconds) {
    return Place(target, TweenChannel::LocalPosition, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, seconds);
}
Tween Tweens::MoveAnchored(Transform& target, glm::vec2 to, float seconds) {
    return Place(target, TweenChannel::AnchoredPosition, Widen(to), kAll, seconds);
}
Tween Tweens::MoveAnchoredX(Transform& target, float x, float seconds) {
    return Place(target, TweenChannel::AnchoredPosition, Widen(x), kX, seconds);
}
Tween Tweens::MoveAnchoredY(Transform& target, float y, float seconds) {
    return Place(target, TweenChannel::AnchoredPosition, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, seconds);
}

Tween Tweens::Scale(Transform& target, glm::vec3 to, float seconds) {
    return Place(target, TweenChannel::LocalScale, glm::vec4(to, 0.0f), kAll, seconds);
}
Tween Tweens::Scale(Transform& target, float uniform, float seconds) {
    return Scale(target, glm::vec3(uniform), seconds);
}
Tween Tweens::ScaleX(Transform& target, float x, float seconds) {
    return Place(target, TweenChannel::LocalScale, Widen(x), kX, seconds);
}
Tween Tweens::ScaleY(Transform& target, float y, float seconds) {
    return Place(target, TweenChannel::LocalScale, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, seconds);
}
Tween Tweens::Rotate(Transform& target, glm::vec3 euler, float seconds) {
    return Place(target, TweenChannel::LocalEuler, glm::vec4(euler, 0.0f), kAll, seconds);
}
// The mask 0b0100 has only bit 2 set, matching component 2 of the vector, where degrees is stored.
Tween Tweens::RotateZ(Transform& target, float degrees, float seconds) {
    return Place(target, TweenChannel::LocalEuler, glm::vec4(0.0f, 0.0f, degrees, 0.0f), 0b0100, seconds);
}
Tween Tweens::Size(Transform& target, glm::vec2 sizeDelta, float seconds) {
    return Place(target, TweenChannel::SizeDelta, Widen(sizeDelta), kAll, seconds);
}

// Both ends are given by the caller, so start and end are stored here at creation, whatever the
// target's position is at that moment.
Tween Tweens::Arc(Transform& target, glm::vec3 from, glm::vec3 to, const AnimationCurve& profile, float height,
                  float seconds) {
    Tween made;
    if (TweenRecord* r = Place(made, target, TweenChannel::Position, glm::vec4(to, 0.0f), kAll, seconds)) {
        r->motion = TweenMotion::Arc;
        r->start = glm::vec4(from, 0.0f);
        r->end = glm::vec4(to, 0.0f);
        r->path = profile;
        r->arcHeight = height;
    }
    return made;
}

// The to field carries the punch vector here, not a destination; the motion kind tells the two
// apart.
Tween Tweens::Punch(Transform& target, TweenChannel channel, glm::vec3 punch, float seconds, int vibrato,
                    float elasticity) {
    Tween made;
    if (TweenRecord* r = Place(made, target, channel, glm::vec4(punch, 0.0f), kAll, seconds)) {
        r->motion = TweenMotion::Punch;
        r->swings = PunchHalfSwings(vibrato, seconds);
        // Values outside 0 to 1 are pulled to the nearest bound, so 1.5 is stored as 1.
        r->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    }
    return made;
}

Tween Tweens::PunchPosition(Transform& target, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, TweenChannel::LocalPosition, punch, seconds, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& target, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, TweenChannel::LocalScale, punch, seconds, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform& target, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, TweenChannel::LocalEuler, punch, seconds, vibrato, elasticity);
}

// As with a punch, to holds an amount, here the strength for each axis. The seed is kept in the
// record, while randomness is stored as given, without a clamp.
Tween Tweens::Shake(Transform& target, TweenChannel channel, float seconds, glm::vec3 strength, int vibrato,
                    float randomness, bool fadeOut, std::uint64_t seed) {
    Tween made;
    if (TweenRecord* r = Place(made, target, channel, glm::vec4(strength, 0.0f), kAll, seconds)) {
        r->motion = TweenMotion::Shake;
        r->swings = ShakeSegments(vibrato, seconds);
        r->randomness = randomness;
        r->fadeOut = fadeOut;
        r->seed = seed;
    }
    return made;
}

Tween Tweens::ShakePosition(Transform& target, float seconds, glm::vec3 strength, int vibrato, float randomness,
                            bool fadeOut, std::uint64_t seed) {
    return Shake(target, TweenChannel::LocalPosition, seconds, strength, vibrato, randomness, fadeOut, seed);
}
Tween Tweens::ShakeScale(Transform& target, float seconds, glm::vec3 strength, int vibrato, float randomness,
                         bool fadeOut, std::uint64_t seed) {
    return Shake(target, TweenChannel::LocalScale, seconds, strength, vibrato, randomness, fadeOut, seed);
}
Tween Tweens::ShakeRotation(Transform& target, float seconds, glm::vec3 strength, int vibrato, float randomness,
                            bool fadeOut, std::uint64_t seed) {
    return Shake(target, TweenChannel::LocalEuler, seconds, strength, vibrato, randomness, fadeOut, seed);
}

// Alpha has no channel of its own, so a fade is an ordinary float tween through the caller's
// functions, and its target can be anything with a watched life.
Tween Tweens::Fade(const Lived& target, std::function<float()> alpha, std::function<void(float)> setAlpha, float to,
                   float seconds) {
    return Value<float>(target, std::move(alpha), std::move(setAlpha), to, seconds);
}

// Neither function is called here, so the getter's value at creation plays no part. The target is
// watched because both functions may well refer to it.
Tween Tweens::MakeCustom(const Lived& target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                         glm::vec4 to, std::uint8_t axes, float seconds) {
    Tween made;
    if (TweenRecord* r = Make(made, TweenChannel::Custom, to, axes, seconds)) {
        r->get = std::move(get);
        r->set = std::move(set);
        r->target = LifeWatch(target);
        r->hasTarget = true;
    }
    return made;
}

Tween Tweens::MakeInteger(const Lived& target, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set,
                          std::int64_t to, float seconds) {
    Tween made;
    // The goal travels in intTo and the vector stays zero, since a float cannot hold every 64-bit
    // integer: 16777217 would turn into 16777216.
    if (TweenRecord* r = Make(made, TweenChannel::Integer, glm::vec4(0.0f), kAll, seconds)) {
        r->getInt = std::move(get);
        r->setInt = std::move(set);
        r->intTo = to;
        r->target = LifeWatch(target);
        r->hasTarget = true;
    }
    return made;
}

Sequence Tweens::MakeSequence() {
    TweenSystem* system = System();
    // A sequence gets no channel, duration or target here, only the owner's watch, so its life is
    // tied to the owner.
    return system ? Sequence(system, system->Create(ownerLife_, TweenKind::Sequence)) : Sequence();
}

}  // namespace engine

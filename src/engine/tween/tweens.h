#pragma once
// The tween makers of one owner: `Tweens(*this).MoveLocal(transform(), to, 0.4f)`. Every tween made here belongs
// to the owner and ends with it; a tween that must outlive its starter is made with `Tweens(world().Scene())`.
// Once the owner has been destroyed the makers give empty handles.
// Each watches its target and ends quietly once the target is destroyed. Durations are seconds; angles degrees.
//
// Colours, alphas and fills of other components are reached through what they offer: any component with
// `Color()` / `SetColor(glm::vec4)`, with `Alpha()` / `SetAlpha(float)`, or with `FillAmount()` /
// `SetFillAmount(float)`, or through a getter and a setter.
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/core/life.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Component;
class Transform;

template <class T>
concept ColorTarget = std::derived_from<T, Lived> && requires(T& t, glm::vec4 c) {
    { t.Color() } -> std::convertible_to<glm::vec4>;
    t.SetColor(c);
};
template <class T>
concept AlphaTarget = std::derived_from<T, Lived> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept FillTarget = std::derived_from<T, Lived> && requires(T& t, float f) {
    { t.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::integral<T>;

class Tweens {
public:
    explicit Tweens(Component& owner);

    // Positions: in the world, local to the parent, or anchored in the parent's rectangle; per axis where named.
    Tween Move(Transform& target, glm::vec3 to, float seconds);
    Tween MoveX(Transform& target, float x, float seconds);
    Tween MoveY(Transform& target, float y, float seconds);
    Tween MoveLocal(Transform& target, glm::vec3 to, float seconds);
    Tween MoveLocalX(Transform& target, float x, float seconds);
    Tween MoveLocalY(Transform& target, float y, float seconds);
    Tween MoveAnchored(Transform& target, glm::vec2 to, float seconds);
    Tween MoveAnchoredX(Transform& target, float x, float seconds);
    Tween MoveAnchoredY(Transform& target, float y, float seconds);

    // Local scale, local rotation and the rectangle's size delta.
    Tween Scale(Transform& target, glm::vec3 to, float seconds);
    Tween Scale(Transform& target, float uniform, float seconds);  // the same on all three axes
    Tween ScaleX(Transform& target, float x, float seconds);
    Tween ScaleY(Transform& target, float y, float seconds);
    Tween Rotate(Transform& target, glm::vec3 euler, float seconds);
    Tween RotateZ(Transform& target, float degrees, float seconds);
    Tween Size(Transform& target, glm::vec2 sizeDelta, float seconds);

    // A flight in the world from one point to another, lifted by `height` times the profile at each moment of
    // the flight (profile time 0 to 1). With the profile ending at 0 it lands exactly on `to`.
    Tween Arc(Transform& target, glm::vec3 from, glm::vec3 to, const AnimationCurve& profile, float height,
              float seconds);

    // Punches swing the value by `punch` and back to rest (see PunchWave); shakes jump it around by up to
    // `strength` (see ShakeOffset), their points drawn from `seed`, which the caller takes from the run's
    // generator. Both end exactly at the value they started from. Position is local.
    Tween PunchPosition(Transform& target, glm::vec3 punch, float seconds, int vibrato, float elasticity);
    Tween PunchScale(Transform& target, glm::vec3 punch, float seconds, int vibrato, float elasticity);
    Tween PunchRotation(Transform& target, glm::vec3 punch, float seconds, int vibrato, float elasticity);
    Tween ShakePosition(Transform& target, float seconds, glm::vec3 strength, int vibrato, float randomness,
                        bool fadeOut, std::uint64_t seed);
    Tween ShakeScale(Transform& target, float seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
                     std::uint64_t seed);
    Tween ShakeRotation(Transform& target, float seconds, glm::vec3 strength, int vibrato, float randomness,
                        bool fadeOut, std::uint64_t seed);

    // Colours and fills.
    template <class T>
    requires ColorTarget<T> || AlphaTarget<T> Tween Fade(T& target, float alpha, float seconds) {
        if constexpr (ColorTarget<T>) {
            return MakeCustom(
                target, [&target] { return glm::vec4(target.Color()); }, [&target](glm::vec4 c) { target.SetColor(c); },
                glm::vec4(0.0f, 0.0f, 0.0f, alpha), kW, seconds);
        } else {
            return Value<float>(
                target, [&target] { return static_cast<float>(target.Alpha()); },
                [&target](float a) { target.SetAlpha(a); }, alpha, seconds);
        }
    }
    Tween Fade(const Lived& target, std::function<float()> alpha, std::function<void(float)> setAlpha, float to,
               float seconds);
    template <ColorTarget T>
    Tween Color(T& target, glm::vec4 to, float seconds) {
        return MakeCustom(
            target, [&target] { return glm::vec4(target.Color()); }, [&target](glm::vec4 c) { target.SetColor(c); }, to,
            kAll, seconds);
    }
    template <FillTarget T>
    Tween Fill(T& target, float to, float seconds) {
        return Value<float>(
            target, [&target] { return static_cast<float>(target.FillAmount()); },
            [&target](float f) { target.SetFillAmount(f); }, to, seconds);
    }

    // Any value, through a getter and a setter; the tween ends quietly once `target` is destroyed.
    template <TweenValue T>
    Tween Value(const Lived& target, std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
        if constexpr (std::integral<T>) {
            return MakeInteger(
                target, [get = std::move(get)] { return static_cast<std::int64_t>(get()); },
                [set = std::move(set)](std::int64_t v) { set(static_cast<T>(v)); }, static_cast<std::int64_t>(to),
                seconds);
        } else {
            return MakeCustom(
                target, [get = std::move(get)] { return Widen(get()); },
                [set = std::move(set)](glm::vec4 v) { set(Narrow<T>(v)); }, Widen(to), kAll, seconds);
        }
    }

    Sequence MakeSequence();

private:
    static constexpr std::uint8_t kX = 0b0001;
    static constexpr std::uint8_t kY = 0b0010;
    static constexpr std::uint8_t kW = 0b1000;
    static constexpr std::uint8_t kAll = 0b1111;

    static glm::vec4 Widen(float v) { return glm::vec4(v, 0.0f, 0.0f, 0.0f); }
    static glm::vec4 Widen(glm::vec2 v) { return glm::vec4(v, 0.0f, 0.0f); }
    static glm::vec4 Widen(glm::vec3 v) { return glm::vec4(v, 0.0f); }
    static glm::vec4 Widen(glm::vec4 v) { return v; }
    template <class T>
    static T Narrow(glm::vec4 v) {
        if constexpr (std::same_as<T, float>)
            return v.x;
        else
            return T(v);
    }

    TweenSystem* System() const;
    TweenRecord* Make(Tween& made, TweenChannel channel, glm::vec4 to, std::uint8_t axes, float seconds);
    TweenRecord* Place(Tween& made, Transform& target, TweenChannel channel, glm::vec4 to, std::uint8_t axes,
                       float seconds);
    Tween Place(Transform& target, TweenChannel channel, glm::vec4 to, std::uint8_t axes, float seconds);
    Tween Punch(Transform& target, TweenChannel channel, glm::vec3 punch, float seconds, int vibrato, float elasticity);
    Tween Shake(Transform& target, TweenChannel channel, float seconds, glm::vec3 strength, int vibrato,
                float randomness, bool fadeOut, std::uint64_t seed);
    Tween MakeCustom(const Lived& target, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                     glm::vec4 to, std::uint8_t axes, float seconds);
    Tween MakeInteger(const Lived& target, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set,
                      std::int64_t to, float seconds);

    Component* owner_;
    LifeWatch ownerLife_;
};

}  // namespace engine

/*
 * Moves an item along an arc to its cell and plays its landing. Both FlyToCell overloads place the
 * item at the start and run the same routine, Fly, on the item itself; they differ in where the
 * arc's profile comes from. Fly ends with Land and a small punch.
 */
#include "board/item_flight.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

constexpr glm::vec3 kLandingPunch{0.0f, 0.1f, 0.0f};
constexpr float kLandingPunchSeconds = 0.2f;
constexpr int kLandingPunchVibrato = 2;
constexpr float kLandingPunchElasticity = 0.3f;

void Land(BaseMergeItem& item, Landing landing) {
    switch (landing) {
        case Landing::None: break;
        case Landing::Fall:
            if (item.fallAnimator) item.fallAnimator->SetTrigger("itemFall");
            break;
        case Landing::FallXp:
            if (item.fallAnimator) item.fallAnimator->SetTrigger("itemFallXp");
            if (engine::ParticleSystem* glitter = item.GlitterOnSpawn()) glitter->Play();
            break;
        case Landing::SpawnerBottom:
            if (item.spawnerSpawnedAnimator)
                item.spawnerSpawnedAnimator->SetBool("spawnerBottom", true);
            else if (item.fallAnimator)
                item.fallAnimator->SetTrigger("itemFall");
            break;
    }
}

// The curve is taken by value: the routine outlives the call that starts it, and a reference into
// the giver could dangle once the giver is gone.
engine::Routine Fly(BaseMergeItem& item, glm::vec3 start, glm::vec3 end, engine::AnimationCurve curve, float height,
                    float duration, Landing landing) {
    if (item.trailParticles) item.trailParticles->Play();
    engine::Transform& transform = item.transform();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += static_cast<float>(item.world().time().deltaTime);
        // The last step usually overshoots: with a duration of 0.5 and 0.52 elapsed, t is 1.04.
        // The clamp below then puts the item exactly on the end point instead of past it. A
        // duration of 0 skips the loop, so nothing is divided by zero.
        const float t = elapsed / duration;
        glm::vec3 position = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
        position.y += height * std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        position.z = 0.0f;
        transform.SetPosition(position);
        co_await engine::NextFrame();
    }
    Land(item, landing);
    // Started after the loop, so that the punch and the flight do not both set the position.
    engine::Tweens(item)
        .PunchPosition(transform, kLandingPunch, kLandingPunchSeconds, kLandingPunchVibrato, kLandingPunchElasticity)
        .OnComplete([&transform, end] { transform.SetLocalPosition(end); });
}

}  // namespace

void FlyToCell(BaseMergeItem& item, glm::vec3 start, glm::vec3 end, const BaseMergeItem& shape, Landing landing) {
    // Set before the routine starts, as its first step already moves the item on by one frame's
    // time.
    item.transform().SetPosition(start);
    item.StartRoutine(
        Fly(item, start, end, shape.spawnAnimCurve, shape.spawnAnimCurveHeight, shape.spawnAnimCurveDuration, landing),
        "FlyIn");
}

void FlyToCell(BaseMergeItem& item, glm::vec3 start, glm::vec3 end, const engine::AnimationCurve& profile, float height,
               float duration, Landing landing) {
    item.transform().SetPosition(start);
    item.StartRoutine(Fly(item, start, end, profile, height, duration, landing), "FlyIn");
}

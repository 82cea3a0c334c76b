#include "board/item_flight.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

constexpr glm::vec3 kLandingPunch{0.0f, 0.1f, 0.0f};
constexpr float kLandingSeconds = 0.2f;
constexpr int kLandingVibrato = 2;
constexpr float kLandingElasticity = 0.3f;

engine::Routine Fly(BaseMergeItem& item, ItemFlightPath path, std::function<void(BaseMergeItem&)> onLanding) {
    if (engine::ParticleSystem* trail = item.trailParticles.Get()) trail->Play();
    engine::Transform& moved = item.transform();
    for (float elapsed = 0.0f; elapsed < path.duration;) {
        elapsed += static_cast<float>(item.world().time().deltaTime);
        const float t = elapsed / path.duration;
        glm::vec3 p = path.start + (path.end - path.start) * std::clamp(t, 0.0f, 1.0f);
        p.y += path.height * std::clamp(path.profile.Evaluate(t), 0.0f, 1.0f);
        p.z = 0.0f;
        moved.SetPosition(p);
        co_await engine::NextFrame();
    }
    if (onLanding) onLanding(item);
    const glm::vec3 end = path.end;
    engine::Tweens(item)
        .PunchPosition(moved, kLandingPunch, kLandingSeconds, kLandingVibrato, kLandingElasticity)
        .OnComplete([&moved, end] { moved.SetLocalPosition(end); });
}

}  // namespace

void StartItemFlight(BaseMergeItem& item, ItemFlightPath path, std::function<void(BaseMergeItem&)> onLanding) {
    item.StartRoutine(Fly(item, std::move(path), std::move(onLanding)), "FlyIn");
}

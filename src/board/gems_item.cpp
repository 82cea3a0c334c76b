/*
 * Pays out a gems item on a double tap and adds the gem's own steps to the shine cycle it is
 * handed. The payout credits the wallet first and then raises the animation event with the same
 * amount.
 */
#include "board/gems_item.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/tween/tweens.h"
#include "player/user_monitor.h"

namespace {

constexpr float kFlareAt = 1.0f;
constexpr float kFlareTurn = -140.0f;  // degrees
constexpr float kFlareTurnSeconds = 1.5f;
constexpr float kFlareInSeconds = 0.3f;
constexpr float kGlowAlpha = 0.7f;
constexpr float kGlowInSeconds = 0.7f;
constexpr float kFlareOutAt = 2.0f;
constexpr float kFlareOutSeconds = 0.4f;
constexpr float kGlowOutAt = 2.2f;
constexpr float kGlowOutSeconds = 0.7f;
constexpr float kGlareEnd = 1.0f;  // local x where the glare leaves the picture
constexpr float kGlareSeconds = 0.7f;

}  // namespace

void BaseGemsItem::DoubleTap() {
    // Amount, level and place are taken before the base double tap, which may change the item.
    const std::int32_t amount = Amount();
    const std::int32_t level = itemData->orderInChain;
    const glm::vec3 at = ScreenPosition();
    ConsumableItem::DoubleTap();
    UserMonitor::Instance()->AddGems(amount, true);
    EventDataGemsAnim anim;
    anim.screenPosition = at;
    anim.gemsLevel = level;
    anim.gems = amount;
    EventMonitor::Instance()->TriggerEvent(events::GemsAnim, anim);
}

void BaseGemsItem::AddShineSteps(engine::Sequence& cycle, engine::Transform& glare, engine::SpriteRenderer& flare,
                                 engine::SpriteRenderer& fade) {
    engine::Tweens tweens(*this);
    // Each step has its own start time, so the steps overlap: the flare is full at 1.3 s, glow and
    // glare are done at 1.7 s, the flare is gone at 2.4 s and the glow at 2.9 s. The turn runs
    // until 2.5 s, so the flare never stands still while visible.
    cycle
        .Insert(kFlareAt, tweens.Rotate(flare.transform(), glm::vec3(0.0f, 0.0f, kFlareTurn), kFlareTurnSeconds)
                              .SetEase(engine::Ease::Linear))
        .Insert(kFlareAt, tweens.Fade(flare, 1.0f, kFlareInSeconds).SetEase(engine::Ease::Linear))
        .Insert(kFlareAt, tweens.Fade(fade, kGlowAlpha, kGlowInSeconds).SetEase(engine::Ease::Linear))
        .Insert(kFlareAt, tweens.MoveLocalX(glare, kGlareEnd, kGlareSeconds).SetEase(engine::Ease::Linear))
        .Insert(kFlareOutAt, tweens.Fade(flare, 0.0f, kFlareOutSeconds).SetEase(engine::Ease::Linear))
        .Insert(kGlowOutAt, tweens.Fade(fade, 0.0f, kGlowOutSeconds).SetEase(engine::Ease::Linear));
}

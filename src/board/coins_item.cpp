/*
 * Turns a used coin item into wallet coins and an animation event, and supplies the coin part of
 * the idle shine. DoubleTap builds on the base class, which removes the item; AddShineSteps fills
 * in the cycle that the base class resets and loops.
 */
#include "board/coins_item.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/tween/tweens.h"
#include "player/user_monitor.h"

namespace {

constexpr float kFlareAt = 1.5f;
constexpr float kFlareTurn = -160.0f;  // degrees
constexpr float kFlareTurnSeconds = 1.0f;
constexpr float kFlareInSeconds = 0.3f;
constexpr float kFlareOutAt = 2.2f;
constexpr float kFlareOutSeconds = 0.4f;
constexpr float kGlareEnd = 1.0f;  // local x where the glare leaves the picture
constexpr float kGlareSeconds = 0.6f;

}  // namespace

void BaseCoinsItem::DoubleTap() {
    // Worth, level and screen point are read first, because the base call below takes the item off
    // its cell and they all derive from the item's data or cell.
    const std::int32_t amount = Amount();
    const std::int32_t level = itemData->orderInChain;
    const glm::vec3 at = ScreenPosition();
    ConsumableItem::DoubleTap();
    UserMonitor::Instance()->AddCoins(amount, true);
    EventDataCoinsAnim anim;
    anim.screenPosition = at;
    anim.coinsLevel = level;
    anim.coins = amount;
    EventMonitor::Instance()->TriggerEvent(events::CoinsAnim, anim);
}

void BaseCoinsItem::AddShineSteps(engine::Sequence& cycle, engine::Transform& glare, engine::SpriteRenderer& flare,
                                  engine::SpriteRenderer& /*fade*/) {
    // Insert times count from the start of the cycle: the flare brightens from 1.5 to 1.8 and
    // fades from 2.2 to 2.6, while the glare crosses from 1.5 to 2.1.
    engine::Tweens tweens(*this);
    cycle
        .Insert(kFlareAt, tweens.Rotate(flare.transform(), glm::vec3(0.0f, 0.0f, kFlareTurn), kFlareTurnSeconds)
                              .SetEase(engine::Ease::Linear))
        .Insert(kFlareAt, tweens.Fade(flare, 1.0f, kFlareInSeconds).SetEase(engine::Ease::Linear))
        .Insert(kFlareAt, tweens.MoveLocalX(glare, kGlareEnd, kGlareSeconds).SetEase(engine::Ease::Linear))
        .Insert(kFlareOutAt, tweens.Fade(flare, 0.0f, kFlareOutSeconds).SetEase(engine::Ease::Linear));
}

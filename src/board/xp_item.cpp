/*
 * Raises the tutorial events for experience items as they are set up. On a double tap it uses the
 * item up through the base class, then credits its XP and reports the gain to the animation and
 * analytics.
 */
#include "board/xp_item.h"

#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/prefs/zr_player_prefs.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"

void BaseXpItem::Initialize() {
    ConsumableItem::Initialize();
    const std::int32_t level = itemData->orderInChain;
    if (!ZRPlayerPrefs::GetBool("xp-merge") && level == 1 &&
        ItemManager::Instance()->GetItemCount(itemData->itemID) > 1) {
        EventMonitor::Instance()->TriggerEvent(events::ShowXpTut);
    } else if (!ZRPlayerPrefs::GetBool("xp-collect") && level == 2) {
        EventMonitor::Instance()->TriggerEvent(events::ShowXpTapTut);
    }
}

void BaseXpItem::DoubleTap() {
    // Amount, level and position are read before the base class handles the tap, so nothing after
    // that call depends on the state the item is left in.
    const std::int32_t amount = Amount();
    const std::int32_t level = itemData->orderInChain;
    const glm::vec3 at = ScreenPosition();
    ConsumableItem::DoubleTap();
    UserMonitor::Instance()->AddXp(amount, true);
    EventDataXpAnim anim;
    anim.screenPosition = at;
    anim.xpLevel = level;
    anim.xp = amount;
    EventMonitor::Instance()->TriggerEvent(events::XpAnim, anim);
    // Without an analytics instance the tap still grants its XP.
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogXpCollect(level);
}

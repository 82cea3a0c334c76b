/*
 * Turns a double tap on an energy item into energy for the player and an event for its animation.
 */
#include "board/energy_item.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "player/user_monitor.h"

void BaseEnergyItem::DoubleTap() {
    // Read before the base double tap, so nothing it does to the item can change them.
    const std::int32_t amount = Amount();
    const std::int32_t level = itemData->orderInChain;
    const glm::vec3 at = ScreenPosition();
    ConsumableItem::DoubleTap();
    UserMonitor::Instance()->AddEnergy(amount, true);
    EventDataEnergyAnim anim;
    anim.screenPosition = at;
    anim.energyLevel = level;
    anim.energy = amount;
    EventMonitor::Instance()->TriggerEvent(events::EnergyAnim, anim);
}

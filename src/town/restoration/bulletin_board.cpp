/*
 * Turns a tap into one of two events, chosen by the drawer's shared open flag at the moment of the
 * tap.
 */
#include "town/restoration/bulletin_board.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "orders/task_drawer_button.h"

void BulletinBoard::OnPointerClick(engine::PointerEventData& /*e*/) {
    EventMonitor& bus = *EventMonitor::Instance();
    if (TaskDrawerButton::State().bulletinOpen)
        bus.TriggerEvent(events::CloseBulletin);
    else
        bus.TriggerEvent(events::OnclickBulletin);
}

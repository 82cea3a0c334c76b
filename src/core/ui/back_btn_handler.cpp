/*
 * Asks the input for the back key at each update and passes a press on as an event, if an event
 * monitor exists.
 */
#include "core/ui/back_btn_handler.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/core/world.h"

void BackBtnHandler::Update() {
    if (!world().input().BackPressed()) return;
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::BackBtnPressed);
}

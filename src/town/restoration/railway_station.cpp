/*
 * Answers each tap with the station's locked text as a short float message.
 */
#include "town/restoration/railway_station.h"

#include "core/modals/modal_monitor.h"

void RailwayStation::OnPointerClick(engine::PointerEventData& /*e*/) {
    ModalMonitor::Instance()->OpenFloatMessage(kLockedText, kToastSeconds);
}

/*
 * Answers each tap with the locked text as a short float message.
 */
#include "town/restoration/dockyard.h"

#include "core/modals/modal_monitor.h"

void Dockyard::OnPointerClick(engine::PointerEventData& /*e*/) {
    ModalMonitor::Instance()->OpenFloatMessage(kLockedText, kToastSeconds);
}

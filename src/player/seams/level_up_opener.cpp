/*
 * Passes the level to the modal stack, or does nothing without one.
 */
#include "player/seams/level_up_opener.h"

#include "core/modals/modal_monitor.h"

namespace later_parts {

void OpenLevelUpModal(std::int32_t level) {
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenLevelUpModal(level);
}

}  // namespace later_parts

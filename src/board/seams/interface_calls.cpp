/*
 * Passes the board's requests on to the info bar and the modal monitor; while either has no
 * instance, its request is dropped without a message.
 */
#include "board/seams/interface_calls.h"

#include "core/modals/modal_monitor.h"
#include "ui/info_bar/hud_manager.h"

namespace later_parts {

void ShowInfoOnSelection(const ItemData& item) {
    if (HudManager* hud = HudManager::Instance()) hud->ShowInfoOnSelection(item);
}

void OpenChestInfoModal(const std::string& itemID, ItemFamily family, std::int32_t orderInChain) {
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenChestInfoModal(itemID, family, orderInChain);
}

}  // namespace later_parts

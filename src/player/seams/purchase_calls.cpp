/*
 * Passes the card and its currency to the modal stack; without one nothing is shown.
 */
#include "player/seams/purchase_calls.h"

#include "core/modals/modal_monitor.h"

namespace later_parts {

void OpenPurchaseSuccessModal(std::int32_t cardID, GameCurrency currency) {
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenPurchaseSuccessModal(cardID, currency);
}

}  // namespace later_parts

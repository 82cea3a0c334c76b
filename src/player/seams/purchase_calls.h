#pragma once
// Where the purchase of a gem pack reaches the purchase-success modal, which stands later in the build.
#include <cstdint>

#include "config/game_currency.h"

namespace later_parts {

// ModalMonitor.OpenPurchaseSuccessModal: thanks the player for the pack on card `cardID` of the `currency` shop.
void OpenPurchaseSuccessModal(std::int32_t cardID, GameCurrency currency);

}  // namespace later_parts

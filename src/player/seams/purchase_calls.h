#pragma once
// Where the purchase of a gem pack reaches the saved game and the purchase-success modal, which stand later in
// the build. Replaced by the calls they name when those land.
#include <cstdint>

#include "config/game_currency.h"

namespace later_parts {

// LocalDataManager's save: writes the whole player state over the saved game now. False when it could not.
bool SaveGameNow();

// ModalMonitor.OpenPurchaseSuccessModal: thanks the player for the pack on card `cardID` of the `currency` shop.
void OpenPurchaseSuccessModal(std::int32_t cardID, GameCurrency currency);

}  // namespace later_parts

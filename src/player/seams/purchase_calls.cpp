#include "player/seams/purchase_calls.h"

namespace later_parts {

void OpenPurchaseSuccessModal(std::int32_t, GameCurrency) {}

}  // namespace later_parts

#include "player/seams/purchase_calls.h"

#include <spdlog/spdlog.h>

namespace later_parts {

bool SaveGameNow() {
    spdlog::warn("the saved game cannot be written yet in this build");
    return false;
}

void OpenPurchaseSuccessModal(std::int32_t, GameCurrency) {}

}  // namespace later_parts

#pragma once
// Where the board reaches the item info bar and the chest-info modal, which stand later in the build.
#include <cstdint>
#include <string>

#include "config/item_family.h"

class ItemData;

namespace later_parts {

// HudManager.ShowInfoOnSelection: the info bar and its tab show the item.
void ShowInfoOnSelection(const ItemData& item);
// ModalMonitor.OpenChestInfoModal: what a chest of that family and level may hold.
void OpenChestInfoModal(const std::string& itemID, ItemFamily family, std::int32_t orderInChain);

}  // namespace later_parts

#include "board/seams/interface_calls.h"

namespace later_parts {

void ShowInfoOnSelection(const ItemData& /*item*/) {}

void OpenChestInfoModal(const std::string& /*itemID*/, ItemFamily /*family*/, std::int32_t /*orderInChain*/) {}

}  // namespace later_parts

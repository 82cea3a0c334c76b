#include "board/seams/interface_calls.h"

namespace later_parts {

void ShowInfoOnSelection(const ItemData& /*item*/) {}

}  // namespace later_parts

#pragma once
// Where the board reaches the item info bar, which stands later in the build.
class ItemData;

namespace later_parts {

// HudManager.ShowInfoOnSelection: the info bar and its tab show the item.
void ShowInfoOnSelection(const ItemData& item);

}  // namespace later_parts

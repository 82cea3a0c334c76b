#pragma once
// Where the board reaches the item info bar, which stands later in the build. Each call goes to the interface
// once it lands; until then the board goes on without the bar.
class ItemData;

namespace later_parts {

// HudManager.ShowInfoOnSelection: the info bar and its tab show the item.
void ShowInfoOnSelection(const ItemData& item);

}  // namespace later_parts

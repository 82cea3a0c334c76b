#include "board/seams/interface_calls.h"

#include "ui/info_bar/hud_manager.h"

namespace later_parts {

void ShowInfoOnSelection(const ItemData& item) {
    if (HudManager* hud = HudManager::Instance()) hud->ShowInfoOnSelection(item);
}

}  // namespace later_parts

#include "scenes/board/seams/scene_calls.h"

#include <algorithm>

#include "board/building_data.h"
#include "board/item_data.h"
#include "player/user_data.h"

namespace later_parts {

bool SavedGameHeld(const UserData& user) {
    const bool anyItem =
        std::any_of(user.tileData.begin(), user.tileData.end(), [](const auto& e) { return bool(e.second); });
    const bool anyBuilding =
        std::any_of(user.landData.begin(), user.landData.end(), [](const auto& e) { return bool(e.second); });
    return anyItem || anyBuilding;
}
void AllowSaving() {}
void AddLockedItemsOnAreaUnlock(std::int32_t /*area*/) {}
void ResetUserOnGameReset(std::int32_t /*level*/) {}
void InitializeNotifications() {}
void InitializePurchases() {}
void CheckForTutorials() {}
void DisableTutorials() {}
void RestoreWalkInCustomer(std::int32_t /*position*/, const WalkInTaskPos& /*entry*/, engine::Object& /*parent*/) {}
void BringNextCustomer() {}
void BringAllCustomers() {}
void OpenBuildingsStore(std::int32_t /*section*/) {}

}  // namespace later_parts

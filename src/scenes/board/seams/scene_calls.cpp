#include "scenes/board/seams/scene_calls.h"

namespace later_parts {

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

#include "scenes/board/seams/scene_calls.h"

#include "player/notifications/notification_manager.h"
#include "player/store/purchase_manager.h"
#include "player/user_monitor.h"
#include "ui/tutorial/edit_mode_tutorials.h"

namespace later_parts {

void AddLockedItemsOnAreaUnlock(std::int32_t area) {
    UserMonitor::Instance()->AddLockedItemsOnAreaUnlock(area);
}
void ResetUserOnGameReset(std::int32_t level) {
    UserMonitor::Instance()->ResetUserOnGameReset(level);
}
void InitializeNotifications() {
    NotificationManager::Instance()->Initialize();
}
void InitializePurchases() {
    PurchaseManager::Instance()->Initialize();
}
void CheckForTutorials(engine::Object* editModeMask, engine::Object* editModeConfirmBtn) {
    edit_mode_tutorials::CheckForTutorials(editModeMask, editModeConfirmBtn);
}
void DisableTutorials() {
    edit_mode_tutorials::DisableTutorials();
}
void RestoreWalkInCustomer(std::int32_t /*position*/, const WalkInTaskPos& /*entry*/, engine::Object& /*parent*/) {}
void BringNextCustomer() {}
void BringAllCustomers() {}
void OpenBuildingsStore(std::int32_t /*section*/) {}

}  // namespace later_parts

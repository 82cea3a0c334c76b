/*
 * Hands each call of the board scene on to the singleton or namespace that does the work and keeps
 * no state of its own. The customer calls first reduce the scene to its walk-in places, so the
 * queue is given those rather than the scene.
 */
#include "scenes/board/seams/scene_calls.h"

#include "core/modals/modal_monitor.h"
#include "player/notifications/notification_manager.h"
#include "player/store/purchase_manager.h"
#include "player/user_monitor.h"
#include "scenes/board/merge_board_scene.h"
#include "town/customers/customer_queue.h"
#include "ui/tutorial/edit_mode_tutorials.h"

namespace {

// Built anew for each call from the scene's present fields, so a place moved on the scene counts
// from the next customer call.
WalkInPlaces Places(const MergeBoardScene& scene) {
    return WalkInPlaces{scene.walkInStartPos, scene.walkInEndPos, scene.walkInParent};
}

}  // namespace

namespace later_parts {

// The instance is used unchecked here and in the next three functions, so these managers must
// exist before the scene calls them.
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
void RestoreWalkInCustomer(const MergeBoardScene& scene, std::int32_t position) {
    customer_queue::RestoreCustomer(Places(scene), position);
}
bool BringNextCustomer(const MergeBoardScene& scene) {
    return customer_queue::BringNextCustomer(Places(scene));
}
void BringAllCustomers(const MergeBoardScene& scene) {
    customer_queue::BringAllCustomers(Places(scene));
}
void BringStoryCustomersAtStart(const MergeBoardScene& scene) {
    customer_queue::BringStoryCustomersAtStart(Places(scene));
}
void OpenBuildingsStore(std::int32_t section) {
    // Without a modal monitor the request is dropped, and the caller is not told.
    if (ModalMonitor* modals = ModalMonitor::Instance()) modals->OpenBuildingsStoreModal(section);
}

}  // namespace later_parts

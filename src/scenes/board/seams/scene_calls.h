#pragma once
// Where the board scene reaches parts of the game that land beside it: the player's
// locked-item and reset rules, notifications, the store, the tutorial and the walk-in customers. Each call goes
// to its part once that part is in the build; until then the scene goes on without it, as named below.
#include <cstdint>

#include "engine/core/object.h"
#include "player/walk_in_task_pos.h"

class MergeBoardScene;

namespace later_parts {

// UserMonitor.AddLockedItemsOnAreaUnlock: places the locked items an area brings.
void AddLockedItemsOnAreaUnlock(std::int32_t area);
// UserMonitor.ResetUserOnGameReset: the player starts again at the level.
void ResetUserOnGameReset(std::int32_t level);
// NotificationManager.Initialize and PurchaseManager.Initialize.
void InitializeNotifications();
void InitializePurchases();
// The tutorial around a building's edit mode: the finger on the confirm button while an install step waits, and
// its end once the placement is confirmed.
void CheckForTutorials(engine::Object* editModeMask, engine::Object* editModeConfirmBtn);
void DisableTutorials();
// Makes the walk-in customer saved at a position under the position's holder, waiting at its place.
void RestoreWalkInCustomer(const MergeBoardScene& scene, std::int32_t position);
// Brings the next random walk-in customer. False when places 0 and 1 are both taken, and the queue waits for a
// customer to leave.
bool BringNextCustomer(const MergeBoardScene& scene);
// ModalMonitor.OpenBuildingsStoreModal: the building store on a section, 0 for the one it showed last.
void OpenBuildingsStore(std::int32_t section);
// Brings the story customers while the truck is locked.
void BringAllCustomers(const MergeBoardScene& scene);
// At a start with the truck locked and nobody waiting: the story customers the tutorial does not bring.
void BringStoryCustomersAtStart(const MergeBoardScene& scene);

}  // namespace later_parts

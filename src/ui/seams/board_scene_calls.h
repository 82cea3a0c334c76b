#pragma once
// Where the interface reaches the board scene controller, which stands after it in the build.
#include <cstdint>

namespace board_scene_calls {

// MergeBoardScene.TapOutside: the board's selection marker goes, as after a tap beside the items.
void TapOutside();
// ModalMonitor.OpenBuildingsStoreModal: the building store on a section.
void OpenBuildingsStore(std::int32_t section);
// MergeBoardScene.truckUnlockLevel: the level from which the broken truck can be repaired.
std::int32_t TruckUnlockLevel();

}  // namespace board_scene_calls

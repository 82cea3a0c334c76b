/*
 * Forwards calls from the interface to the board scene and the building store, so that callers
 * need not include the scene's headers.
 */
#include "ui/seams/board_scene_calls.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "scenes/board/merge_board_scene.h"
#include "scenes/board/seams/scene_calls.h"

namespace board_scene_calls {

namespace {
constexpr const char* kBoardSceneRoot = "MergeBoardScene";  // the scene template's root
}  // namespace

// Looks the scene up by name on each call and keeps no pointer; without a board scene it does
// nothing.
void TapOutside() {
    if (engine::Object* root = engine::World::Current().FindByName(kBoardSceneRoot))
        if (MergeBoardScene* scene = root->Get<MergeBoardScene>()) scene->TapOutside();
}

void OpenBuildingsStore(std::int32_t section) {
    later_parts::OpenBuildingsStore(section);
}

std::int32_t TruckUnlockLevel() {
    return MergeBoardScene::State().truckUnlockLevel;
}

}  // namespace board_scene_calls

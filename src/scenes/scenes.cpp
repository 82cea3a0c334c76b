/*
 * Registers the modal templates, the loading scene and the board scene with a world. The loading
 * scene is registered as a function that puts up the loading canvas first and the modal layer
 * after it.
 */
#include "scenes/scenes.h"

#include "core/modals/modal_layer_template.h"
#include "core/modals/modal_templates.h"
#include "core/ui/back_btn_handler.h"
#include "scenes/board/board_scene.h"
#include "scenes/loading/loading_scene_template.h"
#include "scenes/scene_names.h"

namespace scenes {

void RegisterScenes(engine::World& world) {
    RegisterModalTemplates();
    world.RegisterScene(kLoadingScene, [](engine::World& w) {
        w.Instantiate([&w]() -> engine::Object& { return LoadingSceneTemplate(w); });
        BuildModalLayer(w).Add<BackBtnHandler>();  // the phone's back key closes the top modal
    });
    RegisterBoardScene(world);
}

}  // namespace scenes

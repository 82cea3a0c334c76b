/*
 * Registers the object templates first, then a scene builder for later loads, so the templates are
 * in place when it runs. Without the shipped map the builder logs an error and leaves the scene
 * empty.
 */
#include "scenes/board/board_scene.h"

#include <spdlog/spdlog.h>

#include "board/board_map.h"
#include "core/modals/modal_layer_template.h"
#include "core/ui/back_btn_handler.h"
#include "scenes/board/merge_board_scene.h"
#include "scenes/board/merge_board_scene_template.h"
#include "scenes/object_template_table.h"
#include "town/town_templates.h"
#include "ui/ui_templates.h"

namespace scenes {

void RegisterBoardScene(engine::World& world) {
    RegisterBoardTemplates();
    RegisterTownTemplates();
    RegisterUiTemplates();
    world.RegisterScene(MergeBoardScene::kSceneName, [](engine::World& w) {
        const BoardMap* map = BoardMap::Shipped();
        if (!map) {
            spdlog::error("* * * the board scene cannot open without its map");
            return;
        }
        // The template takes the map by reference, so the null check has to come first.
        w.Instantiate([&]() -> engine::Object& { return MergeBoardSceneTemplate(w, *map); });
        BuildModalLayer(w).Add<BackBtnHandler>();  // the phone's back key closes the top modal
    });
}

}  // namespace scenes

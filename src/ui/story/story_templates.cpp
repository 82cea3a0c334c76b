/*
 * Registers both story modals under the modal folder joined with ModalMonitor's own name
 * constants, so each key follows its constant when that changes.
 */
#include "ui/story/story_templates.h"

#include <string>

#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"

void RegisterStoryTemplates() {
    const std::string folder(Paths::PrefabPaths::UI_MODALS);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kCaptionsModal), CaptionsModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kCutsceneModal), CutsceneModalTemplate);
}

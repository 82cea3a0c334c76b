/*
 * Registers two town templates under keys joined from a folder path and a name; a lookup must use
 * the same joined string.
 */
#include "town/town_templates.h"

#include <string>

#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"

void RegisterTownTemplates() {
    ObjectTemplates::Register(
        std::string(Paths::PrefabPaths::UI_MODALS) + std::string(ModalMonitor::kBuildingsStoreModal),
        BuildingsStoreModalTemplate);
    ObjectTemplates::Register(std::string(Paths::PrefabPaths::BUILDING_PREFAB) + "CropField", CropFieldTemplate);
}

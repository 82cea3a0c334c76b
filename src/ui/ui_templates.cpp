#include "ui/ui_templates.h"

#include <string>

#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"
#include "ui/story/story_templates.h"

void RegisterUiTemplates() {
    const std::string folder(Paths::PrefabPaths::UI_MODALS);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kLevelUpModal), LevelUpModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kBuyEnergyModal), BuyEnergyModalTemplate);
    RegisterStoryTemplates();
}

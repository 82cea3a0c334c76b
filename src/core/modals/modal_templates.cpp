/*
 * Pairs the modal names with the functions that build them, through one helper that puts the
 * prefab folder in front.
 */
#include "core/modals/modal_templates.h"

#include <string>
#include <string_view>

#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"

namespace {
void Register(std::string_view name, engine::Object& (*build)(engine::World&)) {
    // The folder text ends with its own slash, so a name has to come without one.
    ObjectTemplates::Register(std::string(Paths::PrefabPaths::UI_MODALS) + std::string(name), build);
}
}  // namespace

void RegisterModalTemplates() {
    Register(ModalMonitor::kFloatMessage, FloatMessageModalTemplate);
    Register(ModalMonitor::kConfirmationModal, ConfirmationModalTemplate);
    Register(ModalMonitor::kGameResetModal, GameResetModalTemplate);
    Register(ModalMonitor::kInfoModal, InfoModalTemplate);
}

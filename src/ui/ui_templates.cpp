/*
 * Maps each modal's resource path to the function that builds it; registering builds no modal, it
 * only stores the functions under their names.
 */
#include "ui/ui_templates.h"

#include <string>

#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"
#include "ui/chain_info/chain_info_templates.h"
#include "ui/shop/shop_templates.h"
#include "ui/story/story_templates.h"

void RegisterUiTemplates() {
    // Names are appended directly, so the folder must end with its slash. A key that differs from
    // the path used to open the modal would not be found.
    const std::string folder(Paths::PrefabPaths::UI_MODALS);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kLevelUpModal), LevelUpModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kBuyEnergyModal), BuyEnergyModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kShopModal), ShopModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kPurchaseSuccessModal), PurchaseSuccessModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kChainInfoModal), ChainInfoModalTemplate);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kChainInfoModal2), ChainInfoModal2Template);
    ObjectTemplates::Register(folder + std::string(ModalMonitor::kChestInfoModal), ChestInfoModalTemplate);
    RegisterStoryTemplates();
}

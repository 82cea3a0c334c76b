/*
 * Fills the table that ObjectTemplates keeps, pairing a resource path with the function that
 * builds the object for it. The function keeps no state and only makes entries, so it has to run
 * before one of these paths is looked up. The paths come from shared helpers and constants, so a
 * changed prefix changes the keys here too.
 */
#include "scenes/object_template_table.h"

#include <string>

#include "board/board_templates.h"
#include "core/item_type.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"
#include "town/customers/walk_in_customer.h"
#include "town/town_templates.h"

namespace scenes {

void RegisterBoardTemplates() {
    ObjectTemplates::Register(Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::BasicItem, "BasicItem"),
                              BasicItemTemplate);
    ObjectTemplates::Register(Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::Locked, "LockedItem"),
                              LockedItemTemplate);
    ObjectTemplates::Register(Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::ProducerSpawner, "ProducerSpawner"),
                              ProducerSpawnerTemplate);
    using Currency = engine::Object& (*)(engine::World&);
    // The four share one item kind and differ by name alone. The first pair spells out its type
    // because the bare braces after it take theirs from it.
    for (const auto& [name, build] : {std::pair<const char*, Currency>{"CoinsItem", CoinsItemTemplate},
                                      {"GemsItem", GemsItemTemplate},
                                      {"EnergyItem", EnergyItemTemplate},
                                      {"XpItem", XpItemTemplate}})
        ObjectTemplates::Register(Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::Consumable, name), build);
    ObjectTemplates::Register(Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::Chest, "ChestItem"),
                              ChestItemTemplate);
    ObjectTemplates::Register(
        Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::DuplicateBubbleItem, "DuplicateBubbleItem"),
        DuplicateBubbleItemTemplate);
    // The prefix is made a std::string first so that + joins text.
    ObjectTemplates::Register(std::string(Paths::PrefabPaths::BUILDING_PREFAB) + "BuildingItem", BuildingItemTemplate);
    // This path is used whole, with no prefix added.
    ObjectTemplates::Register(std::string(WalkInCustomer::kTemplatePath), WalkInCustomerTemplate);
    ObjectTemplates::Register(std::string(Paths::PrefabPaths::BUILDING_PREFAB) + "BaseFactory", FactoryTemplate);
    ObjectTemplates::Register(std::string(Paths::PrefabPaths::UI_MODALS) + std::string(ModalMonitor::kFactoryModal),
                              FactoryModalTemplate);
}

}  // namespace scenes

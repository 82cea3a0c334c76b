/*
 * Builds the modal's object tree in code and hands the parts to the FactoryModal component, which
 * later moves the column and fills the card and slots. Parts must be stored in the modal before it
 * is initialized, and the order of the slot prefabs decides their slot numbers.
 */
#include "core/modals/modal_monitor.h"
#include "core/theme/theme.h"
#include "engine/ui/canvas.h"
#include "town/factory/drop_area.h"
#include "town/factory/factory_modal.h"
#include "town/factory/factory_processing_card.h"
#include "town/factory/factory_slot_prefab.h"
#include "town/town_templates.h"

namespace {

constexpr float kColumnWidth = FactoryModal::kShownX;  // the column's right edge stops at its anchored x
constexpr glm::vec2 kTitleBox{200.0f, 44.0f};
constexpr float kFirstSlotTop = 250.0f;  // design pixels from the top of the column
// Three slots of 116 take 348, so the slot area runs from 250 to 598 below the column's top.
constexpr float kSlotPitch = 116.0f;
constexpr int kSlotCount = 3;

}  // namespace

engine::Object& FactoryModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "FactoryModal2");
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    engine::UiImage& dim = theme::Dimmer(root);
    FactoryModal& modal = root.Add<FactoryModal>();
    modal.modalType = ModalType::NonBlocking;
    modal.darkBackground = &dim;
    modal.canvasGroup = &group;

    // The column, down the left edge: hidden to the left of the screen until it slides in.
    engine::Object& column = theme::Place(root, "Column", {{kColumnWidth, 0.0f}});
    column.transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    // With the pivot on the right edge, the anchored x is where that edge stands: at 0 the column
    // lies wholly left of the screen, at 300 it is fully in view.
    column.transform().SetPivot({1.0f, 0.5f});
    column.transform().SetSizeDelta({kColumnWidth, 0.0f});
    column.transform().SetAnchoredPosition({0.0f, 0.0f});
    theme::Panel(column);

    engine::Label& title =
        theme::Text(column, "Title", theme::TextRole::Sentence, {kTitleBox, {-26, -36}, {0.5f, 1.0f}});
    engine::Object& recipes = theme::Place(column, "Recipes", {{kColumnWidth - 24, 190}, {0, -152}, {0.5f, 1.0f}});
    FactoryProcessingCard& card = FactoryProcessingCardTemplate(world, recipes, modal);

    engine::Object& slots = theme::Place(column, "Slots", {{kColumnWidth - 24, kSlotPitch * kSlotCount}, {0, 0}});
    slots.transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    slots.transform().SetPivot({0.5f, 1.0f});
    // The anchors stretch across the column, so the width is a difference: -24 leaves 300 - 24 =
    // 276.
    slots.transform().SetSizeDelta({-24.0f, kSlotPitch * kSlotCount});
    slots.transform().SetAnchoredPosition({0.0f, -kFirstSlotTop});
    slots.Add<DropArea>().factoryModal = modal;
    // The offsets are -58, -174 and -290, the middle of each 116 band. The first prefab added
    // becomes slot 1 in Initialize.
    for (int k = 0; k < kSlotCount; ++k) {
        FactorySlotPrefab& slot =
            FactorySlotPrefabTemplate(world, slots, modal, {0.0f, -kSlotPitch * (static_cast<float>(k) + 0.5f)});
        modal.factorySlotsPrefabs.emplace_back(slot);
    }

    ButtonScale& close = theme::CloseButton(column, {-12, -12}, {1, 1});
    // The click handler holds a handle, not a reference, so a click after the modal is gone does
    // nothing.
    const engine::Handle<FactoryModal> self = modal;
    close.onClick.push_back([self] {
        if (FactoryModal* m = self.Get()) m->OnClickClose();
    });

    modal.factoryName = title;
    modal.factoryCards.emplace_back(card);
    modal.slide = column.transform();
    modal.recipesHolder = recipes;
    modal.cookingSlotsHolder = slots;
    modal.closeButton = close.object();
    modal.isDropActive = true;
    return root;
}

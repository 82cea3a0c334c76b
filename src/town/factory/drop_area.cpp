/*
 * Forwards a drop to the linked FactoryModal, when it still exists.
 */
#include "town/factory/drop_area.h"

#include "town/factory/factory_modal.h"

void DropArea::OnDrop(engine::PointerEventData& e) {
    if (FactoryModal* modal = factoryModal.Get()) modal->OnDrop(e);
}

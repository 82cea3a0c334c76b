/*
 * Draws a locked item from the lock level in its record and answers drags with a selection and a
 * hint instead of movement. `Initialize` picks the hidden item's picture and `ShowLevel` sets the
 * covers. `Unlock` changes the record first and then calls `ShowLevel` again, so the look follows
 * the record.
 */
#include "board/locked_item.h"

#include "board/item_manager.h"
#include "board/seams/interface_calls.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "engine/tween/tweens.h"

void BaseLockedItem::Awake() {
    BaseMergeItem::Awake();
    // The pulses rest at the hidden picture's scale.
    if (engine::SpriteRenderer* hidden = lockedItem.Get()) objScale = hidden->transform().LocalScale();
}

void BaseLockedItem::Initialize() {
    BaseMergeItem::Initialize();
    if (engine::SpriteRenderer* hidden = lockedItem.Get(); hidden && itemData->lockedItemID) {
        const std::string& id = *itemData->lockedItemID;
        const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(id));
        const std::int32_t level = ItemManager::GetOrderInChain(id);
        // The level is checked against the chain before level - 1 is used as an index. When the
        // chain or level is missing, the sprite stays as it was and the covers are still set
        // below.
        if (chain && level >= 1 && static_cast<std::size_t>(level) <= chain->items.size()) {
            const auto& asset = chain->items[static_cast<std::size_t>(level - 1)].assetName;
            hidden->sprite = Paths::Resources::AtlasSprite(
                Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, asset.value_or("")));
        }
    }
    ShowLevel();
}

void BaseLockedItem::ShowLevel() {
    const bool boxed = itemData->lockedLevel == LockLevel::Box;
    if (engine::Object* cover = box.Get()) cover->SetActive(boxed);
    // The lock shows at any level other than Box, so exactly one of the two covers is active.
    if (engine::SpriteRenderer* lock = lockedObject.Get()) lock->object().SetActive(!boxed);
    // Under a box the picture does not show through; the cover rides on it, so the pulses move both.
    if (engine::SpriteRenderer* hidden = lockedItem.Get()) hidden->color.a = boxed ? 0.0f : 1.0f;
}

void BaseLockedItem::Unlock() {
    itemData->lockedLevel = LockLevel::Locked;
    ShowLevel();
    if (engine::ParticleSystem* scraps = boxBurst.Get()) scraps->Play();
    if (engine::SpriteRenderer* lock = lockedObject.Get()) {
        engine::Transform& t = lock->transform();
        // The rest scale must be read before the scale is set to zero; otherwise the pop would end
        // at zero and the lock would stay invisible.
        const glm::vec3 rest = t.LocalScale();
        t.SetLocalScale(glm::vec3(0.0f));
        engine::Tweens(*this).Scale(t, rest, kLockPopSeconds).SetEase(engine::Ease::OutBack);
    }
}

// A locked item is selected by a drag but never follows the finger.

void BaseLockedItem::OnBeginDrag(engine::PointerEventData& /*e*/) {
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    if (!touchEnabled || flags.isZooming || flags.isPanActive) return;
    // This first event carries no position; the one sent when the drag ends carries the item's
    // own.
    EventMonitor::Instance()->TriggerEvent(events::SelectObject);
    later_parts::ShowInfoOnSelection(*itemData);
    isDragging = true;
}

void BaseLockedItem::OnDrag(engine::PointerEventData& /*e*/) {
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    // A zoom or pan that starts during the drag turns clicks off, and this handler does not turn
    // them on again.
    if (flags.isZooming || flags.isPanActive) clickEnabled = false;
}

void BaseLockedItem::OnEndDrag(engine::PointerEventData& /*e*/) {
    isDragging = false;
    ModalMonitor::Instance()->OpenFloatMessage(kLockedToast, kToastSeconds);
    EventDataVector3 at;
    at.value = transform().LocalPosition();
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, at);
}

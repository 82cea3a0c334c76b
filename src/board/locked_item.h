#pragma once
// A locked item: it shows the item it hides under a lock and never leaves its cell. Dropping an equal item on it
// merges the two and frees the result; a box hides its item completely and refuses even that, until a merge that
// frees a locked item next to it opens the box into a plain locked item.
#include "board/base_merge_item.h"

class BaseLockedItem : public BaseMergeItem {
public:
    engine::Handle<engine::Object> box;                   // the box cover, shown only at Box
    engine::Handle<engine::SpriteRenderer> lockedItem;    // the hidden item's picture; the pulses scale it
    engine::Handle<engine::SpriteRenderer> lockedObject;  // the lock look, shown only at Locked
    engine::Handle<engine::ParticleSystem> boxBurst;      // the scraps of a box as it opens

    void Initialize() override;
    // The box opens: the record turns Locked at once, so the board saves it so.
    void Unlock() override;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static constexpr const char* kLockedToast = "Locked item, drag a similar item on top of it";

protected:
    void Awake() override;

private:
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kLockPopSeconds = 0.35f;

    void ShowLevel();
};

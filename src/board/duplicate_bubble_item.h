#pragma once
// A duplicate bubble: now and then a merge puts one beside its result, holding a copy of it. Burst for gems, it
// gives the copy; left alone, it expires after its lifetime and leaves a small coin. Its look is the board
// scene's one bubble visual, which comes to the newest bubble and bursts when a bubble ends; the item itself
// shows the picture of the copy inside it and a popup with the time left and the burst button.
//
// The time left is not saved: a bubble made from the saved game counts down from the time the newest bubble was
// made (UserData.lastBubbleSpawnTime).
#include <glm/vec3.hpp>

#include "board/base_merge_item.h"
#include "core/time/date_time.h"
#include "engine/ui/label.h"

class DuplicateBubbleItem : public BaseMergeItem {
public:
    static constexpr const char* kNoGemsToast = "Not enough Gems. Purchase gems in Shop!";
    static constexpr const char* kVisualName = "DuplicateBubble";  // the scene's shared visual, while attached

    // Parts set by the template.
    engine::Handle<engine::Object> bubblePopup;
    engine::Handle<engine::Label> txtTimerBubblePopup;
    engine::Handle<engine::Label> bubblePopupGemCost;
    engine::Handle<engine::SpriteRenderer> duplicateItemSprite;  // the copy inside; also the item's picture
    engine::Handle<engine::Object> itemCanvas;

    glm::vec3 bubblePopUpScale{1.0f};       // rest scale of the popup, taken at creation
    float duplicateItemBubbleTimer = 0.0f;  // seconds left; 0 once burst
    DateTime lastMinimized = kMinDateTime;

    void Initialize() override;
    void Tap() override;
    void DoubleTap() override { Tap(); }

    void DisableBubblePopup() { SetBubblePopupState(false); }
    void OnZoomChange();
    void SetBubblePopupState(bool enable);
    // The burst button: pays and takes the copy, or says why not.
    void OnBubbleBurst();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kCoinGrowSeconds = 0.2f;

    void Expire();
    glm::vec3 PopupScale() const;
};

#pragma once
// The small panel beside the board that fades in for a few seconds when an item is selected: the item's picture
// and its sell, undo and collect buttons, or a lock where it has none. Its buttons act only while it is fully
// shown. It never hides the item it shows: where that item stands under the tab's place, as the board's right
// corner does on the design's shape, the tab stands just left of the item instead. Only its buttons take taps, so
// the cells it stands over can still be picked.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/info_bar/item_info_view.h"

class InfoTab : public ItemInfoView {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Set on the template.
    engine::Handle<engine::CanvasGroup> infoTabCanvasGroup;
    engine::Handle<engine::Object> lockedInfo;
    engine::Handle<engine::Object> tab;  // what shows and hides; the component stays on to count the time
    float showTime = 6.0f;               // seconds the tab stays after the last selection

    float timeLeft = 0.0f;
    std::string defaultSprite;
    bool sellButtonPressed = false;

    void ShowInfo();
    void Reveal();
    void Hide();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    bool Acting() const override;
    void Redisplay(const std::string& customMessage) override;
    void MarkSale() override { sellButtonPressed = true; }

private:
    void OnReveal(const EventDataShowInfoBar& payload);
    float Alpha() const;

    // The tab's anchored x that keeps it off the shown item's picture.
    float ClearOfItem() const;

    static constexpr float kItemGap = 8.0f;  // design pixels between the tab and its item's picture
    bool restTaken_ = false;
    glm::vec2 rest_{0.0f};
    engine::Sequence hidingSequence_;
    engine::Sequence revealing_;
};

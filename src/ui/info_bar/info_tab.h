#pragma once
// The small panel beside the board that fades in for a few seconds when an item is selected: the item's picture
// and its sell, undo and collect buttons, or a lock where it has none. Its buttons act only while it is fully
// shown.
#include <string>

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
    bool Acting() const override;
    void Redisplay(const std::string& customMessage) override;
    void MarkSale() override { sellButtonPressed = true; }

private:
    void OnReveal(const EventDataShowInfoBar& payload);
    float Alpha() const;

    engine::Sequence hidingSequence_;
    engine::Sequence revealing_;
};

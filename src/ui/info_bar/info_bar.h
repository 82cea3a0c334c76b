#pragma once
// The collapsible bar at the bottom of the board screen: the selected item's picture, its name and level, a hint
// of what to do with it, and its sell, undo, collect and info buttons. The arrow at its left end opens and closes
// it, and the bar remembers whether it was last open; a new player finds it open.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "ui/info_bar/item_info_view.h"

class InfoBar : public ItemInfoView {
public:
    static constexpr const char* kStatusKey = "info-bar-status";
    static constexpr float kResizeSeconds = 0.3f;
    static constexpr float kArrowStepSeconds = 0.15f;
    static constexpr glm::vec2 kArrowOpenBox{30.0f, 45.0f};
    static constexpr glm::vec2 kArrowClosedBox{45.0f, 45.0f};
    static constexpr float kArrowFadedAlpha = 0.1f;
    static constexpr float kLeastHintHeight = 10.0f;

    // Set on the template.
    engine::Handle<engine::Transform> infoBar;    // its width tells whether the bar is open
    engine::Handle<engine::Transform> arrowOpen;  // the arrow's rectangle
    engine::Handle<engine::UiImage> arrowImage;
    engine::Handle<engine::Object> noneSelected;
    engine::Handle<engine::Object> infoItems;
    engine::Handle<engine::Object> buttons;
    engine::Handle<engine::Label> txtItemName;
    engine::Handle<engine::Label> txtMessage;
    float subjectTextWidth = 0.0f, subjectTextWidthSingleLine = 0.0f;
    float minWidth = 0.0f, normalWidth = 0.0f, normalHeight = 0.0f;
    float arrowPosX = 0.0f, arrowMovePosX = 0.0f;

    bool pendingSale = false;  // the next "show-info" without a record is ignored

    bool IsOpen() const;
    void OpenInfoBar(bool fromButtonClick);
    void CloseInfoBar();
    void ShowInfo(const std::string& customMessage, bool barOpening);

protected:
    void OnEnable() override;
    void Redisplay(const std::string& customMessage) override { ShowInfo(customMessage, false); }
    void MarkSale() override { pendingSale = true; }

private:
    void OnShowInfo(const EventDataShowInfoBar* payload);
    void ResizeInfoBar(bool closing);
    void AnimateArrow(bool opening);

    bool opening_ = false;
    engine::Tween resize_;
    engine::Sequence arrow_;
};

#pragma once
// The XP counter: the player's level, a meter of the XP gained inside the level with the text gained "/" span,
// and, on a tap, a tooltip of what the next level unlocks (chests, buildings, or the delivery truck at its
// level). The meter moves when the board screen starts and as each flying XP icon lands. At the last level, once
// its XP is reached, the meter stays full and the tooltip stays shut: there is no next level to show.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/buildings_config.h"
#include "config/xp_level_config.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_image.h"
#include "ui/hud/counter_hud.h"

class XpHUD : public CounterHUD {
public:
    static constexpr float kMeterSeconds = 0.5f;
    static constexpr float kTooltipSeconds = 0.3f;
    static constexpr float kMarkerHeight = 0.0f;  // the marker rides on the meter's middle line
    static constexpr float kChestPitch = 70.0f;   // design pixels between the tooltip's chests' middles

    engine::Handle<engine::Label> level;
    engine::Handle<engine::UiImage> fillImage;
    engine::Handle<engine::Transform> fillImageRect;  // the marker on the fill's end
    float fillImageHalfWidth = 69.0f;                 // half the meter's length in the marker's parent's units
    engine::Handle<engine::Object> tooltip;
    glm::vec3 tooltipScale{1.0f};
    std::vector<engine::Handle<engine::UiImage>> unlockedChests;
    std::vector<engine::Handle<engine::Transform>> scrollList;  // list items made so far
    engine::Handle<engine::Label> levelInfoTxt;
    // Makes one list item under the given parent: a picture (child 0) and a name (child 1).
    std::function<engine::Object&(engine::Object& parent)> scrollItem;
    engine::Handle<engine::Transform> scrollContent;
    bool tooltipOpen = false;
    bool closing = false;
    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    std::shared_ptr<const XPLevelConfig> xpLevelConfig;

    std::int64_t Wallet() const override { return user ? user->xp : 0; }
    // Sets the level number, moves the meter to `newXp` and answers the text gained "/" span.
    std::string GetAndSetXpMeterInfo(std::int64_t newXp);
    void OnClickXp();
    void OpenTooltip();
    void CloseTooltip();
    // Fills the tooltip; false when there is no next level to tell of.
    bool SetLevelInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowXpAnim(const EventDataXpAnim& e);
    engine::Transform& ListItem(std::size_t i);
    void ShowXp(std::int64_t xp);

    engine::Sequence meter_;
    engine::Sequence tooltipTween_;
};

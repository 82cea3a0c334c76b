#pragma once
// Celebrates a new player level: the level's number on a big star, the chests it gives and the buildings it
// unlocks (or the delivery truck at the truck's level), with rays, a sound and a pop-up of every part. Its
// Awesome button, once per opening, closes it, flies the level's rewards home and checks the level's tutorial
// steps. It is stubborn: the back key would skip what the button starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "config/xp_level_config.h"
#include "core/modals/base_modal.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/seams/level_up_opener.h"
#include "ui/ui_burst.h"

class LevelUpModal : public BaseModal {
public:
    // Below this player level a level's coin, gem and energy rewards are credited at once and fly home when the
    // modal is confirmed; from it on every reward goes to the reward queue.
    static constexpr std::int32_t autoRewardsBeforeLevel = later_parts::kAutoRewardsBeforeLevel;
    static constexpr float kChestsOnlyScale = 1.5f;
    static constexpr float kChestsOnlyHeight = 300.0f;  // design pixels
    static constexpr float kLevelUpVolume = 0.1f;
    static constexpr float kRaysTurnSeconds = 5.0f;
    static constexpr float kChestPitch = 102.0f;  // design pixels between the chests' middles

    // Set on the template.
    std::vector<engine::Handle<engine::UiImage>> rewards;               // the chest slots
    std::function<engine::Object&(engine::Object& parent)> scrollItem;  // makes one building picture
    engine::Handle<engine::Transform> scrollContent;
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Transform> starBig, starLittleLeft, starLittleRight, levelUpRibbon, rays, awesomeButton;
    engine::Handle<engine::UiImage> raysImage;
    engine::Handle<engine::Transform> baseImage;  // the panel; its first child heads the buildings part
    engine::Handle<engine::Object> buildingContainer;
    engine::Handle<engine::Transform> chestContainer;
    engine::Handle<engine::Transform> baseContainer;
    engine::Handle<UiBurst> confetti;  // thrown as the modal appears

    std::vector<engine::Handle<engine::UiImage>> scrollBList;  // grown on demand, never shrunk
    std::int32_t level = 0;
    std::shared_ptr<const XPLevelConfig> xpLevelConfig;
    glm::vec2 baseContainerDefaultSize{0.0f};
    bool touchEnabled = true;

    // Shows what `level` brings; called before the modal is shown.
    void Initialize(std::int32_t newLevel);
    void OnClickAwesome();
    // Throws the confetti and plays the appear sequence again.
    void TestButton();
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void MakeReady();
    engine::UiImage& BuildingImage(std::size_t i);
    void Appear();
    void Celebrate();  // the confetti and the appear sequence

    bool made_ = false;
    std::vector<engine::Sequence> appear_;
    engine::Tween raysTurn_;
};

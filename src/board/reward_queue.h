#pragma once
// The board's reward queue: rewards that cannot go straight onto the board (order rewards, chests bought in the
// shop, level rewards, saved items found outside the opened areas) wait in the player state in arrival order
// (UserData.rewardQueueItemIDs, saved with the game). The widget shows the head item in a glowing circle; a tap
// places it on the free cell nearest the widget and flies it there.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/ui_image.h"

class BaseMergeItem;
class UserData;

class RewardQueue : public GameComponent {
public:
    static constexpr const char* kNoSpaceToast = "Not enough space, consider selling or collecting items!";
    static constexpr const char* kErrorToast = "Error Occured";

    // Parts set by the scene's template.
    engine::Handle<engine::Object> content;  // hidden while the queue is empty
    engine::Handle<engine::UiImage> bubbleItemImage;
    engine::Handle<engine::Animator> glowCircle;           // bool "circle": on while the queue holds items
    std::optional<engine::AnimationCurve> spawnAnimCurve;  // the flight's lift; without one the item slides
    float spawnAnimCurveHeight = 0.0f;                     // world units
    float spawnAnimCurveDuration = 0.0f;                   // seconds

    std::optional<std::string> currentItem;  // the head item shown
    UserData* user = nullptr;

    void AddReward(const EventDataItemID& e);
    void SetReward();
    // Takes one reward from the queue onto the board, or tells the player why it cannot.
    void OnClickReward();
    void SpawnAnimation(glm::vec3 start, glm::vec3 end, BaseMergeItem& item);

protected:
    void OnEnable() override;

private:
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kSlideSeconds = 0.2f;

    // The board's world point under the widget.
    glm::vec3 WorldUnderWidget() const;
    void EndLevelUpRewardsStep();
};

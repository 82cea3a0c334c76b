#pragma once
// The reward flight of a repair: copies of a reward's picture pop up at one point of the screen, spread to their
// own points and fly into a HUD counter, which counts up as they land (the XP kind moves its meter too). The
// scene holds one for each kind that a repair pays; each answers only "show-reward-anim" of its own kind.
#include <cstdint>
#include <string>
#include <vector>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class UserData;

class ShowReardAnim : public GameComponent {
public:
    static constexpr float kSpreadSeconds = 0.15f;  // and 0.05 s more for each later copy
    static constexpr float kSpreadPerCopy = 0.05f;
    static constexpr float kHomeSeconds = 0.45f;  // and 0.03 s more for each later copy
    static constexpr float kHomePerCopy = 0.03f;
    static constexpr float kPunchAfter = 1.08f;
    static constexpr float kPunchShare = -0.2f;  // of the counter frame's own scale
    static constexpr float kPunchSeconds = 0.18f;
    static constexpr float kPunchPerCopy = 0.04f;
    static constexpr float kPunchElasticity = 0.2f;
    static constexpr float kCollectVolume = 0.05f;
    static constexpr float kMeterSeconds = 0.5f;
    static constexpr float kRingHalfWidth = 69.0f;  // design pixels

    // Set by the template.
    std::string rewardSprite;
    std::vector<engine::Handle<engine::Transform>> images;
    std::vector<engine::Handle<engine::Transform>> movePositions;  // at least as many as `images`
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> startPosition;
    RewardAnimType type = RewardAnimType::None;
    engine::Handle<engine::Label> hudText;
    engine::Handle<engine::Label> level;           // the XP kind only
    engine::Handle<engine::UiImage> outerRing;     // the XP kind only
    engine::Handle<engine::Transform> ringMarker;  // the XP kind only: rides on the meter's end

    UserData* user = nullptr;

    void ShowRewardAnim(const EventDataRewardAnim& e);
    // Sets the level and moves the meter to `xp`; answers the XP gained inside the level "/" its span.
    std::string GetAndSetXpMeterInfo(std::int64_t xp);
    // The count shown as copy `i` of `k` lands, on the way from `start` to `start + v`.
    static std::int64_t StepValue(std::int64_t start, std::int64_t v, std::int32_t i, std::int32_t k);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Fly(std::int64_t start, std::int64_t v, std::int64_t total, bool punch);
};

#pragma once
// The HUD fly-in, one for every counter that gains something: a handful of icons pop up where the gain happened,
// scatter over fixed points and fly into the counter's icon, one launched a frame. Each arrival hands its step of
// the count to the counter; the counter sparkles as the first one lands, and its icon frame punches. When the last icon
// in the air has landed the counter is told to show its true value, so overlapping flights never leave a stale number
// behind. The board and the town raise the same flights through the counters' events.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "ui/ui_burst.h"

class HudFlyIn : public GameComponent {
public:
    static constexpr float kLevelToIcons = 1.5f;      // icons per level of what was collected
    static constexpr float kStartLift = 14.0f;        // design pixels above the gain's point
    static constexpr float kScatterSeconds = 0.34f;   // the first leg, and 0.03 s more for each later icon
    static constexpr float kHomeSeconds = 0.43f;      // the second leg, and 0.03 s more for each later icon...
    static constexpr float kHomeSecondsMost = 0.57f;  // ...up to this
    static constexpr float kPerIconSeconds = 0.03f;
    static constexpr float kPunchAfter = 0.8f;    // from the launch of the first icon
    static constexpr float kPunchShare = -0.2f;   // of the frame's own scale
    static constexpr float kPunchSeconds = 0.3f;  // and 0.04 s more for each icon of the flight
    static constexpr float kPunchPerIcon = 0.04f;
    static constexpr float kPunchElasticity = 0.2f;
    static constexpr float kCollectVolume = 0.05f;
    static constexpr float kIconSize = 52.0f;  // design pixels

    // Set on the counter's template.
    std::string iconSprite;                                           // the picture of one flying icon
    std::vector<engine::Handle<engine::Transform>> scatterPositions;  // at least three, in order
    engine::Handle<engine::Transform> container;                      // put at the start point of each flight
    engine::Handle<engine::Transform> target;                         // where the icons land
    engine::Handle<engine::Transform> iconBase;                       // punched on arrival; none for no punch
    float targetOffsetX = 0.0f;       // design pixels right of the target (the meter's end)
    engine::Handle<UiBurst> landing;  // a few sparks on the counter as the first icon lands; none for none
    engine::Handle<UiBurst> reveal;   // a few sparks where the gain happened as the icons set off; none for none

    // How many icons a gain of `level` flies, capped by the scatter points.
    std::int32_t IconCount(std::int32_t level) const;
    // The count shown as icon `i` of `count` lands, on the way from `start` to `start + amount`.
    static std::int64_t StepValue(std::int64_t start, std::int64_t amount, std::int32_t i, std::int32_t count);

    struct Flight {
        glm::vec3 screenPosition{0.0f};  // screen pixels from the lower left
        std::int32_t level = 1;
        std::int64_t start = 0;  // the count before the gain
        std::int64_t amount = 0;
        std::function<std::int64_t()> wallet;       // the true value, read as the last icon is launched
        std::function<void(std::int64_t)> arrived;  // an icon landed with its step of the count
        std::function<void()> settled;              // the last icon in the air has landed
    };
    // Launches the flight's icons; returns how many fly.
    std::int32_t Launch(Flight flight);
    // Icons launched and not yet landed, of every flight of this counter.
    std::int32_t InFlight() const { return inFlight_; }

private:
    engine::Routine Fly(Flight flight, std::int32_t count);
    void LaunchIcon(const Flight& flight, std::int32_t i, std::int32_t count, std::int64_t step);
    glm::vec3 TargetPoint() const;

    std::int32_t inFlight_ = 0;
};

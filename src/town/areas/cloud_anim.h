#pragma once
// The clouds over one map area that is not yet opened. A locked area's clouds show a sign with the level that
// opens it and wiggle at a tap; once the player's level has made the area ready they show a ready sign and bob,
// and a tap opens the area: its cells join the board, its locked boxes are placed, and the clouds blow away.
// The clouds keep nothing of their own: the area's state is the player's two sets of area numbers.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"

class UserData;

class CloudAnim : public GameComponent,
                  public engine::PointerClickHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    static constexpr const char* kIndication = "cloudIndication";
    static constexpr const char* kBlow = "clouds";
    static constexpr const char* kCloudsLayer = "Clouds";
    static constexpr float kUnlockVolume = 0.65f;
    static constexpr float kFirstGroupStep = 0.01f;  // seconds between the clouds of each group, times their count
    static constexpr float kSecondGroupStep = 0.007f;
    static constexpr float kThirdGroupStep = 0.005f;
    static constexpr float kGoneAfter = 2.5f;
    static constexpr float kWiggle = 0.95f;
    static constexpr float kWiggleInSeconds = 0.13f;
    static constexpr float kWiggleOutSeconds = 0.17f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kCameraSeconds = 0.3f;
    static constexpr float kCameraZoom = 3.0f;

    // Set by the template.
    std::int32_t areaIndex = 0;
    std::vector<engine::Handle<engine::Animator>> clouds1, clouds2, clouds3;  // each one's first child draws it
    engine::Handle<engine::Object> locked;                                    // shown while the area is locked
    engine::Handle<engine::Object> unlocked;                                  // shown while it is ready
    engine::Handle<engine::Label> levelText;

    UserData* user = nullptr;
    bool scaling = false;   // a wiggle or the opening is playing
    bool dragging = false;  // a drag began on the clouds
    glm::vec3 initScale{1.0f};

    void OnAreaReadyToUnlock(const EventDataInt& e);
    // The level whose record first lists the area; 0 when none does.
    static std::int32_t OpeningLevel(std::int32_t area);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData&) override { dragging = true; }
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override { dragging = false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Ready() const;
    void ShowReadyLook();
    void RaiseUnlockTap();
    void Unlock();
    void Wiggle();
    template <class F>
    void ForEachCloud(F&& f);

    engine::Sequence sequence_;
};

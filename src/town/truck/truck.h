#pragma once
// The delivery truck beside the board. Until the player reaches the truck's level it stands broken; then, under
// the tutorial's finger, a tap starts its repair, a timer runs, and a last tap on the bouncing arrow plays the
// unlock show and unlocks deliveries. From then on every order delivered from the drawer is loaded on it: the
// truck turns, drives off along its stops and comes back, and the drawer is free again when it is parked.
//
// It keeps no state of its own: the look is rebuilt at each start from the player's `truckUnlocked`,
// `deliveryEndTime` (the repair's end on the game clock before the unlock, a delivery's end on the device's clock
// after it) and `deliveringTask`.
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "core/task_id.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"

class UserData;

class Truck : public GameComponent,
              public engine::PointerClickHandler,
              public engine::BeginDragHandler,
              public engine::DragHandler,
              public engine::EndDragHandler {
public:
    static constexpr const char* kTag = "Truck";
    static constexpr const char* kFirstStopTag = "TruckFirstStop";
    static constexpr const char* kBrokenTruckTag = "TruckDisabled";
    static constexpr const char* kIdle = "Front_Idle";
    static constexpr const char* kFrontMove = "Front_Move";
    static constexpr const char* kTurn = "Front-Back_Turn";
    static constexpr const char* kBackStart = "Back_Start";
    static constexpr const char* kBackMove = "Back_Move";
    static constexpr const char* kReadyLog = "Truck is ready ";
    static constexpr const char* kLockedText = "Truck Unlocks at Level ";
    static constexpr const char* kDriverIntro = "DriverIntro";
    static constexpr const char* kRepairClip = "Audio/Clips/truck_repair";
    static constexpr float kCamSeconds = 0.3f;
    static constexpr float kCamZoom = 3.0f;
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kUnlockVolume = 0.65f;
    static constexpr float kDeliverVolume = 0.25f;
    static constexpr float kRepairVolume = 0.05f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kOutlinePulseSeconds = 2.0f;
    static constexpr float kPopupSeconds = 0.3f;
    static constexpr float kArrowShowSeconds = 0.2f;
    static constexpr float kArrowHideSeconds = 0.3f;
    static constexpr float kIntroPointerDelay = 0.5f;
    static constexpr float kRepairStartDelay = 2.0f;
    static constexpr int kNeverRepairedDays = 7;

    // Set by the template.
    std::vector<engine::Handle<engine::Transform>> positions;  // 0 parking, 1 turning point, 2 far point
    engine::Handle<engine::Object> xpReward, coinReward, gemReward;
    engine::Handle<engine::Transform> xpRewardPosition, coinRewardPosition, gemRewardPosition;
    engine::Handle<engine::SkeletonAnimation> truckAnim;
    engine::Handle<engine::Object> repairAnimParent;
    engine::Handle<engine::SpriteRenderer> truckEnabled1, truckEnabled2;
    engine::Handle<engine::SpriteRenderer> truckDisabled;
    engine::Handle<engine::ParticleSystem> dustySmoke, shinySmoke;
    std::vector<engine::Handle<engine::SpriteRenderer>> reqItemSprites;
    std::vector<engine::Handle<engine::Transform>> itemsFallStart, itemsFallEnd;
    engine::Handle<engine::UiImage> buildInProgressIcon;
    engine::Handle<engine::Label> buildTimerText;
    engine::Handle<WorldUIScaler> buildPopup;
    glm::vec3 popupDefaultScale{1.0f};  // the popup's scale at the scaler's base zoom
    engine::Handle<engine::AudioSource> truckDeliverSound, truckRepairSound;
    engine::Handle<engine::SpriteRenderer> truckYellowOutline;
    engine::Handle<engine::SpriteRenderer> bounchingArrow;

    // Run-time state.
    float buildTimeLeft = 0.0f;  // seconds of repair left; 0 when none runs
    double lastMinimized = 0.0;  // the host clock at the last trip to the background; 0 before
    glm::vec3 buildInProgressIconScale{1.0f};
    UserData* user = nullptr;

    // A tap on the truck, or the scene button bound to it.
    void OnClickTruck();
    void OnPointerClick(engine::PointerEventData& e) override;
    // Drags that begin on the truck are taken and go nowhere.
    void OnBeginDrag(engine::PointerEventData& /*e*/) override {}
    void OnDrag(engine::PointerEventData& /*e*/) override {}
    void OnEndDrag(engine::PointerEventData& /*e*/) override {}

    void StartTruckAnim(const EventDataTaskByBatch& e);
    void DeactivateRewards();
    void TapPointerOnTruck(const EventDataBool* intro);
    void OnTapOutside();
    void OnMute(const EventDataBool& muted);

    void StartTruckUnlockSequence();
    void SetBuildPopup(bool open);
    void RepositionTruck();
    void DisplayTruck();
    engine::Routine StartDelivery(TaskID order);
    engine::Routine StartBuildingTimer();

    // Where delivered items fly, and the broken truck, which the camera shows while the truck is locked.
    glm::vec3 FirstStop() const;
    glm::vec3 BrokenTruckPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void MoveCamTo(glm::vec3 at) const;
    void PlaceTruck(std::size_t stop);
    void HideItemSprites();
    void ResetRewards();
    void ShowArrow();
    void ShowRepair(bool shown);
    void EndRepair();
    void OnTruckComplete();
    engine::Routine RestoreDelivery(double left);
    engine::Transform* Body() const;

    engine::Sequence outlinePulse_, popupSeq_, unlockShow_;
    engine::Tween arrowFade_;  // the arrow fading after its tap
    bool popupOpen_ = false;
};

#pragma once
// The tutorial of the board scene. It leads a new player with a finger that taps or swipes over items, buildings,
// customers and buttons, and with dark masks that single out a HUD button, from the first order to the first
// buildings of each new level. Nothing of its progress is saved: every step decides from the player state whether
// it is due, so after a restart the tutorial picks up where the player stands. The step flags it shares with the
// rest of the game live in TutorialState; this component rebuilds them each time the scene is made.
//
// The steps read top to bottom in their own files: the opening and the order guides, the install and use steps,
// and the hints for a player who is stuck or lacks an item.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/item_family.h"
#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "ui/tutorial/finger_trail.h"
#include "ui/tutorial/tutorial_mask.h"

class UserData;

class Tutorial : public GameComponent {
public:
    static constexpr const char* kSceneName = "MergeBoardScene";
    static constexpr const char* kCameraTag = "MergeSceneCam";
    static constexpr int kEndless = 2147483647;  // loops of a finger animation
    // The camera's rest over the board, and how it glides to a point of interest.
    static constexpr glm::vec3 kBoardView{-2.5f, 0.5f, 0.0f};
    static constexpr float kCamSeconds = 0.3f;
    static constexpr float kCamZoom = 3.0f;
    static constexpr glm::vec3 kBuildingView{0.0f, 1.66f, 0.0f};  // from a building to the camera's aim
    // The finger's beat: press, (a second press), lift, rest.
    static constexpr float kPressScale = 0.7f;
    static constexpr float kDoublePressScale = 0.85f;
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kDoublePressSeconds = 0.15f;
    static constexpr float kTapRestSeconds = 0.7f;
    static constexpr float kSwipeSeconds = 0.75f;
    static constexpr float kSwipeFadeSeconds = 0.25f;
    static constexpr float kSwipeRestSeconds = 0.2f;

    // Set by the template.
    engine::Handle<engine::Object> fingerPointer;    // in the board's world
    engine::Handle<engine::Object> fingerPointerUI;  // on the screen, above the dialogs
    engine::Handle<engine::ParticleSystem> fingerTrailParticles;
    engine::Handle<FingerTrail> fingerTrailParticlesUI;
    engine::Handle<engine::Object> storeButton;
    engine::Handle<TutorialMask> storeButtonMask;
    engine::Handle<engine::Object> storeButtonParent;
    int storeButtonSiblingIndex = 0;
    engine::Handle<engine::Object> truckButton;
    engine::Handle<TutorialMask> truckButtonMask;
    engine::Handle<engine::Object> truckButtonParent;  // the truck button's own place while it is lifted
    int truckButtonSiblingIndex = 0;
    engine::Handle<engine::Object> topUILayer;  // drawn above the masks
    std::vector<engine::Handle<engine::Object>> walkInParent, walkInStartPos, walkInEndPos;

    // The finger.
    void TapSeq(engine::Handle<engine::Transform> tapPosition, glm::vec3 offset, bool isUI, bool isDoubleTap);
    void SwipeSeq(engine::Handle<engine::Transform> start, engine::Handle<engine::Transform> end, glm::vec3 offset,
                  bool isUI);
    void DisableFingerPointer(bool isUI);
    bool FingerShowing() const;
    // What the finger shows now, for whoever watches it (tests): the target of its tap, the ends of its swipe.
    bool Tapping() const { return tapSeq.IsActive(); }
    bool Swiping() const { return swipeSeq.IsActive(); }
    engine::Handle<engine::Transform> tapTarget, swipeStart, swipeEnd;
    glm::vec3 fingerOffset{0.0f};  // from the target to the fingertip
    bool fingerOnScreen = false;   // the screen finger, not the world one
    // Where the fingertip rests over a target: the middle of a screen control, or of the shape a world object
    // takes touches with (its position when it has none), each plus the offset; when a touch there would take
    // something else (a neighbour in front, or nothing), the nearest point well inside the target's shape.
    glm::vec3 Aim(const engine::Transform& target, glm::vec3 offset, bool isUI) const;
    glm::vec3 TipOver(const engine::Transform& target) const { return Aim(target, fingerOffset, fingerOnScreen); }

    // The store-button step: the step's flag goes on, the HUD darkens round the store button and the finger taps
    // it; the store then opens on `selectedSectionEnum`.
    void AddTapSequenceInStore(const std::string& tutorialID, std::int32_t selectedSectionEnum);
    // The camera glides back over the board; `payload` true locks panning and zooming, else frees them.
    void PanOnMergeBoard(const EventDataBool* payload);

    // The opening and the order guides.
    void Intro();
    void FirstOrder();
    void TaskGuide(std::int32_t batchID, std::int32_t taskID);
    void SecondBatchStart();
    engine::Handle<engine::Transform> FirstCustomerOrSpot() const;
    // Leads the finger, through producer taps and merges, until the board holds `requirement` items `itemID`.
    void GuideToProduceItem(const std::string& itemID, std::int32_t requirement, std::function<void()> callback);
    void GuideToGetProducer(ItemFamily family, std::function<void()> callback);

    // The install and use steps.
    bool TutorialCheckForBuilding(std::int32_t sectionID, std::int32_t buildingID) const;
    void CowShedInstall();
    void BakeryInstall();
    void HouseInstall();
    void SchoolInstall();
    void CowShedUse();
    void CowShedUseUtil();
    void TruckUnlock();

    // The hints.
    void OnUserStuck();
    std::string GetTaskForHint(std::int32_t currentLevel) const;
    void ResetUserStuckPointer();
    void HintsOnMissingItem(const EventDataStr& e);
    void GetRequiredWheat();

    // Bus handlers.
    void TapPointer(const EventDataTapPointer& e);
    void DisablePointer(const EventDataDisablePointer& e);
    void DisableStoreButtonMask();
    void DisableTruckButtonMask();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Finger {
        engine::Object* object = nullptr;
        glm::vec3 rest{1.0f};
    };
    Finger FingerFor(bool isUI) const;
    void StopPointerAnimation();
    void StopTrails(bool clear);
    void PlayTrail(bool isUI);
    void StopTrail(bool isUI);
    void SetFingerAlpha(bool isUI, float alpha);
    void HideStoreMask();
    void HideTruckMask();

    // Runs `action` from the wait-list once the board scene shows and no blocking dialog is open, while this
    // controller still exists. Start times are in the wait-list's milliseconds.
    void WaitListed(std::function<void()> action, std::int64_t startTime = 0, std::int64_t wait = 0);
    // Runs `action` after `seconds` of game time, while this controller exists.
    void After(float seconds, std::function<void()> action);
    void RaiseMoveCam(glm::vec3 to);
    void InstallStep(const char* tutorialID, std::int32_t section, std::int32_t building, bool truckCondition);

    engine::Routine StartUp();
    engine::Routine FollowTarget(engine::Handle<engine::Transform> target, glm::vec3 offset, bool isUI);
    engine::Routine WatchSwipe(engine::Handle<engine::Transform> start, engine::Handle<engine::Transform> end,
                               glm::vec3 offset, bool isUI);
    engine::Routine SpawnerTap(engine::Handle<engine::Transform> item, std::string itemID, std::int32_t count,
                               std::function<void()> taskFunc);
    engine::Routine ItemMerge(engine::Handle<engine::Transform> item1, engine::Handle<engine::Transform> item2,
                              std::function<void()> taskFunc, float delay);
    engine::Routine Delayed(float seconds, std::function<void()> action);

    UserData* user = nullptr;
    glm::vec3 fingerAnimScale{1.0f};
    glm::vec3 fingerAnimScaleUI{1.0f};
    engine::Sequence tapSeq;
    engine::Sequence swipeSeq;
    engine::Handle<engine::Camera> cam;
};

#pragma once
// The controller of the board scene, where the whole game is played: the merge board and the town side by side on
// one map. At each load of the scene it builds the board's objects from the player state (the items of the opened
// areas, the buildings, the walk-in customers), installs the first factory, clears the clouds of the opened areas
// and allows saving. While the scene runs it moves the selection marker after the selected item, gates the
// interface by level, slides the panels out and back, frames a building's edit mode, carries the one bubble visual
// that duplicate bubbles share, answers taps on empty ground and resets the game.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building_item.h"
#include "board/producer_item.h"
#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tilemap/tilemap.h"

class UserData;

class MergeBoardScene : public GameComponent {
public:
    static constexpr const char* kSceneName = "MergeBoardScene";
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kPanelTravel = 500.0f;  // design pixels a hidden panel moves off screen
    static constexpr float kPanelReturnSeconds = 1.0f;
    static constexpr std::int32_t kDefaultFactorySection = 4;
    static constexpr std::int32_t kDefaultFactory = 5;

    // Class-wide for the run.
    struct Shared {
        std::int32_t truckUnlockLevel = 4;   // the level at which the truck and deliveries unlock
        bool sceneInitialized = false;       // set at the end of the first start, never cleared
        bool editingBuildingExists = false;  // the last "open-edit-mode" payload's flag
    };
    static Shared& State();

    // Set by the scene's template.
    engine::Handle<engine::Tilemap> tilemap;
    engine::Handle<engine::Tilemap> landTilemap;
    // The wooden frame round the board: its front-left, front-right, back-right and back-left sides.
    std::array<engine::Handle<engine::Tilemap>, 4> boardFrame;
    std::vector<engine::Handle<engine::Tilemap>> unlockedTilemaps;  // index i: the cells of map area i
    std::vector<engine::Handle<engine::Object>> lockedTilemaps;     // index i: the clouds over map area i
    engine::Handle<engine::Object> mergeItemsLayer;
    engine::Handle<engine::Object> buildingsLayer;
    engine::Handle<engine::Object> selectObject;
    engine::Handle<engine::Object> coinsHUD;
    engine::Handle<engine::Object> shop, panLock, infoTab, storeButton, populationInfo, truckButton;
    engine::Handle<engine::Object> duplicateBubble;
    engine::Handle<engine::Animator> duplicateBubbleAnimator;  // bools "bubbleIdle" and "bubbleBust"
    std::vector<engine::Handle<engine::Object>> topUI, rightUI, leftUI;
    engine::Handle<engine::Object> editModeScreen;
    engine::Handle<engine::Object> editModeMask;
    engine::Handle<engine::Object> editModeConfirmBtn;
    std::vector<engine::Handle<engine::Object>> walkInStartPos, walkInEndPos, walkInParent;
    engine::Handle<engine::Object> resetButton;

    // Run-time state.
    bool pendingTouch = false;  // a touch began on the board and has not ended
    bool isPan = false;         // the current touch moved
    bool selectAnimPlaying = false;
    engine::Handle<BuildingItem> editingBuilding;
    double lastActive = 0.0;                          // real seconds since the run began, at the last touch
    engine::Handle<BaseProducerSpawner> idleSpawner;  // the producer the idle watcher makes bounce, or none
    glm::vec3 selectObjectScale{1.0f};
    UserData* user = nullptr;

    // Bound to the scene's controls.
    void CloseEditMode();
    void ConfirmEdit();
    void OnClickBuildingStore();
    void ResetGame();
    void InstallDefaultBuildings() { InstallBuilding(kDefaultFactorySection, kDefaultFactory); }
    void UnlockCoinsHUD();
    // Queues the level-up modal of `level` on the wait-list, to look at it without earning the level.
    void Test(std::int32_t level);

    // Hides the selection marker.
    void TapOutside();
    // Places one building of a kind at its fixed position, finished, when none stands yet.
    void InstallBuilding(std::int32_t sectionID, std::int32_t buildingID);
    void ResetGame(std::int32_t resetLevel);
    void ShowWholeUI(bool show);

    // Listeners.
    void OnSelectionChange(const EventDataVector3* data);
    void OnItemDestroy(const EventDataVector3* data);
    void OnAreaUnlocked();
    void BurstDuplicateBubble();
    void SetDuplicateBubble(const EventDataTransform& e);
    void OnUnhideUI();
    void OnHideUI();
    void OpenEditMode(const EventDataBuilding& e);
    void OnTruckUnlock();
    void UpdateUI();
    void OnConfirmReset(const EventDataInt* e);
    void QueueNextCustomer(const EventDataFloat& e);
    // Flies an item object along a curve lifted over the straight way, in front of the others.
    void StartFlyAnimation(const EventDataFlyAnimation& e);
    // Starts the watch over an idle player, once per load of the scene.
    void IsUserInactive();
    // Stops the bounce of the producer the idle watcher chose (a modal opened).
    void StopPlayerIdleBounce();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static constexpr float kMarkerPunch = 0.1f;
    static constexpr float kMarkerPunchSeconds = 0.5f;
    static constexpr int kMarkerPunchVibrato = 2;
    static constexpr float kBubbleBurstVolume = 0.6f;
    static constexpr float kBurstSeconds = 1.0f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr std::int64_t kTestDelayMillis = 5000;  // game time before the wait of the queued modal
    static constexpr std::int64_t kTestWaitSeconds = 1;

    void InitializeBoard();
    // Draws the cells of the opened areas as the board.
    void ShowBoardTiles();
    void RestoreBoard();
    void RestoreBuildings();
    bool RestoreCustomers();
    void StartNextCustomerTimer();
    void OnTouch();
    engine::Routine NextCustomerAfter(float seconds);
};

#pragma once
// A crop field on the town land: a building that grows one crop through its stage pictures on the game clock and,
// once the crop is ripe, puts the first item of its chain on the board beside it at a tap and starts again.
// While the crop grows a tap opens a small popup that finishes the growth for gems, free in its last 30 seconds.
// The only saved growth state is the moment of the last harvest, in the building's record.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building_item.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class CropField : public BuildingItem {
public:
    static constexpr float kRipeVolume = 1.0f;
    static constexpr float kDropVolume = 1.0f;
    static constexpr float kFlySeconds = 0.2f;
    static constexpr float kCameraSeconds = 0.3f;
    static constexpr float kCameraZoom = 3.0f;
    static constexpr float kTutorialHandoffSeconds = 0.3f;
    static constexpr const char* kWheatSpawner = "26-1";  // the first wheat producer: its discovery ends the lesson

    // Set by the template.
    engine::Handle<engine::Object> colliderObj;          // carries the field's tap collider
    engine::Handle<engine::UiImage> cropInProgressIcon;  // its parent is the growth marker
    engine::Handle<WorldUIScaler> cropSkipPopup;
    engine::Handle<engine::Object> cropCompletedIcon;  // the ripe marker
    engine::Handle<engine::UiImage> spawnerItemImage;
    engine::Handle<engine::SpriteRenderer> cropStageSprite;
    engine::Handle<engine::SpriteRenderer> cropBase;
    engine::Handle<engine::Label> cropSkipCost, cropSkipFree, cropSkipTimerTxt, buildingNameOnCropSkipTooltip;

    float cropTimer = 0.0f;              // seconds of growth left; 0 when ripe
    std::int32_t cropGrowStage = 0;      // 1 .. stages-1 growing, stages ripe, 0 none
    std::vector<std::string> cropTiles;  // the sprite of each stage, stage k at k - 1
    float timePerStage = 1.0f;

    void Initialize() override;
    void OnCreate() override;
    void SetBuildingSprite() override;
    void SetColliders() override {}
    void HideWhileEdit() override {}
    void UnhideAfterEdit() override {}
    void SetTagForEdit() override;
    void SetTagForNonEdit() override;
    void OnClickItem() override;
    void OnTapOutside() override;
    void OnTapOtherItem(const EventDataBuilding& e) override;

    // The harvest: the item on the board beside the field, and the crop again from its first stage.
    void SpawnProduct(const std::string& itemID);
    void OnSkipCropTimer();
    void SetCropSkipPopup(bool open);
    bool CropPopupOpen() const;
    // The first order is the wheat lesson's, and its wheat producer lies on the board.
    bool CheckTutorialPhase() const;
    std::int32_t Stages() const;
    bool Ripe() const { return cropTimer <= 0.0f; }

    void CheckForTutorialsOnCreate();
    void CheckForTutorialsOnCropComplete();
    void CheckTutorialsOnSpawn();
    void CheckForTutorialOnFreeCropSkip();
    void DisableTutorialsOnFreeCropSkip();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::int32_t StageFor(float timer) const;
    void BecomeRipe();
    void PlayRipeSound();
    void ShowGrowthMarker(bool show);
    void ShowRipeMarker(bool show, bool withSound);
    void ShowSkipLabels();
    void PointAt(engine::Transform& target, glm::vec3 offset);
    void HidePointer();

    glm::vec3 cropSkipPopupScale{1.0f}, cropInProgressIconScale{1.0f}, cropCompletedIconDefScale{1.0f};
};

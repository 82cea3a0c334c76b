#pragma once
// One cooking slot of the recipe modal, the view of one entry of the factory's slots: locked (bought for gems),
// idle (the make button), making (the time left and a skip for gems, free in the last 30 seconds) or ready (the
// product pulsing on its rays, collected onto the board next to the factory). Slot 1 is the factory's own timer
// too: the slot watches its entry and follows whatever the factory does to it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "board/building_data.h"
#include "board/factory_slot.h"
#include "config/buildings_config.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "player/cell.h"

class FactoryModal;

class FactorySlotPrefab : public GameComponent, public engine::DropHandler {
public:
    static constexpr const char* kBuyToUnlock = "Purchase with gems to unlock this slot";
    static constexpr const char* kTapCollect = "Tap Collect to make another item";
    static constexpr const char* kMaking = "Item Making in Progress...";
    static constexpr const char* kMissing = "Some items are missing!";
    static constexpr const char* kNotEnoughGems = "Not enough Gems. Purchase gems in Shop!";
    static constexpr const char* kNotEnoughGemsToBuy = "Not Enough Gems";
    static constexpr const char* kNoSpace = "Not enough space, consider selling or collecting items!";
    static constexpr const char* kError = "Error Occured";
    static constexpr float kIngredientFlySeconds = 0.4f;
    static constexpr float kProductFlySeconds = 0.2f;
    static constexpr float kMoveSeconds = 0.4f;

    // Set on the template.
    engine::Handle<engine::UiImage> recipeImage;
    engine::Handle<engine::Label> timer;
    engine::Handle<engine::Label> recipeTime;  // optional
    engine::Handle<engine::CanvasGroup> timerObj;
    engine::Handle<engine::Label> skipCost, skipFree;
    engine::Handle<engine::Object> skipButton, makeButton;
    engine::Handle<engine::UiImage> progressBarImage;  // optional
    engine::Handle<engine::Object> readyToCollect;
    engine::Handle<engine::UiImage> readyTick;
    engine::Handle<engine::Object> enabledBG, disabledBG;
    engine::Handle<engine::UiImage> rays;
    engine::Handle<engine::Label> slotCostTxt;
    engine::Handle<engine::UiImage> makeButtonImage;

    std::optional<Cell> nearestTileToConverter;
    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    const BuildingType* buildingType = nullptr;
    float timeleft = 0.0f;
    std::shared_ptr<BuildingData> buildingData;
    std::int32_t slotIndex = 0;
    engine::Handle<FactoryModal> factoryModal;
    double lastMinimized = 0.0;

    void Initialize(FactoryModal& modal, std::int32_t index, std::shared_ptr<BuildingData> building,
                    std::shared_ptr<const BuildingsConfig> config);
    void OnClickMake();
    void OnClickSkip();
    void OnClickCollect();
    void OnClickLockedSlot();
    void OnDrop(engine::PointerEventData& e) override;
    bool MakeRecipe(const std::string& outputID);
    void RefreshSlot();
    void UpdateOnCollect();
    bool AreAllIngredientsAvailable() const;
    std::string GetUnavailableIngredient() const;
    void SetDefault();
    void StartProcessingSeq();
    void StartReadySeq();
    void CheckTutorialOnComplete();

    // What the slot shows: absent key, empty key, a record still making, a record ready.
    enum class State { Locked, Idle, Making, Ready };
    State CurrentState() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    const FactoryInfo& Recipe() const { return *buildingType->factoryConfig; }
    std::map<std::int32_t, std::optional<FactorySlot>>& Slots() const;
    void ShowReadyLook();
    void Show(const engine::Handle<engine::Object>& part, bool shown);
    void NoteEntry();
    void StartRays();

    engine::Sequence processingSeq_, readySeq_, raysSeq_, makeButtonBreathingSeq_, collectSeq_, makeSeq_;
    glm::vec3 skipButtonDefaultScale_{1.0f}, readyToCollectDefaultScale_{1.0f}, makeButtonDefaultScale_{1.0f};
    std::optional<std::optional<FactorySlot>> knownEntry_;  // the entry as last shown: absent, empty or a record
    bool freeShown_ = false;
};

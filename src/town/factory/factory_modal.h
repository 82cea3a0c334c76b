#pragma once
// The recipe modal: one factory shown as a workshop. A column slides in from the left with the factory's recipe
// card (the output item, its ingredients with how many of each the board holds, the making time) and its row of
// cooking slots, where the recipe is made, sped up, collected, and more slots are bought for gems. The orders
// button and the XP meter slide along, and the factory's footprint is marked with white tiles while it is open.
// One cached instance serves every factory; each opening fills it for the factory passed in.
#include <memory>
#include <vector>

#include "board/building_data.h"
#include "config/buildings_config.h"
#include "core/events/event_payloads.h"
#include "core/modals/base_modal.h"
#include "engine/core/handle.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"

class FactoryProcessingCard;
class FactorySlotPrefab;
class TaskDrawerButton;
class UserData;

class FactoryModal : public BaseModal, public engine::DropHandler {
public:
    static constexpr const char* kNoSlotFree = "No slot is free!!";
    static constexpr float kShownX = 300.0f;  // anchored x of the column when open, and 0 when closed
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kMeterSlideSeconds = 0.35f;
    static constexpr float kButtonGap = 40.0f;  // the orders button stops this far short of its open place
    static constexpr float kDimAlpha = 0.706f;

    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    const BuildingType* buildingType = nullptr;
    std::shared_ptr<BuildingData> buildingData;
    UserData* user = nullptr;

    // Set on the template.
    engine::Handle<engine::Label> factoryName;
    std::vector<engine::Handle<FactoryProcessingCard>> factoryCards;
    std::vector<engine::Handle<FactorySlotPrefab>> factorySlotsPrefabs;
    engine::Handle<engine::Transform> slide;  // the column that slides in
    engine::Handle<engine::Object> recipesHolder, cookingSlotsHolder, closeButton;
    bool isDropActive = true;

    static bool isDragging;         // a recipe card is being dragged
    static bool wasTaskDrawerOpen;  // the orders drawer was open when the modal opened

    EventDataMoveCam initialCamState;
    engine::Handle<TaskDrawerButton> taskDrawerButton;
    engine::Handle<engine::Transform> xpHudRect;

    void Initialize(std::shared_ptr<BuildingData> building, const EventDataMoveCam& camState);
    void Show() override;
    void Hide() override;
    void OnClickClose();
    void OnBackGroundClick();
    void OnDrop(engine::PointerEventData& e) override;
    // Whether any open slot holds a record.
    bool IsProcessing() const;
    void DisableAll();
    void ChangeChildOrder(const EventDataStr& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleWhiteTiles(bool on);
    void OpeningTutorialCheck();
    void FindHud();

    engine::Sequence openSeq_, closeSeq_;
    engine::Connection backKey_;
    float meterRestX_ = 0.0f;
};

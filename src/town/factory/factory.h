#pragma once
// A factory or an animal shed on the town land: a building that, once installed, makes its output item on a
// timer and puts it on the board next to itself. While the item is being made a tap opens the skip popup (the
// time left, a skip for gems, free in the last 30 seconds, and the button of the recipe modal); when the item is
// ready a tooltip with its picture stands over the building and a tap drops it onto the board and starts the next.
//
// The timer is slot 1 of the building's FactoryData, which the recipe modal shows as its first slot too. The
// factory watches that record: whatever the modal does to it (a make, a skip, a collect) shows here within a
// frame, and a product the modal collected is never collected again from the building.
//
// The sheep pen stands locked behind its lock until the milk has been found or the player is past level 2.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "board/building_item.h"
#include "board/factory_slot.h"
#include "config/buildings_config.h"
#include "core/events/event_payloads.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class Factory : public BuildingItem {
public:
    static constexpr const char* kMilk = "36-1";     // the cow shed's product: its tutorial is over once found
    static constexpr const char* kSeeds = "26-1";    // the seed barn's product
    static constexpr const char* kToolbox = "54-1";  // the tool workshop's product, the tutorial's first producer
    static constexpr const char* kNoSpace = "Not enough space, consider selling or collecting items!";
    static constexpr const char* kNotEnoughGems = "Not enough gems !";
    static constexpr const char* kError = "Error Occured";
    static constexpr float kFlySeconds = 0.2f;
    static constexpr float kAfterInstallSeconds = 0.5f;  // the first product is ready this long after the install
    static constexpr float kRestoreReadyTimer = 0.1f;    // a product that became ready away comes with its animation
    static constexpr float kCollectVolume = 1.0f;
    static constexpr float kDropVolume = 1.0f;
    static constexpr float kSkipVolume = 0.65f;
    static constexpr float kLockFadeSeconds = 1.0f;
    static constexpr float kCaptionDelay = 0.3f;
    static constexpr std::int32_t kLockedSection = 5, kLockedBuilding = 1;  // the sheep pen
    static constexpr std::int32_t kLockLiftLevel = 2;                       // above it the pen is open

    // Set by the template.
    engine::Handle<engine::Object> completedItemTooltip;
    glm::vec3 completedItemTooltipDefScale{1.0f};
    engine::Handle<engine::UiImage> completedItemImg;
    engine::Handle<engine::SpriteRenderer> lockImage;
    std::string lockImage1, lockImage2;                  // the closed lock and the opening one
    engine::Handle<engine::UiImage> itemInProgressIcon;  // radial; its parent is the progress badge
    glm::vec3 itemInProgressIconScale{1.0f};
    engine::Handle<WorldUIScaler> itemSkipPopup;
    glm::vec3 itemSkipPopupScale{1.0f};
    engine::Handle<engine::Label> itemSkipCost;
    engine::Handle<engine::Label> itemSkipFree;
    engine::Handle<engine::Label> itemSkipTimerTxt;
    engine::Handle<engine::Label> buildingNameOnItemSkipTooltip;
    engine::Handle<engine::SpriteRenderer> glowOnReady;
    engine::Handle<engine::ParticleSystem> particlesOnCollect;

    float itemTimer = 0.0f;  // seconds left of the current item; 0 when ready or not running

    void Initialize() override;
    void OnCreate() override;
    void OnClickItem() override;
    void OnBuildingUnlock() override;
    void UnlockOnBuildComplete() override;
    void OnTapOutside() override;
    void OnTapOtherItem(const EventDataBuilding& e) override;

    // The skip popup's button, and its recipe button.
    void OnSkipCropTimer();
    void OnClickRecipe();
    void SetItemSkipPopup(bool open);
    bool SkipPopupOpen() const;
    // Puts the item on the board beside the building and starts the next one.
    void SpawnProduct(const std::string& itemID);
    // True while the sheep pen is locked, showing its lock.
    bool CheckLockState();
    bool Locked() const;
    // A ready factory ignores taps while the first orders are played with a toolbox on the board.
    bool CheckTutorialPhase() const;
    bool ReadyTooltipShown() const;
    void ShowSpawnerReadyAnimation();
    void FactoryAnimationOnProductSpawn();
    void HideCompletedRecipe(const EventDataInt& slot);

    void CheckForTutorialsOnCreate();
    void CheckForTutorialsOnUnlock();
    // `product` is where the product landed, when there is one.
    void CheckTutorialsOnSpawn(std::optional<glm::vec3> product = std::nullopt);

    const FactoryInfo& Recipe() const { return *buildingType->factoryConfig; }
    std::string Output() const { return Recipe().outputItem.value_or(""); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::optional<FactorySlot>& Slot1();
    // Stands the tooltip, the badge, the popup, the lock and the glow over the footprint.
    void PlaceParts();
    // Takes the state from slot 1 as it now stands, after a change the building did not make itself.
    void FollowSlot1();
    void NoteSlot1();
    void ShowReady(bool withAnimation);
    void ShowBadge(bool show);
    void ShowFreeTag(bool free);
    void Bounce();
    bool Counting() const;

    std::optional<FactorySlot> knownSlot1_;  // slot 1 as the building last saw it or set it
    engine::Sequence bounceSeq_, glowSeq_;
};

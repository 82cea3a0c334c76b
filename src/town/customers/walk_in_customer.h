#pragma once
// A walk-in customer: a townsperson who walks up to one of the three waiting places beside the board and asks for
// one order. Story customers carry the configured orders of the first batches while the truck is still broken;
// the others carry a one-item walk-in order. A small bubble shows the items with a tick on each the board holds;
// a tap opens the menu with the items, the rewards, "Deliver" and, for a walk-in order, "Skip". Delivering or
// skipping frees the place at once, fades the customer out in 2 s and sets up who comes next. The place is kept
// in the player state, so a waiting customer stands where it stood, with its order, after a restart.
//
// What a customer starts for after it has gone (the next story customers, the tutorial's next step) is given to
// the scene, so it runs on once the customer is removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>
#include <glm/vec3.hpp>

#include "config/tasks_config.h"
#include "core/events/game_component.h"
#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "town/customers/walk_in_places.h"

class UserData;
class WorldUIScaler;

class WalkInCustomer : public GameComponent, public engine::PointerClickHandler {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/WalkInCustomer/WalkInCustomer";
    static constexpr std::string_view kItemsMissingText = "Items are missing!";
    static constexpr std::string_view kChainInfoModal = "ChainInfoModal";
    static constexpr const char* kSortingLayer = "Items";
    static constexpr float kWalkSeconds = 4.0f;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kMenuSeconds = 0.3f;
    static constexpr int kOpenMenuOrder = 1;  // among the world's canvases
    static constexpr float kBubbleShrinkSeconds = 0.2f;
    static constexpr float kLeaveSeconds = 2.0f;
    static constexpr float kNextStorySeconds = 0.5f;  // a batch-1 delivery's next story customer follows this soon
    static constexpr float kStoryStagger = 1.5f;      // between two story customers walking in
    static constexpr float kReturnWhileTruckLocked = 2.0f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kWalkInDeliverWidth = 600.0f;  // beside the skip button
    static constexpr float kStoryDeliverWidth = 1000.0f;  // alone
    static constexpr float kTutorialCamLift = 0.5f;
    static constexpr float kTutorialCamSeconds = 0.3f;
    static constexpr float kTutorialCamZoom = 2.5f;
    static constexpr float kTutorialUnlockSeconds = 6.0f;  // the camera stays locked this long after a guided delivery
    static constexpr float kTutorialNextSeconds = 0.3f;
    static constexpr const char* kMissingGuideItem = "37-2";  // the item whose lack order (2, 6) explains

    // Set by the template.
    engine::Handle<engine::Object> skeletonHolder;
    engine::Handle<engine::Object> minTooltip;  // the bubble
    glm::vec3 minTooltipScale{1.0f};
    engine::Handle<engine::Object> maxTooltip;  // the menu's panel, with its world scaler
    engine::Handle<WorldUIScaler> maxTooltipScaler;
    engine::Handle<engine::Object> skipButton;
    glm::vec3 maxTooltipScale{1.0f};
    engine::Handle<engine::Label> coinReward, xpReward;
    std::vector<engine::Handle<engine::UiImage>> minItems, minItemsAvailable;
    std::vector<engine::Handle<engine::UiImage>> maxItems, maxItemsAvailable;  // each menu picture in its holder
    engine::Handle<engine::Object> menu;
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::UiImage> sellButton;
    engine::Handle<engine::UiImage> seperator;
    // Lays the bubble and the menu out for a number of items (the template knows their slots).
    std::function<void(std::size_t)> layOutItems;

    // Run-time state.
    std::string character;
    std::int32_t walkInPosIndex = -1;
    std::shared_ptr<const WalkInTasksConfig> walkInTasksConfig;
    engine::Handle<engine::SkeletonAnimation> charAnim;
    std::int32_t batchID = 0;
    std::int32_t taskID = 0;
    TaskID randomTask;
    WalkInPlaces places;
    UserData* user = nullptr;
    engine::Handle<engine::Camera> cam;
    bool allowTap = false;
    std::string idle, talk, walk;  // the character's animations
    tsl::ordered_map<std::string, std::int32_t> countByItemID;

    // A new customer from the template under a place's holder, not yet set up.
    static WalkInCustomer* Make(engine::Object& holder);

    // Sets the customer up with an order: a batch below 0 asks for a walk-in order; posIndex -1 takes the lowest
    // free place; curCharName, when not empty, is the character (a restore); prevCharName is one to avoid. False
    // when there is no free place or no walk-in order can be made: the customer is then removed, nothing of it is
    // kept, and the caller must not walk it.
    bool Initialize(std::int32_t batch, std::int32_t task, const WalkInPlaces& walkInPlaces,
                    const std::string& prevCharName, std::int32_t posIndex, const std::string& curCharName);
    // Walks in from the place's start point; taps open the menu once it stands.
    void Walk();
    // Stands at the place at once (a restored customer).
    void SetIdle();
    // A configured name that no place holds and is not prevCharName, drawn at random; prevCharName when none.
    std::string GetCharacterName(const std::string& prevCharName);
    std::int32_t GetEmptyWalkInIndex() const;

    // The menu's buttons.
    void OnClickDeliver();
    void OnClickSkip();
    void OpenPopupModal(std::size_t index);  // item picture `index` of the menu, from 0
    void OnPointerClick(engine::PointerEventData& e) override;

    // Brings a story customer for every active order that none holds, one after another.
    void BringAllCustomers();

    bool MenuOpen() const;
    bool Leaving() const { return leaving_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnItemChange();
    void OnTapOutside();
    void CloseMaxToolTip();
    void OpenMaxTooltip();
    void RaiseMenu(bool raised);
    void Leave();
    void SetUpNextAfterDelivery();
    void GuideAfterDelivery();
    bool TutorialOrderStepActive() const;
    void FillItems(const std::vector<std::string>& required);
    void LoadCharacter();
    glm::vec3 FlyTarget() const;

    bool leaving_ = false;
};

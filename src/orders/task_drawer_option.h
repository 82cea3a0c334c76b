#pragma once
// One card of the orders drawer: an order's title, the pictures and levels of the items it asks for with a mark
// on each one the board already holds, what it pays (XP, coins and, for some orders, a reward item), and its
// "Deliver" button, usable once every item is on the board and the truck is free. Tapping an item's picture
// shows its chain. The drawer makes the cards from their template and calls Initialize whenever it builds or
// refreshes its list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class UserData;

class TaskDrawerOption : public GameComponent {
public:
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr std::string_view kDeliverText = "Deliver";
    static constexpr std::string_view kDeliveryInProgressText = "Delivery in Progress...";
    static constexpr std::string_view kItemsMissingText = "Some items are missing!";
    static constexpr std::string_view kLevelText = "Level ";
    static constexpr std::string_view kChainCompleteEvent = "chain_complete";

    // Set by the template; the item slots, level texts and marks go together by index.
    engine::Handle<engine::Label> taskName;
    std::vector<engine::Handle<engine::UiImage>> items;
    std::vector<engine::Handle<engine::Label>> levels;
    std::vector<engine::Handle<engine::Object>> availableIcons;
    std::vector<engine::Handle<engine::Object>> itemSlots;  // the well behind each picture, shown with it
    float itemSpacing = 0.0f;                               // between the middles of two shown items
    engine::Handle<engine::UiImage> xpReward, coinReward, chestReward;
    engine::Handle<engine::Label> xpValue, coinValue;
    engine::Handle<engine::UiImage> button, buttonFill;
    engine::Handle<engine::Label> buttonName;
    glm::vec4 buttonOutlineEnabled{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 buttonOutlineDisabled{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Handle<engine::Object> itemsHolder, rewardsHolder;  // punched by the drawer when the order leaves
    float rewardsMinWidth = 0.0f, rewardsMaxWidth = 0.0f;       // the reward row without and with a reward item
    float buttonMinWidth = 0.0f, buttonMaxWidth = 0.0f;         // the button with and without a reward item
    std::vector<glm::vec2> twoItems;                            // XP and coins without a reward item
    std::vector<glm::vec2> threeItems;                          // XP, coins and the reward item

    // Run-time state.
    UserData* user = nullptr;
    TaskID taskID;
    std::vector<std::string> reqItems;
    bool allAvailable = true;
    bool completed = false;  // Deliver went through; later item changes leave the card as it is
    glm::vec3 truckDeliveryPosition{0.0f};

    // Fills the card for an order.
    void Initialize(const TaskID& taskId);
    // Hides the items and marks, greys the button out and lays the rewards out for XP and coins only.
    void SetDefault();
    // Re-checks the marks and the button when an item this order asks for comes or goes.
    void OnItemChange(const EventDataItemChange* data);
    // Completes the order, or tells the player why not. A card that has delivered does nothing more.
    void OnClickComplete();
    // Shows the chain of required item `i`, counted from 1.
    void OnClickInfo(int i);

    // The button's two looks; the drawer greys the other cards out while the truck leaves.
    void SetButtonUsable(bool usable);
    void SetFill(float amount);
    float Fill() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Shows each slot's mark by what the board holds, repeats adding up; clears allAvailable when one is missing.
    void CheckMarks();
    bool TruckFree() const;
    void ReportChainComplete(const std::string& itemID) const;
    void SetRewardPositions(const std::vector<glm::vec2>& at);
    // Centres the shown items in their row.
    void LayOutItems(std::size_t shown);
};

#pragma once
// The orders drawer: the panel headed "Orders" that slides in from the screen's left edge when the truck button
// opens it. It lists one card per active order that no walk-in customer holds, tops the orders up when every one
// is held by a customer, plays the cards' exchange after a completion, hands a completed order to the town's
// repair or to the truck, and fills the other cards' buttons while the truck is out. Its object is active only
// while the drawer is open, so it hears events only then.
#include <string_view>
#include <vector>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

class TaskDrawerOption;
class UserData;

class TaskListDrawer : public GameComponent {
public:
    static constexpr std::string_view kHeaderText = "Orders";
    static constexpr std::int32_t kTopUpLimit = 3;  // orders the drawer adds when it has none to list
    static constexpr float kContentCardHeight = 180.0f;
    static constexpr float kContentPadding = 10.0f;

    using CardTemplate = engine::Object& (*)(engine::Object& parent);

    // Set by the template.
    engine::Handle<engine::Label> header;
    engine::Handle<engine::Object> scrollContent;  // the cards are its children, in child order
    CardTemplate cardTemplate = nullptr;
    float topMargin = -10.0f;    // design pixels from the content's top to the first card
    float spacing = -8.0f;       // added per card index to the vertical position
    float cardScaleTime = 0.3f;  // seconds a leaving card takes to shrink away
    float cardMoveTime = 0.4f;   // base seconds of a card sliding up

    bool initialized = false;
    UserData* user = nullptr;

    // Builds the card list the first time, and refreshes it in place afterwards.
    void Initialize();
    // Adds up to three orders of the batch of the player's level when every active order is held by a customer.
    void AddNewTasksIfNotAvailable();
    // Hands a completed order to the town's repair or to the truck.
    void ShowTaskCompleteAnim(const EventDataTaskByBatch& data);
    // The leaving card's farewell, the new cards coming in below and the rest sliding up.
    void ShowTaskChange(const EventDataTaskByBatch& data);
    // Re-initializes every card (the truck is back, so their buttons are).
    void RefreshTasks();

    // The local position of the card at a slot, and the content's height for a number of cards.
    glm::vec2 SlotPosition(int slot, float cardHeight) const;
    float ContentHeight(int cards) const;
    // The cards, in child order, leaving out those already on their way out.
    std::vector<TaskDrawerOption*> Cards() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static constexpr float kCardX = -3.0f;
    static constexpr float kFarewellWait = 0.55f;  // between the reward row's punch and the shrink
    static constexpr float kPunchStep = 0.08f;
    static constexpr float kSlideStagger = 0.05f;
    static constexpr float kHeightSettle = 0.7f;

    // Whether a key gets a card: an active order that no customer holds.
    bool Listed(const TaskID& key) const;
    TaskDrawerOption& MakeCard(const TaskID& key, int slot);
    float CardHeight(const engine::Object& card) const;
    void SetContentHeight(int cards);
    void PlaceAt(engine::Object& card, int slot);
};

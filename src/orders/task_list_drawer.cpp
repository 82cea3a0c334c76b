/*
 * Keeps the orders drawer's cards in step with the player's active orders. Initialize builds or
 * refreshes the list, and Update fills the buttons while a delivery runs. A completion arrives in
 * two events: ShowTaskCompleteAnim passes it on to the repair or the truck, and ShowTaskChange
 * later removes the card and brings in new ones. The cards are not stored anywhere: Cards reads
 * them from the scroll content's children each time, so child order decides which slot a card
 * belongs to.
 */
#include "orders/task_list_drawer.h"

#include <algorithm>
#include <chrono>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/time/zr_time.h"
#include "engine/tween/tweens.h"
#include "orders/task_drawer_option.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr float kTitlePunch = 0.1f;
constexpr float kTitlePunchSeconds = 0.3f;
constexpr float kRowPunch = 0.15f;
constexpr float kItemsPunchSeconds = 0.5f;
constexpr float kRewardsPunchSeconds = 0.4f;
constexpr int kPunchVibrato = 4;
constexpr float kPunchElasticity = 0.6f;

bool Contains(const std::vector<TaskID>& keys, const TaskID& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void TaskListDrawer::Awake() {
    user = UserMonitor::Instance()->userData.get();
}

void TaskListDrawer::OnEnable() {
    Listen(events::ShowTaskCompleteAnim, &TaskListDrawer::ShowTaskCompleteAnim);
    Listen(events::ShowTaskChangeAfterAnim, &TaskListDrawer::ShowTaskChange);
    Listen(events::DeliveryComplete, &TaskListDrawer::RefreshTasks);
}

// Layout.

glm::vec2 TaskListDrawer::SlotPosition(int slot, float cardHeight) const {
    const float k = static_cast<float>(slot);
    // Spacing is negative, so adding it moves cards further down. With the default margins and
    // cards 180 high, slots 0, 1 and 2 are at y = -100, -288 and -476.
    return {kCardX, topMargin - 0.5f * cardHeight - cardHeight * k + spacing * k};
}

float TaskListDrawer::ContentHeight(int cards) const {
    const float n = static_cast<float>(cards);
    // Subtracts the negative spacing to add room: three cards need 540 + 10 + 24 = 574. This uses
    // the fixed card height, while SlotPosition uses the measured one, so a change of card size
    // must reach both.
    return n * kContentCardHeight + kContentPadding - spacing * n;
}

float TaskListDrawer::CardHeight(const engine::Object& card) const {
    return card.transform().Size().y * card.transform().LocalScale().y;
}

void TaskListDrawer::PlaceAt(engine::Object& card, int slot) {
    card.transform().SetAnchoredPosition(SlotPosition(slot, CardHeight(card)));
}

void TaskListDrawer::SetContentHeight(int cards) {
    if (engine::Object* content = scrollContent.Get()) {
        engine::Transform& t = content->transform();
        t.SetSizeDelta({t.SizeDelta().x, ContentHeight(std::max(cards, 0))});
    }
}

std::vector<TaskDrawerOption*> TaskListDrawer::Cards() const {
    std::vector<TaskDrawerOption*> cards;
    if (const engine::Object* content = scrollContent.Get()) {
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Object& child = content->Child(i);
            // A destroyed card can still be among the children for a while; counting it would
            // shift the slots of those after it.
            if (child.DestroyPending()) continue;
            if (auto* card = child.Get<TaskDrawerOption>()) cards.push_back(card);
        }
    }
    return cards;
}

bool TaskListDrawer::Listed(const TaskID& key) const {
    return !key.assignedToWIC && !TaskMonitor::Instance()->IsAssignedToCustomers(key);
}

TaskDrawerOption& TaskListDrawer::MakeCard(const TaskID& key, int slot) {
    // Both scrollContent and cardTemplate must be set here; the callers check them first.
    engine::Object& made = cardTemplate(*scrollContent.Get());
    auto& card = *made.Get<TaskDrawerOption>();
    card.Initialize(key);
    PlaceAt(made, slot);
    return card;
}

// The list.

void TaskListDrawer::AddNewTasksIfNotAvailable() {
    UserMonitor* users = UserMonitor::Instance();
    UserData* state = users ? users->userData.get() : nullptr;
    if (!state) return;
    TaskMonitor& tasks = *TaskMonitor::Instance();
    // An empty list has no free order either, so it is topped up too.
    const bool someFree = std::any_of(state->activeTasks.begin(), state->activeTasks.end(),
                                      [&](const TaskID& key) { return !tasks.IsAssignedToCustomers(key); });
    if (someFree) return;
    for (const TaskID& key : tasks.GetNewTasksFromBatch(users->GetCurrentLevel(), kTopUpLimit, false))
        state->activeTasks.push_back(key);
}

void TaskListDrawer::Initialize() {
    user = UserMonitor::Instance()->userData.get();
    if (header) header->SetText(std::string(kHeaderText));
    if (!scrollContent || !cardTemplate) return;

    int slot = 0;
    std::vector<TaskID> carded;
    if (initialized) {
        TaskMonitor& tasks = *TaskMonitor::Instance();
        for (TaskDrawerOption* card : Cards()) {
            const TaskID key = card->taskID;
            // Cards of auxiliary orders survive a refresh, though the loop below makes new cards
            // from activeTasks only.
            const bool active = Contains(user->activeTasks, key) || Contains(user->activeAuxTasks, key);
            if (!active || tasks.IsAssignedToCustomers(key)) {
                card->object().Destroy();
                continue;
            }
            card->Initialize(key);
            // The slot advances only for cards that stay, which closes the gaps: if the second of
            // three cards goes, the third moves to slot 1 and the first new card gets slot 2.
            PlaceAt(card->object(), slot++);
            carded.push_back(key);
        }
    }
    // Runs before the list is copied, so that orders added here get their cards in the same call.
    AddNewTasksIfNotAvailable();
    const std::vector<TaskID> active = user->activeTasks;  // a card's set-up leaves the list as it is
    for (const TaskID& key : active) {
        // Recording every carded key also keeps an order listed twice from getting two cards.
        if (!Listed(key) || Contains(carded, key)) continue;
        MakeCard(key, slot++);
        carded.push_back(key);
    }
    SetContentHeight(slot);
    initialized = true;
    EventMonitor::Instance()->TriggerEvent(events::ItemChange);
}

void TaskListDrawer::RefreshTasks() {
    for (TaskDrawerOption* card : Cards()) card->Initialize(card->taskID);
}

// After a completion.

void TaskListDrawer::ShowTaskCompleteAnim(const EventDataTaskByBatch& data) {
    EventMonitor& bus = *EventMonitor::Instance();
    const TaskInfoData* info = TaskMonitor::Instance()->GetTaskDataForTaskID(data.taskID);
    // Only a known order of type Task goes to the repair; one without data takes the truck path
    // like the rest.
    if (info && info->taskType == TaskType::Task) {
        bus.TriggerEvent(events::ShowFixingAnim, data);
        return;
    }
    bus.TriggerEvent(events::ShowTruckAnim, data);
    // The truck takes one order at a time, so the other cards wait; RefreshTasks sets their
    // buttons again on DeliveryComplete.
    for (TaskDrawerOption* card : Cards())
        if (card->taskID != data.taskID) card->SetButtonUsable(false);
}

void TaskListDrawer::ShowTaskChange(const EventDataTaskByBatch& data) {
    if (!scrollContent || !cardTemplate) return;
    std::vector<TaskDrawerOption*> cards = Cards();
    int leavingIndex = 0;
    TaskDrawerOption* leaving = nullptr;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->taskID == data.taskID) {
            leaving = cards[i];
            leavingIndex = static_cast<int>(i);
            break;
        }
    }
    engine::Tweens tweens(*this);
    // Slides start after 0.3 + 0.55 = 0.85 s. The leaving card shrinks from 0.71 to 1.01 s, so the
    // others begin to move just before it is gone.
    const float farewell = cardScaleTime + kFarewellWait;
    if (leaving) {
        engine::Sequence goodbye = tweens.MakeSequence();
        if (leaving->taskName)
            goodbye.Insert(0.0f, tweens
                                     .PunchScale(leaving->taskName->transform(), glm::vec3(kTitlePunch),
                                                 kTitlePunchSeconds, kPunchVibrato, kPunchElasticity)
                                     .SetEase(engine::Ease::Linear));
        if (engine::Object* row = leaving->itemsHolder.Get())
            goodbye.Insert(kPunchStep, tweens.PunchScale(row->transform(), glm::vec3(kRowPunch), kItemsPunchSeconds,
                                                         kPunchVibrato, kPunchElasticity));
        if (engine::Object* row = leaving->rewardsHolder.Get()) {
            // The row is laid out from its left edge; it swells from its middle, where it stands.
            engine::Transform& t = row->transform();
            const glm::vec2 centre(0.5f);
            // Moving the pivot alone would shift the row, so its position is corrected first,
            // while the old pivot can still be read. From a left-edge pivot, a row 118 wide at
            // scale 1 moves its anchor point by 59 and stays where it is on screen.
            t.SetAnchoredPosition(t.AnchoredPosition() + (centre - t.Pivot()) * t.Size() * glm::vec2(t.LocalScale()));
            t.SetPivot(centre);
            goodbye.Insert(2.0f * kPunchStep, tweens.PunchScale(row->transform(), glm::vec3(kRowPunch),
                                                                kRewardsPunchSeconds, kPunchVibrato, kPunchElasticity));
        }
        engine::Handle<engine::Object> card = leaving->object().Self();
        goodbye.Insert(2.0f * kPunchStep + kFarewellWait,
                       tweens.Scale(leaving->transform(), glm::vec3(0.0f), cardScaleTime));
        // Holds a handle rather than a pointer, because a refresh may destroy the card before the
        // shrink ends.
        goodbye.AppendCallback([card] {
            if (engine::Object* o = card.Get()) o->Destroy();
        });
    }

    AddNewTasksIfNotAvailable();
    std::vector<TaskID> fresh;
    for (const TaskID& key : user->activeTasks) {
        if (!Listed(key)) continue;
        // The leaving card does not count as a card for its key, so an order still active under
        // that key gets a new one.
        const bool carded = std::any_of(cards.begin(), cards.end(),
                                        [&](TaskDrawerOption* c) { return c != leaving && c->taskID == key; });
        if (!carded) fresh.push_back(key);
    }
    // New cards start below the third slot at the least, and slide up into place with the others.
    const int before = static_cast<int>(cards.size());
    // The count includes the leaving card. With two cards and two new orders, the new ones start
    // at slots 3 and 4 and, if the first card leaves, slide to slots 1 and 2.
    const int firstNew = before < kTopUpLimit + 1 ? kTopUpLimit : before;
    for (std::size_t i = 0; i < fresh.size(); ++i) cards.push_back(&MakeCard(fresh[i], firstNew + static_cast<int>(i)));

    const int children = static_cast<int>(cards.size());
    for (int i = leavingIndex + 1; i < children; ++i) {
        engine::Object& card = cards[static_cast<std::size_t>(i)]->object();
        // Each later card takes 0.05 s longer, so they settle one after another from the top.
        const float slide = cardMoveTime + kSlideStagger * static_cast<float>(i);
        tweens.MoveAnchored(card.transform(), SlotPosition(i - 1, CardHeight(card)), slide)
            .SetDelay(farewell)
            .SetEase(engine::Ease::OutBack);
        // The last card has the longest slide, so the content is resized once, after all have
        // settled. For four entries that is 0.85 + 0.55 + 0.7 = 2.1 s, and the height is for three
        // cards.
        if (i == children - 1) {
            tweens.MakeSequence().AppendInterval(farewell + slide + kHeightSettle).AppendCallback([this, children] {
                SetContentHeight(children - 1);
            });
        }
    }
    // When the last card leaves, the loop above has nothing to slide and sets no height, so it is
    // done here, after 1.55 s.
    if (leaving && leavingIndex == children - 1) {
        tweens.MakeSequence().AppendInterval(kHeightSettle + farewell).AppendCallback([this, children] {
            SetContentHeight(children - 1);
        });
    }

    // The leaving card is skipped so that it is not filled in afresh during its farewell.
    for (TaskDrawerOption* card : cards)
        if (card != leaving) card->Initialize(card->taskID);
    EventMonitor::Instance()->TriggerEvent(events::ItemChange);
}

// While the truck is out, the ready cards' buttons fill over the delivery's time.

void TaskListDrawer::Update() {
    if (!user) return;
    const bool delivering = user->deliveringTask != TaskID{};
    float progress = 0.0f;
    if (delivering) {
        // Worked out from the end time on every frame, so a drawer opened midway shows the right
        // amount at once: with 15 of 60 seconds left, progress is 0.75.
        const double left = std::chrono::duration<double>(user->deliveryEndTime - ZRTime::DeviceUtcNow()).count();
        // A length of zero or less is replaced by one second to avoid dividing by zero.
        const double length = user->deliveryTime > 0.0f ? user->deliveryTime : 1.0;
        progress = static_cast<float>(1.0 - std::max(left, 0.0) / length);
    }
    for (TaskDrawerOption* card : Cards()) {
        const bool fills = delivering && card->taskID != user->deliveringTask && card->allAvailable;
        // The zero also empties the buttons once the truck is back.
        card->SetFill(fills ? progress : 0.0f);
    }
}

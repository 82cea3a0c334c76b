/*
 * Fills one order card, keeps it in step with the board and carries out its delivery. Initialize
 * first resets the card, then loads the order's rewards, items and marks, and last decides whether
 * the button is usable. Item changes redo just the marks and the button, from the reqItems stored
 * there. A successful delivery sets completed, after which item changes and further taps are
 * ignored.
 */
#include "orders/task_drawer_option.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "orders/seams/drawer_calls.h"
#include "orders/task_monitor.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}

template <class C>
void Show(const engine::Handle<C>& c, bool on) {
    if (C* comp = c.Get()) comp->object().SetActive(on);
}

// Changes the width and keeps the height. A width of zero or less leaves the object as it is.
void SetWidth(engine::Object* o, float width) {
    if (o && width > 0.0f) o->transform().SetSizeDelta({width, o->transform().SizeDelta().y});
}

}  // namespace

void TaskDrawerOption::Awake() {
    user = UserMonitor::Instance()->userData.get();
    if (const auto stop = drawer_calls::TruckFirstStop()) truckDeliveryPosition = *stop;
}

void TaskDrawerOption::OnEnable() {
    Listen(events::ItemChange, &TaskDrawerOption::OnItemChange);
}

// Hides whatever an order may or may not use, so that a card filled a second time shows nothing of
// its former order. Initialize turns back on what the new one needs.
void TaskDrawerOption::SetDefault() {
    for (const auto& picture : items) Show(picture, false);
    for (const auto& slot : itemSlots) Show(slot, false);
    for (const auto& level : levels) Show(level, false);
    for (const auto& mark : availableIcons) Show(mark, false);
    SetButtonUsable(false);
    Show(button, false);
    SetRewardPositions(twoItems);
    Show(chestReward, false);
    SetWidth(rewardsHolder.Get(), rewardsMinWidth);
    SetWidth(button ? &button->object() : nullptr, buttonMaxWidth);
}

// The positions go to xp, coins and chest in that order. With two positions the chest stays where
// it was, and a reward the card lacks is skipped without shifting the others.
void TaskDrawerOption::SetRewardPositions(const std::vector<glm::vec2>& at) {
    const std::array<engine::Object*, 3> rewards{xpReward ? &xpReward->object() : nullptr,
                                                 coinReward ? &coinReward->object() : nullptr,
                                                 chestReward ? &chestReward->object() : nullptr};
    for (std::size_t i = 0; i < at.size() && i < rewards.size(); ++i)
        if (rewards[i]) rewards[i]->transform().SetAnchoredPosition(at[i]);
}

void TaskDrawerOption::Initialize(const TaskID& taskId) {
    user = UserMonitor::Instance()->userData.get();
    TaskMonitor& tasks = *TaskMonitor::Instance();
    SetDefault();
    if (buttonName) buttonName->SetText(std::string(kDeliverText));
    taskID = taskId;
    allAvailable = true;
    if (coinValue) coinValue->SetText(std::to_string(tasks.GetCoinsRewardForTask(taskID)));
    if (xpValue) xpValue->SetText(std::to_string(tasks.GetXPForTask(taskID)));

    const TaskInfoData* data = tasks.GetTaskDataForTaskID(taskID);
    if (taskName) taskName->SetText(data ? data->taskDescription.value_or("") : "");
    reqItems = data ? data->itemsRequired : std::vector<std::string>{};
    if (data && !TaskMonitor::IsAuxTask(taskID.batchID)) {
        for (const std::string& reward : data->rewardItems) {
            // An empty name is no reward and leaves the layout for two. The one chest picture
            // serves all the others, so the last of them is the one seen, and the reward row
            // widens while the button narrows to make room.
            if (reward.empty()) continue;
            if (chestReward) {
                chestReward->sprite = engine::SpriteRef(ItemSprite(reward));
                Show(chestReward, true);
            }
            SetWidth(rewardsHolder.Get(), rewardsMaxWidth);
            SetWidth(button ? &button->object() : nullptr, buttonMinWidth);
            SetRewardPositions(threeItems);
        }
    }

    // Keeps the index inside both lists: three pictures and two required items give 2.
    const std::size_t shown = std::min(items.size(), reqItems.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string& id = reqItems[i];
        if (engine::UiImage* picture = items[i].Get()) {
            picture->sprite = engine::SpriteRef(ItemSprite(id));
            picture->object().SetActive(true);
        }
        if (i < itemSlots.size()) Show(itemSlots[i], true);
        if (i < levels.size() && levels[i]) {
            levels[i]->SetText(std::string(kLevelText) + std::to_string(ItemManager::GetOrderInChain(id)));
            Show(levels[i], true);
        }
        ReportChainComplete(id);
    }
    LayOutItems(shown);
    CheckMarks();

    Show(button, true);
    // Comes after CheckMarks because it overrides it: the shown marks of the order on the truck
    // are on, whatever the board holds. Its button keeps the unusable look from SetDefault.
    if (user->deliveringTask == taskID) {
        for (std::size_t i = 0; i < shown && i < availableIcons.size(); ++i) Show(availableIcons[i], true);
        allAvailable = false;
    } else if (TruckFree() && allAvailable && !completed) {
        SetButtonUsable(true);
    }
}

void TaskDrawerOption::LayOutItems(std::size_t shown) {
    for (std::size_t i = 0; i < shown; ++i) {
        // Centres the row on x = 0. With a spacing of 100, three items stand at -100, 0 and 100,
        // and two at -50 and 50. With none the loop does not run, so shown - 1 cannot wrap around.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(shown - 1)) * itemSpacing;
        for (engine::Object* part : {i < itemSlots.size() ? itemSlots[i].Get() : nullptr,
                                     i < levels.size() && levels[i] ? &levels[i]->object() : nullptr}) {
            if (!part) continue;
            engine::Transform& t = part->transform();
            t.SetAnchoredPosition({x, t.AnchoredPosition().y});
        }
    }
}

void TaskDrawerOption::CheckMarks() {
    allAvailable = true;
    std::unordered_map<std::string, std::int32_t> wanted;
    const std::size_t shown = std::min(items.size(), reqItems.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string& id = reqItems[i];
        // Repeated ids need that many on the board. For two of a with one held, the tests are 1 >=
        // 1 and 1 >= 2, so the first mark shows, the second does not and the order is not ready.
        const bool held = ItemManager::Instance()->GetItemCount(id) >= ++wanted[id];
        if (i < availableIcons.size()) Show(availableIcons[i], held);
        if (!held) allAvailable = false;
    }
}

bool TaskDrawerOption::TruckFree() const {
    // Both must hold: a delivery whose time has run out still occupies the truck until
    // deliveringTask is back to the empty id.
    return user->deliveryEndTime <= ZRTime::DeviceUtcNow() && user->deliveringTask == TaskID{};
}

void TaskDrawerOption::ReportChainComplete(const std::string& itemID) const {
    if (user->unlockedItems.contains(itemID)) return;
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(itemID));
    // Goes on only for the last item of its chain: if the last has order 8, an item of order 7
    // returns here. The emptiness test has to come before back().
    if (!chain || chain->items.empty() || chain->items.back().order != ItemManager::GetOrderInChain(itemID)) return;
    const std::string name = chain->items.back().itemName.value_or("");
    TaskMonitor& tasks = *TaskMonitor::Instance();
    for (const TaskID& other : user->activeTasks) {
        if (other == taskID) continue;
        const auto& needs = tasks.GetRequiredItemsForTaskID(other);
        if (std::find(needs.begin(), needs.end(), itemID) != needs.end()) continue;
        if (auto* analytics = AnalyticsEventManager::Instance())
            analytics->LogParameterEvent(std::string(kChainCompleteEvent), "item_name", name);
    }
}

void TaskDrawerOption::OnItemChange(const EventDataItemChange* data) {
    // Once completed, the card must not take its marks or button from the board any more.
    if (!data || completed || data->count == 0) return;
    if (std::find(reqItems.begin(), reqItems.end(), data->itemID) == reqItems.end()) return;
    CheckMarks();
    SetButtonUsable(TruckFree() && allAvailable);
}

void TaskDrawerOption::OnClickComplete() {
    if (completed) return;  // a repair order waits on this card for the town to pay it; its items are gone
    // Auxiliary orders are kept in a list of their own. A card whose order has left its list
    // ignores the tap.
    const auto& active = TaskMonitor::IsAuxTask(taskID.batchID) ? user->activeAuxTasks : user->activeTasks;
    if (std::find(active.begin(), active.end(), taskID) == active.end()) return;
    ModalMonitor& modals = *ModalMonitor::Instance();
    if (!TruckFree()) {
        modals.OpenFloatMessage(std::string(kDeliveryInProgressText), kToastSeconds);
        return;
    }
    if (TouchMonitor::State().draggingItem) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);

    TaskMonitor& tasks = *TaskMonitor::Instance();
    // On false the card is left as it was, with completed still unset, so the player can tap
    // again.
    if (!tasks.CompleteTask(taskID, truckDeliveryPosition, false)) {
        modals.OpenFloatMessage(std::string(kItemsMissingText), kToastSeconds);
        return;
    }
    EventMonitor& bus = *EventMonitor::Instance();
    const TaskID key = taskID;  // the listeners below may re-initialize this card
    bus.TriggerEvent(events::CompleteClick, key.batchID);
    completed = true;
    allAvailable = false;

    const TaskInfoData* data = tasks.GetTaskDataForTaskID(key);
    EventDataTaskByBatch payload;
    payload.taskID = key;
    // An order of type Task skips this block, so its successors are not added here. For the rest
    // they are added before the change event, and both come before the completion animation. The
    // null test must precede the read of taskType.
    if (TaskMonitor::IsAuxTask(key.batchID) || !data || data->taskType != TaskType::Task) {
        tasks.AddNewTasksOnCollect(key);
        bus.TriggerEvent(events::ShowTaskChangeAfterAnim, payload);
    }
    bus.TriggerEvent(events::ShowTaskCompleteAnim, payload);
}

void TaskDrawerOption::OnClickInfo(int i) {
    // The slots count from 1, so 1 opens reqItems[0]. Zero, negative numbers and slots past the
    // order's last item do nothing.
    if (i < 1 || static_cast<std::size_t>(i) > reqItems.size()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    drawer_calls::OpenChainInfoModal(
        TaskMonitor::Instance()->GetTaskItemInfo(reqItems[static_cast<std::size_t>(i - 1)]));
}

// Sets only the grey and the outline colour; OnClickComplete makes its own tests before it
// delivers.
void TaskDrawerOption::SetButtonUsable(bool usable) {
    if (button) button->grey = !usable;
    if (buttonName) buttonName->style.outlineColor = usable ? buttonOutlineEnabled : buttonOutlineDisabled;
}

void TaskDrawerOption::SetFill(float amount) {
    if (buttonFill) buttonFill->fillAmount = amount;
}

// Without a fill image this is 0, whatever was passed to SetFill.
float TaskDrawerOption::Fill() const {
    return buttonFill ? buttonFill->fillAmount : 0.0f;
}

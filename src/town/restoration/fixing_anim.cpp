/*
 * Switches a decoration between its ruined and repaired pictures and runs its order icon. Awake
 * and PlayTaskNotifAnim may come in either order, so both record the icon's resting place before
 * the bob can move it. Item changes only touch the red dot, while disabling the object kills the
 * bob, which then waits for the next PlayTaskNotifAnim.
 */
#include "town/restoration/fixing_anim.h"

#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/tween/tweens.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

void ShowAll(const std::vector<engine::Handle<engine::SpriteRenderer>>& pictures, bool shown) {
    for (const auto& p : pictures)
        if (p) p->object().SetActive(shown);
}

}  // namespace

void FixingAnim::Awake() {
    user = UserMonitor::Instance()->userData.get();
    RecordIcon();
    // The town may have set the icon bobbing already, from its own start.
    if (taskNotifIcon && !taskNotifSeq.IsActive()) taskNotifIcon->SetActive(false);
    if (redDot) redDot->SetActive(false);
}

void FixingAnim::RecordIcon() {
    // Recorded once: a second reading in mid-bob would take a raised position for the resting
    // place, and the icon would creep upwards.
    if (iconRecorded_ || !taskNotifIcon) return;
    taskNotifPos = taskNotifIcon->transform().LocalPosition();
    iconRecorded_ = true;
}

void FixingAnim::OnEnable() {
    Listen(events::ItemChange, &FixingAnim::OnItemChange);
}

void FixingAnim::OnDisable() {
    taskNotifSeq.Kill();
}

void FixingAnim::OnItemChange(const EventDataItemChange* /*data*/) {
    // The dot stays as it is while no order is active, or when this decoration's batch comes
    // before that of the first active order.
    if (!user || user->activeTasks.empty() || taskID.batchID < user->activeTasks.front().batchID) return;
    const TaskInfoData* data = TaskMonitor::Instance()->GetTaskDataForTaskID(taskID);
    // Without data for the order the dot goes dark; an order with an empty item list lights it.
    bool all = data != nullptr;
    if (data) {
        const ItemManager& items = *ItemManager::Instance();
        for (const std::string& id : data->itemsRequired)
            if (items.GetItemCount(id) <= 0) all = false;
    }
    if (redDot) redDot->SetActive(all);
}

void FixingAnim::PlayTaskNotifAnim() {
    if (!taskNotifIcon) return;
    RecordIcon();
    taskNotifIcon->SetActive(true);
    taskNotifSeq.Kill();
    engine::Transform& icon = taskNotifIcon->transform();
    icon.SetLocalPosition(taskNotifPos);
    engine::Tweens tweens(*this);
    taskNotifSeq = tweens.MakeSequence();
    // The rise equals the icon's local y scale: resting at y 1.05 with scale 0.12, it climbs to
    // 1.17 and comes back, without end.
    taskNotifSeq
        .Append(
            tweens.MoveLocalY(icon, taskNotifPos.y + icon.LocalScale().y, kBobSeconds).SetEase(engine::Ease::InOutQuad))
        .Append(tweens.MoveLocalY(icon, taskNotifPos.y, kBobSeconds).SetEase(engine::Ease::InOutQuad));
    taskNotifSeq.SetLoops(-1);
}

void FixingAnim::StopTaskNotifAnim() {
    taskNotifSeq.Kill();
    if (taskNotifIcon) taskNotifIcon->SetActive(false);
}

void FixingAnim::DisplayRuined() {
    ShowAll(ruinedObjects, true);
    ShowAll(fixedObjects, false);
}

void FixingAnim::DisplayFixed() {
    ShowAll(ruinedObjects, false);
    ShowAll(fixedObjects, true);
}

void FixingAnim::DisableFixedAndRuined() {
    ShowAll(ruinedObjects, false);
    ShowAll(fixedObjects, false);
}

bool FixingAnim::ShowsFixed() const {
    for (const auto& p : fixedObjects)
        if (p && p->object().ActiveSelf()) return true;
    return false;
}

/*
 * Runs the truck button. Taps and events end in one opening and one closing method, which slide
 * the drawer, the button, the meter and the population bar through four tweens. The shared
 * bulletinOpen flag ties them together: the tap reads it to choose between the two, closing does
 * nothing without it, and the end of the closing slide checks it again. Item and task events
 * recount the badge, which works only once the look has been set to usable.
 */
#include "orders/task_drawer_button.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "core/ui/notif_anim.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "orders/seams/drawer_calls.h"
#include "orders/task_list_drawer.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

NotifAnim* Badge(const engine::Handle<engine::Label>& count) {
    engine::Label* label = count.Get();
    engine::Object* badge = label ? label->object().Parent() : nullptr;
    return badge ? badge->Get<NotifAnim>() : nullptr;
}

// Repeated ids add up: each occurrence raises the number the board must hold. For {a, a} with one
// a on the board, the tests are 1 < 1 and then 1 < 2, so the answer is false. An empty list counts
// as held.
bool BoardHolds(const std::vector<std::string>& items) {
    std::unordered_map<std::string, std::int32_t> wanted;
    for (const std::string& id : items)
        if (ItemManager::Instance()->GetItemCount(id) < ++wanted[id]) return false;
    return true;
}

}  // namespace

TaskDrawerButton::Shared& TaskDrawerButton::State() {
    return engine::World::Current().Local<Shared>();
}

void TaskDrawerButton::Awake() {
    State().bulletinOpen = false;  // a new scene's drawer starts closed
    if (TaskListDrawer* drawer = taskListDrawer.Get()) drawer->object().SetActive(false);
    if (NotifAnim* badge = Badge(taskCount)) badge->Deactivate();
    user = UserMonitor::Instance()->userData.get();
    // StopHint puts this scale back when it cuts a pulse off midway.
    defaultScale = transform().LocalScale();
}

void TaskDrawerButton::OnEnable() {
    Listen(events::OnclickBulletin, &TaskDrawerButton::OnClickBulletinOpen);
    Listen(events::CloseBulletin, &TaskDrawerButton::CloseBulletin);
    Listen(events::ItemChange, &TaskDrawerButton::OnItemChange);
    Listen(events::CompleteTask, &TaskDrawerButton::OnItemChange);
    Listen(events::ShowTaskCollect, &TaskDrawerButton::OnItemChange);
    Listen(events::UnlockTruckButtonAfterTutorial, &TaskDrawerButton::OnTruckUnlock);
    Listen(events::TapOnTruckButton, &TaskDrawerButton::StartAnimSequenceForTap);
    user = UserMonitor::Instance()->userData.get();
    // The look comes before the count, because OnItemChange returns early while the picture is
    // still grey.
    SetLook(user->truckUnlocked);
    OnItemChange();
}

void TaskDrawerButton::SetLook(bool usable) {
    if (buttonImage) buttonImage->grey = !usable;
    btnDisabled = !usable;
}

// Opening and closing.

void TaskDrawerButton::OnClickBulletinButton(bool playSound) {
    if (playSound)
        if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (State().bulletinOpen) {
        CloseBulletin();
        return;
    }
    OnClickBulletinOpen();
    // Reached even when the call above opened nothing, as with a locked truck, so such a tap also
    // ends the hint.
    EventMonitor::Instance()->TriggerEvent(events::DisableTruckMask);
    StopHint();
}

void TaskDrawerButton::OnClickBulletinOpen() {
    ModalMonitor& modals = *ModalMonitor::Instance();
    if (!user->truckUnlocked) {
        const std::int32_t unlockLevel = drawer_calls::TruckUnlockLevel();
        // A repair still running is answered first. Without one, a player at the unlock level is
        // shown the broken truck by a camera move, and the toast naming the level is the last
        // case.
        if (user->deliveryEndTime > ZRTime::GetServerTime()) {
            modals.OpenFloatMessage(std::string(kTruckRepairingText), kToastSeconds);
        } else if (UserMonitor::Instance()->GetCurrentLevel() == unlockLevel) {
            const auto brokenTruck = drawer_calls::BrokenTruckPosition();
            if (!brokenTruck) return;  // no truck in this scene to show
            EventDataMoveCam move;
            move.to = *brokenTruck;
            move.time = kTruckCamTime;
            move.zoom = kTruckCamZoom;
            move.ease = engine::Ease::InOutQuad;
            EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
        } else {
            modals.OpenFloatMessage(std::string(kTruckUnlocksText) + std::to_string(unlockLevel), kToastSeconds);
        }
        return;
    }
    if ((buttonImage && buttonImage->grey) || btnDisabled) return;
    // Ending the step makes this test fail on later openings, so the pointer event and the saved
    // flag belong to the opening that completes the step.
    if (drawer_calls::TruckButtonStepActive()) {
        EventDataDisablePointer pointer;
        pointer.isUI = true;
        EventMonitor::Instance()->TriggerEvent(events::DisablePointer, pointer);
        drawer_calls::EndTruckButtonStep();
        ZRPlayerPrefs::SetBool(std::string(Prefs::GamePrefs::TruckUnlock), true);
        ZRPlayerPrefs::Flush();
    }
    TaskListDrawer* drawer = taskListDrawer.Get();
    if (!drawer) return;
    State().bulletinOpen = true;
    drawer->object().SetActive(true);
    drawer->Initialize();

    engine::Tweens tweens(*this);
    engine::Transform& panel = drawer->transform();
    // Slides still running from a closing would move the same transforms against the new ones, so
    // all four are stopped first.
    slide_.Kill();
    buttonSlide_.Kill();
    meterSlide_.Kill();
    populationSlide_.Kill();
    slide_ =
        tweens.MoveAnchoredX(panel, panel.Size().x - kDrawerTuck, taskDrawerOpenTime).SetEase(engine::Ease::OutBack);
    buttonSlide_ = tweens.MoveAnchored(transform(), openPos, taskDrawerOpenTime).SetEase(engine::Ease::OutBack);
    // The same value the panel slides to, since its anchored x marks its right edge: a panel 400
    // wide ends at 400 - 45 = 355. The meter and the population bar are placed clear of that end
    // position, not of where the panel is now.
    const float panelRight = panel.Size().x - kDrawerTuck;
    if (engine::Object* meter = xpHudRect.Get())
        meterSlide_ =
            tweens.MoveAnchored(meter->transform(), meterAside.Beside(panelRight, openPos.x), kXpMeterSlideSeconds)
                .SetEase(engine::Ease::OutBack);
    if (engine::Transform* bar = PopulationHolder())
        populationSlide_ = tweens.MoveAnchored(*bar, meterAside.PopulationBeside(panelRight), kXpMeterSlideSeconds)
                               .SetEase(engine::Ease::OutBack);
}

engine::Transform* TaskDrawerButton::PopulationHolder() const {
    const engine::Object* bar = meterAside.population.Get();
    return bar ? bar->transform().Parent() : nullptr;
}

void TaskDrawerButton::CloseBulletin() {
    // A close event with the drawer already closed must not restart the slides or raise the
    // animation event again.
    if (!State().bulletinOpen) return;
    State().bulletinOpen = false;
    engine::Tweens tweens(*this);
    slide_.Kill();
    buttonSlide_.Kill();
    meterSlide_.Kill();
    populationSlide_.Kill();
    if (TaskListDrawer* drawer = taskListDrawer.Get()) {
        // The callback keeps a handle and resolves it when the slide ends, because the drawer may
        // be gone by then.
        engine::Handle<TaskListDrawer> handle = taskListDrawer;
        UserData* state = user;
        slide_ =
            tweens.MoveAnchoredX(drawer->transform(), 0.0f, taskDrawerOpenTime)
                .SetEase(engine::Ease::InBack)
                .OnComplete([handle, state] {
                    TaskListDrawer* closing = handle.Get();
                    // A reopening during the slide sets the flag again, and the drawer must then
                    // stay active.
                    if (!closing || State().bulletinOpen) return;
                    closing->object().SetActive(false);
                    // The emptiness test guards front(). With the limit at 3, a first order of
                    // batch 3 still raises the event and one of batch 4 does not.
                    if (!state->activeTasks.empty() && state->activeTasks.front().batchID <= kShowTaskAnimLastBatch)
                        EventMonitor::Instance()->TriggerEvent(events::ShowTaskAnim);
                });
    }
    buttonSlide_ = tweens.MoveAnchored(transform(), closePos, taskDrawerOpenTime).SetEase(engine::Ease::InBack);
    if (engine::Object* meter = xpHudRect.Get())
        meterSlide_ = tweens.MoveAnchored(meter->transform(), meterAside.Home(closePos.x), kXpMeterSlideSeconds)
                          .SetEase(engine::Ease::InBack);
    if (engine::Transform* bar = PopulationHolder())
        populationSlide_ =
            tweens.MoveAnchored(*bar, meterAside.PopulationHome(), kXpMeterSlideSeconds).SetEase(engine::Ease::InBack);
}

// The badge.

int TaskDrawerButton::ReadyCount() const {
    TaskMonitor& tasks = *TaskMonitor::Instance();
    int ready = 0;
    const std::vector<TaskID> active = user->activeTasks;
    for (const TaskID& key : active) {
        if (tasks.IsAssignedToCustomers(key)) continue;
        // The order on the truck is judged by its delivery time alone, so it counts once that has
        // run out, whatever the board holds.
        if (key == user->deliveringTask) {
            if (user->deliveryEndTime <= ZRTime::DeviceUtcNow()) ++ready;
            continue;
        }
        if (TaskMonitor::IsAuxTask(key.batchID) && key.assignedToWIC) continue;
        if (BoardHolds(tasks.GetRequiredItemsForTaskID(key))) ++ready;
    }
    return ready;
}

void TaskDrawerButton::OnItemChange() {
    if (!user || !user->truckUnlocked || (buttonImage && buttonImage->grey)) return;
    NotifAnim* badge = Badge(taskCount);
    const int ready = ReadyCount();
    if (ready > 0) {
        if (taskCount) taskCount->SetText(std::to_string(ready));
        if (badge) badge->Activate();
    } else if (badge) {
        badge->Deactivate();
    }
}

void TaskDrawerButton::OnTruckUnlock() {
    // Clearing the grey first lets the recount through. It also needs the user's truckUnlocked,
    // which must be set before this event is raised.
    SetLook(true);
    OnItemChange();
}

// The tap hint.

void TaskDrawerButton::StartAnimSequenceForTap() {
    // Restores the normal scale, so a repeated hint starts from there and two loops never run
    // together.
    StopHint();
    engine::Tweens tweens(*this);
    // One round takes 0.22 + 0.55 = 0.77 seconds and repeats until StopHint kills it.
    animSequence = tweens.MakeSequence()
                       .Append(tweens.Scale(transform(), kHintScale, kHintGrowSeconds).SetEase(engine::Ease::InOutQuad))
                       .Append(tweens.Scale(transform(), 1.0f, kHintShrinkSeconds).SetEase(engine::Ease::InOutQuad))
                       .SetLoops(-1);
}

void TaskDrawerButton::StopHint() {
    // Killed before the scale is reset, or the running tween would write over it.
    animSequence.Kill();
    transform().SetLocalScale(defaultScale);
}

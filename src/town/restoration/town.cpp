/*
 * Shows each decoration of the town as ruined or repaired at the start and plays the repair when
 * an order is handed in. Awake links orders to decorations, and every later lookup goes through
 * that table. ShowFixingAnim starts one timed sequence that runs camera, cleaning, picture swap,
 * payment, rewards and pull-back in turn. repairing_ marks the whole run, while pendingPay_ lasts
 * only until the order is paid, by the sequence or by a save that comes first. Orders paid without
 * a repair reach OnTaskCollected, which changes the pictures at once.
 */
#include "town/restoration/town.h"

#include <algorithm>

#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/save/local_data_manager.h"
#include "core/sound/audio_manager.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/tween/tweens.h"
#include "orders/task_drawer_button.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

bool Contains(const std::vector<TaskID>& list, const TaskID& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void MoveCam(glm::vec2 to, float seconds, float zoom) {
    EventDataMoveCam move;
    move.to = {to.x, to.y, 0.0f};
    move.time = seconds;
    move.zoom = zoom;
    move.ease = engine::Ease::InOutQuad;
    EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
}

}  // namespace

void Town::Awake() {
    user = UserMonitor::Instance()->userData.get();
    // The place in this list gives the batch number, not the order of the declarations: smallBush
    // is batch 6 and mansionFlowerPots batch 7. Moving an entry ties its decoration to another
    // order.
    const std::array<engine::Handle<FixingAnim>, kDecorations> inOrder{
        flowerPots,  greenBushes,   redFlowerBush, whiteFlowers, pond,    smallBush,     mansionFlowerPots,
        mansionRoof, mansionBottom, canopy,        garage1,      garage2, bulletinboard, truck};
    animByTaskID.clear();
    for (std::int32_t n = 1; n <= kDecorations; ++n) {
        const engine::Handle<FixingAnim>& d = inOrder[static_cast<std::size_t>(n - 1)];
        animByTaskID.push_back({{n, 1}, d});
        if (d) d->Initialize(TaskID{n, 1});
    }

    // The batch of the first active order splits the town: lower batches are repaired, higher ones
    // ruined, and the batch itself is repaired once its order 1 is completed. With batch 5 in
    // front and {5, 1} completed, 1 to 5 show repaired and 6 to 14 ruined. With no active order,
    // everything shows repaired.
    const bool anyActive = user && !user->activeTasks.empty();
    const std::int32_t first = anyActive ? user->activeTasks.front().batchID : 0;
    bool garage1Fixed = false;
    for (const auto& [key, d] : animByTaskID) {
        if (!d) continue;
        const std::int32_t n = key.first;
        const bool ruined =
            anyActive && (n > first || (n == first && !Contains(user->completedTasks, TaskID{key.first, key.second})));
        if (ruined) {
            d->DisplayRuined();
            continue;
        }
        d->DisplayFixed();
        // The two garage entries are stages of one building. Once batch 11 is done, garage1 shows
        // neither picture and garage2 takes over; until then garage2 must show nothing, which the
        // line after the loop sees to.
        if (n == kGarage1Batch) {
            d->DisableFixedAndRuined();
            garage1Fixed = true;
        }
    }
    if (!garage1Fixed && garage2) garage2->DisableFixedAndRuined();
}

void Town::OnEnable() {
    Listen(events::ShowFixingAnim, &Town::ShowFixingAnim);
    Listen(events::EnableTaskNotif, &Town::OnEnableTaskNotif);
    Listen(events::DisableTaskNotif, &Town::OnDisableTaskNotif);
    Listen(events::CompleteTask, &Town::OnTaskCollected);
    // The payment is hooked in before the save, so an order whose items are already gone from the
    // board is not saved as unpaid.
    if (auto* saves = LocalDataManager::Instance())
        HoldWhileEnabled(saves->beforeSave.Connect([this] { PayPending(); }));
    if (!user) return;
    for (const auto& [key, d] : animByTaskID)
        if (d && Contains(user->activeTasks, TaskID{key.first, key.second})) d->PlayTaskNotifAnim();
}

FixingAnim* Town::Decoration(const TaskID& task) const {
    for (const auto& [key, d] : animByTaskID)
        if (key.first == task.batchID && key.second == task.taskID) return d.Get();
    return nullptr;
}

void Town::OnEnableTaskNotif(const EventDataTaskByBatch& e) {
    if (FixingAnim* d = Decoration(e.taskID)) d->PlayTaskNotifAnim();
}

void Town::OnDisableTaskNotif(const EventDataTaskByBatch& e) {
    if (FixingAnim* d = Decoration(e.taskID)) d->StopTaskNotifAnim();
}

void Town::PayPending() {
    // An empty TaskID means that nothing is owed, so the sequence step and the save hook can both
    // call this in either order.
    if (pendingPay_ == TaskID{}) return;
    const TaskID task = pendingPay_;
    // Cleared before the call, so that a save set off by the payment itself would find nothing
    // left to pay.
    pendingPay_ = TaskID{};
    TaskMonitor::Instance()->AddNewTasksOnCollect(task);
}

void Town::ShowFixingAnim(const EventDataTaskByBatch& e) {
    EventMonitor& bus = *EventMonitor::Instance();
    const TaskID task = e.taskID;
    FixingAnim* found = Decoration(task);
    if (!found || Repairing()) {
        // Its items have left the board already: it is paid here, with no repair to show.
        TaskMonitor::Instance()->AddNewTasksOnCollect(task);
        bus.TriggerEvent(events::ShowTaskChangeAfterAnim, e);
        return;
    }
    FixingAnim& d = *found;
    // From here until the sequence's last step a second order takes the short path above, and
    // OnTaskCollected leaves this decoration's pictures to Swap.
    repairing_ = task;
    pendingPay_ = task;

    WaitlistMonitor::Instance()->tempPause = true;
    bus.TriggerEvent(events::DisableTaskNotif, e);
    if (touchEater) touchEater->SetActive(true);
    const glm::vec3 here = transform().Position();
    TouchMonitor::SetCam(here.x, here.y, TouchMonitor::State().zoomMax);
    bus.TriggerEvent(events::CloseBulletin);

    // Adds the first effect's simulation time to the durations of its direct child effects.
    // Without a first effect it stays 0, and the sequence keeps just its fixed waits.
    float cleaning = 0.0f;
    if (!d.particleAnims.empty() && d.particleAnims.front()) {
        engine::ParticleSystem& first = *d.particleAnims.front();
        cleaning = first.Simulation().Time();
        engine::Object& holder = first.object();
        for (std::size_t i = 0; i < holder.ChildCount(); ++i)
            if (auto* effect = holder.Child(i).Get<engine::ParticleSystem>()) cleaning += effect->Settings().duration;
    }
    // Read before the order is paid and copied into the coin step, which runs well after the
    // payment.
    const std::int32_t coins = TaskMonitor::Instance()->GetCoinsRewardForTask(task);
    const float drawer = TaskDrawerButton::taskDrawerOpenTime;
    // The steps run seconds later, so they hold a handle and test it again each time instead of
    // keeping the reference.
    engine::Handle<FixingAnim> decoration(&d);

    engine::Tweens tweens(*this);
    repairSeq_ = tweens.MakeSequence();
    repairSeq_.AppendInterval(drawer)
        .AppendCallback([decoration] {
            if (decoration) MoveCam(decoration->camPosition, kCamMoveSeconds, decoration->camZoom);
        })
        .AppendInterval(kCleanWait)
        .AppendCallback([decoration] {
            if (!decoration) return;
            for (const auto& effect : decoration->particleAnims)
                if (effect) effect->Play();
            if (auto* audio = AudioManager::Instance())
                audio->PlayClip(Paths::AudioPaths::CLEANING_CLIP, kCleaningVolume);
        })
        .AppendInterval(kSwapWait)
        .AppendCallback([this, decoration] {
            // The pictures change 1.5 s into the cleaning, and the next wait is only what remains
            // of it: a cleaning of 4.0 s leaves 2.5 s, and one of 1.0 s leaves 0 instead of a
            // negative wait.
            if (decoration) Swap(*decoration);
        })
        .AppendInterval(std::max(0.0f, cleaning - kSwapWait))
        .AppendCallback([] { EventMonitor::Instance()->TriggerEvent(events::OnclickBulletin); })
        .AppendInterval(drawer + kPayWaitExtra)
        .AppendCallback([this, task] {
            // Does nothing if a save has paid the order meanwhile; the XP and coin flights still
            // follow, as they are shown apart from the payment.
            PayPending();
            EventMonitor& bus = *EventMonitor::Instance();
            EventDataRewardAnim xp;
            xp.type = RewardAnimType::Xp;
            xp.value = TaskMonitor::Instance()->GetXPForTask(task);
            bus.TriggerEvent(events::ShowRewardAnim, xp);
            if (task.batchID == 1) bus.TriggerEvent(events::Task1Completed);
            if (task.batchID == 2) bus.TriggerEvent(events::Task2Completed);
            if (task.batchID == 3) bus.TriggerEvent(events::Task3Completed);
        })
        .AppendInterval(kRewardGap)
        .AppendCallback([coins] {
            EventDataRewardAnim reward;
            reward.type = RewardAnimType::Coins;
            reward.value = coins;
            EventMonitor::Instance()->TriggerEvent(events::ShowRewardAnim, reward);
        })
        .AppendInterval(kRewardGap)
        .AppendCallback([task] {
            EventDataTaskByBatch change;
            change.taskID = task;
            EventMonitor::Instance()->TriggerEvent(events::ShowTaskChangeAfterAnim, change);
        })
        .AppendInterval(kPullBackWait)
        .AppendCallback([] {
            MoveCam({kPullBackX, kPullBackY}, kPullBackSeconds, kPullBackZoom);
        })
        .AppendInterval(kEndWait)
        .AppendCallback([this, task] {
            // Undoes what the start set: the waitlist pause, the touch eater and the repairing
            // mark. It comes 2.7 s after the payment step (0.6 + 0.6 + 1.0 + 0.5).
            WaitlistMonitor::Instance()->tempPause = false;
            if (touchEater) touchEater->SetActive(false);
            repairing_ = TaskID{};
            if (task.batchID == 1) EventMonitor::Instance()->TriggerEvent(events::OpenInfoBar);
        });
}

void Town::Swap(FixingAnim& d) {
    engine::Tweens tweens(*this);
    // The fade ends after this method has returned, so the completion holds its own handle to the
    // picture and switches the object off only if it still exists.
    auto fadeOut = [&tweens](const std::vector<engine::Handle<engine::SpriteRenderer>>& pictures) {
        for (const auto& p : pictures) {
            if (!p) continue;
            engine::Handle<engine::SpriteRenderer> picture = p;
            tweens.Fade(*p, 0.0f, kRuinedFadeSeconds).OnComplete([picture] {
                if (picture) picture->object().SetActive(false);
            });
        }
    };
    auto fadeIn = [&tweens](const std::vector<engine::Handle<engine::SpriteRenderer>>& pictures) {
        for (const auto& p : pictures) {
            if (!p) continue;
            glm::vec4 c = p->color;
            // Alpha goes to 0 before the object is switched on; otherwise the picture could appear
            // at full strength before its fade begins.
            c.a = 0.0f;
            p->color = c;
            p->object().SetActive(true);
            tweens.Fade(*p, 1.0f, kFixedFadeSeconds);
        }
    };
    // Repairing garage1 leads to the ruined picture of garage2, not to a repaired one, because
    // batch 12 still has to be done.
    if (&d == garage1.Get()) {
        fadeOut(d.ruinedObjects);
        if (garage2) fadeIn(garage2->ruinedObjects);
        return;
    }
    fadeOut(d.ruinedObjects);
    fadeIn(d.fixedObjects);
    if (&d == truck.Get()) {
        engine::Sequence later = tweens.MakeSequence();
        later.AppendInterval(kTruckUnlockDelay).AppendCallback([] {
            EventMonitor::Instance()->TriggerEvent(events::StartUnlockingTruck);
        });
    }
}

// The same outcome as Swap without the fades, including the step from garage1 to the ruined
// garage2. A change to one of the two has to be made in the other as well.
void Town::ShowRepaired(FixingAnim& d) {
    if (&d == garage1.Get()) {
        d.DisableFixedAndRuined();
        if (garage2) garage2->DisplayRuined();
        return;
    }
    d.DisplayFixed();
}

void Town::OnTaskCollected(const EventDataTaskByBatch& e) {
    if (e.taskID == repairing_) return;  // the repair shows it
    FixingAnim* d = Decoration(e.taskID);
    if (!d) return;
    d->StopTaskNotifAnim();
    ShowRepaired(*d);
    // With no fade to wait for, the truck's unlocking starts at once here, whereas Swap delays it
    // by 0.3 s.
    if (d == truck.Get()) EventMonitor::Instance()->TriggerEvent(events::StartUnlockingTruck);
}

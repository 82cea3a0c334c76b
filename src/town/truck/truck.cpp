/*
 * Runs the truck through its two lives: first the broken truck's repair and unlock show, then the
 * deliveries. Start rebuilds the look from the player's data, and afterwards events and taps drive
 * it. Repair progress lives in `buildTimeLeft`, which the timer routine counts down and the popup,
 * the tap handler and the pause handler read. Deliveries are routines that start tweens and wait
 * fixed times beside them, so the wait constants must be kept in step with the tween lengths.
 */
#include "town/truck/truck.h"

#include <chrono>
#include <cmath>

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "board/tile_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"
#include "core/time/timer_skip.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "orders/seams/drawer_calls.h"
#include "orders/task_monitor.h"
#include "platform/preferences.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

// An item's fade in and out, 0.4 + 1.1 s, lasts exactly as long as its fall of 1.5 s; change one
// and the other has to follow.
constexpr float kItemShowSeconds = 0.4f;
constexpr float kItemFadeSeconds = 1.1f;
constexpr float kItemFallSeconds = 1.5f;
constexpr float kTurnSeconds = 0.6f;
constexpr float kOutLegSeconds = 1.0f;
constexpr float kFarLegSeconds = 1.4f;
// Covers both outward legs: 1.0 s to the turning point and 1.4 s to the far point.
constexpr float kOutWait = 2.4f;
constexpr float kFarWait = 0.5f;
constexpr float kBackWait = 2.2f;
constexpr float kBackTilt = -10.0f;
constexpr float kRestoreLegSeconds = 1.5f;
// Two restore legs of 1.5 s each, so that a restored delivery ends on its booked time.
constexpr float kRestoreLead = 3.0f;
constexpr float kBrokenTurn = 18.0f;
constexpr float kRepairedTurn = 19.0f;
constexpr float kShowFadeSeconds = 0.3f;
constexpr float kBeatSeconds = 0.066f;
constexpr float kBeatLow = 0.9f;
constexpr float kSwellScale = 1.05f;
constexpr float kSwellSeconds = 0.132f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kShowHold = 4.5f;
constexpr float kCrossFadeSeconds = 1.0f;
constexpr float kShowEndPause = 1.0f;
constexpr int kHouseSection = 1;
constexpr int kHouse = 1;
constexpr std::int64_t kHouseInstallWait = 1;

void Trigger(const auto& event) {
    EventMonitor::Instance()->TriggerEvent(event);
}

void ShowRenderer(const engine::Handle<engine::SpriteRenderer>& r, bool shown) {
    if (r) r->object().SetActive(shown);
}

void ShowObject(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Returned as a number so that Awake can multiply a volume by it: 1, also the default when nothing
// is stored, keeps the volume and 0 silences it.
float SoundOn() {
    return static_cast<float>(run_host::Preferences().GetInt(std::string(Prefs::GamePrefs::EnableSound), 1));
}

void Queue(std::function<void()> action, std::int64_t startTime = 0, std::int64_t wait = 0) {
    WaitlistMonitor::Instance()->AddNewWaitlist(std::move(action), WaitlistType::None,
                                                std::string(TileMonitor::kBoardScene), startTime, wait, true,
                                                Priority::NORMAL);
}

}  // namespace

// The transform that drives along the stops is the skeleton's, not this component's. It is null
// once the skeleton is gone, so routines fetch it again after a wait instead of keeping the
// pointer.
engine::Transform* Truck::Body() const {
    return truckAnim ? &truckAnim->transform() : nullptr;
}

// Falls back to the component's own position when there are no stops or the first handle is empty,
// so callers get a usable point in either case.
glm::vec3 Truck::FirstStop() const {
    return !positions.empty() && positions.front() ? positions.front()->Position() : transform().Position();
}

glm::vec3 Truck::BrokenTruckPosition() const {
    return truckDisabled ? truckDisabled->transform().Position() : transform().Position();
}

void Truck::Awake() {
    user = UserMonitor::Instance()->userData.get();
    // The ring's full size has to be read here, before SetBuildPopup sets the scale to zero to let
    // the ring grow back to this value.
    if (buildInProgressIcon && buildInProgressIcon->transform().Parent())
        buildInProgressIconScale = buildInProgressIcon->transform().Parent()->LocalScale();
    if (buildPopup) buildPopup->defaultScale = popupDefaultScale;
    const float on = SoundOn();
    if (truckDeliverSound) truckDeliverSound->SetVolume(kDeliverVolume * on);
    if (truckRepairSound) truckRepairSound->SetVolume(kRepairVolume * on);
    ShowRenderer(truckYellowOutline, false);
}

void Truck::OnEnable() {
    Listen(events::ShowTruckAnim, &Truck::StartTruckAnim);
    Listen(events::DeactivateRewards, &Truck::DeactivateRewards);
    Listen(events::StartUnlockingTruck, &Truck::TapPointerOnTruck);
    Listen(events::Tapped, &Truck::OnTapOutside);
    Listen(events::OnMute, &Truck::OnMute);
}

void Truck::Start() {
    HideItemSprites();
    if (user && user->truckUnlocked) {
        ShowRenderer(truckDisabled, false);
    } else if (truckYellowOutline) {
        // One pulse takes 4 s, 2 s down and 2 s up, and repeats until RepositionTruck or
        // DisplayTruck kills it.
        engine::Tweens tweens(*this);
        outlinePulse_ = tweens.MakeSequence();
        outlinePulse_.Append(tweens.Fade(*truckYellowOutline, 0.0f, kOutlinePulseSeconds))
            .Append(tweens.Fade(*truckYellowOutline, 1.0f, kOutlinePulseSeconds));
        outlinePulse_.SetLoops(-1);
    }
    ResetRewards();
    if (truckAnim) truckAnim->SetAnimation(0, kIdle, true);

    // Before the unlock the same date holds the repair's end, and no delivery can have been booked.
    if (user && user->truckUnlocked) {
        const DateTime now = ZRTime::DeviceUtcNow();
        // Three cases for an unlocked truck: the delivery still runs and is picked up midway; it
        // ended while the game was closed, so the truck is parked and completion is reported at
        // once; or no task is on the road and nothing is triggered.
        if (user->deliveryEndTime >= now) {
            PlaceTruck(1);
            StartRoutine(RestoreDelivery(std::chrono::duration<double>(user->deliveryEndTime - now).count()));
        } else if (user->deliveringTask != TaskID{}) {
            PlaceTruck(0);
            Trigger(events::DeliveryComplete);
        }
    }
    StartTruckUnlockSequence();
}

engine::Routine Truck::RestoreDelivery(double left) {
    // With 10 s left this waits 7 s and spends the last 3 s on the two legs. With 2 s left there
    // is no wait, and the legs still take their full 3 s.
    if (left > kRestoreLead) co_await engine::Seconds(left - kRestoreLead);
    if (truckAnim) truckAnim->SetAnimation(0, kFrontMove, true);
    engine::Transform* body = Body();
    if (body && positions.size() > 1 && positions[1]) {
        engine::Tweens tweens(*this);
        co_await tweens.Move(*body, positions[1]->Position(), kRestoreLegSeconds).SetEase(engine::Ease::Linear);
        // The body may have been destroyed during the awaited move, so the old pointer is not used
        // again.
        body = Body();
        if (body && positions[0]) {
            const glm::vec3 e = body->LocalEuler();
            body->SetLocalEuler({e.x, e.y, 0.0f});
            tweens.Move(*body, positions[0]->Position(), kRestoreLegSeconds).SetEase(engine::Ease::OutCubic);
        }
    }
    // The last move is started without being awaited; this wait covers it. It also runs when the
    // body or a stop is missing, so completion is reported in that case too.
    co_await engine::Seconds(kRestoreLegSeconds);
    if (truckAnim) truckAnim->SetAnimation(0, kIdle, true);
    OnTruckComplete();
}

void Truck::OnTruckComplete() {
    Trigger(events::ShowTaskCollect);
    Trigger(events::DeliveryComplete);
}

void Truck::PlaceTruck(std::size_t stop) {
    engine::Transform* body = Body();
    if (body && stop < positions.size() && positions[stop]) body->SetPosition(positions[stop]->Position());
}

void Truck::HideItemSprites() {
    for (const auto& s : reqItemSprites) ShowRenderer(s, false);
}

// Unlike DeactivateRewards, which only hides the markers, this also puts each one back on its
// anchor, ready for the next flight. A marker without an anchor is hidden and stays where it is.
void Truck::ResetRewards() {
    const std::array<std::pair<engine::Handle<engine::Object>, engine::Handle<engine::Transform>>, 3> markers{
        {{xpReward, xpRewardPosition}, {coinReward, coinRewardPosition}, {gemReward, gemRewardPosition}}};
    for (const auto& [marker, anchor] : markers) {
        if (!marker) continue;
        marker->SetActive(false);
        if (anchor) marker->transform().SetPosition(anchor->Position());
    }
}

void Truck::DeactivateRewards() {
    ShowObject(xpReward, false);
    ShowObject(coinReward, false);
    ShowObject(gemReward, false);
}

void Truck::MoveCamTo(glm::vec3 at) const {
    EventDataMoveCam move;
    move.to = {at.x, at.y, 0.0f};
    move.time = kCamSeconds;
    move.zoom = kCamZoom;
    move.ease = engine::Ease::InOutQuad;
    EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
}

// Locked, broken, repairing or repaired: the look and what comes next.
void Truck::StartTruckUnlockSequence() {
    // The popup, the ring and the arrow are hidden before the early returns below, so each outcome
    // starts from the same blank look and shows only what it needs.
    if (buildPopup) buildPopup->object().SetActive(false);
    popupOpen_ = false;
    if (buildInProgressIcon && buildInProgressIcon->transform().Parent())
        buildInProgressIcon->transform().Parent()->object().SetActive(false);
    ShowRenderer(bounchingArrow, false);
    if (!user || user->truckUnlocked) return;
    ShowRenderer(truckDisabled, true);
    if (truckAnim) truckAnim->object().SetActive(false);
    if (UserMonitor::Instance()->GetCurrentLevel() < drawer_calls::TruckUnlockLevel()) return;

    // The stored repair end picks the stage. An end still ahead resumes the timer with the
    // remaining seconds; one more than 7 days back counts as never repaired and brings the
    // driver's intro; anything between means the repair is done and the arrow is due. An end 2
    // days ago therefore shows the arrow.
    const DateTime now = ZRTime::GetServerTime();
    if (user->deliveryEndTime >= now) {
        buildTimeLeft = static_cast<float>(std::chrono::duration<double>(user->deliveryEndTime - now).count());
        StartRoutine(StartBuildingTimer(), "repair");
        if (dustySmoke) dustySmoke->Play();
        ShowRepair(true);
        SetBuildPopup(true);
    } else if (now - user->deliveryEndTime > std::chrono::days(kNeverRepairedDays)) {
        engine::Tweens tweens(*this);
        engine::Sequence later = tweens.MakeSequence();
        later.AppendInterval(kIntroPointerDelay).AppendCallback([this] {
            EventDataBool intro;
            intro.value = true;
            TapPointerOnTruck(&intro);
        });
    } else {
        spdlog::info("{}{}", kReadyLog, std::chrono::duration<double>(now - user->deliveryEndTime).count());
        // Must be zero before the popup closes, because the closing callback brings the progress
        // ring back while time is left.
        buildTimeLeft = 0.0f;
        SetBuildPopup(false);
        if (buildInProgressIcon && buildInProgressIcon->transform().Parent())
            buildInProgressIcon->transform().Parent()->object().SetActive(false);
        EndRepair();
    }
}

// The null argument selects the arrow branch of TapPointerOnTruck, so a finished repair asks for
// the unlocking tap and not for the intro.
void Truck::EndRepair() {
    if (dustySmoke) dustySmoke->Stop();
    ShowRepair(false);
    TapPointerOnTruck(nullptr);
}

// The jack and the wrench at work, with their loop of hammering.
void Truck::ShowRepair(bool shown) {
    ShowObject(repairAnimParent, shown);
    if (!shown || !truckRepairSound) return;
    if (auto* audio = AudioManager::Instance()) {
        truckRepairSound->SetClip(audio->GetAudioClip(kRepairClip));
        truckRepairSound->SetLoop(true);
        truckRepairSound->Play();
    }
}

void Truck::ShowArrow() {
    if (!bounchingArrow) return;
    // Made transparent before it is activated, so the arrow fades in from nothing instead of
    // flashing at its old alpha.
    glm::vec4 c = bounchingArrow->color;
    c.a = 0.0f;
    bounchingArrow->color = c;
    bounchingArrow->object().SetActive(true);
    engine::Tweens(*this).Fade(*bounchingArrow, 1.0f, kArrowShowSeconds);
}

void Truck::TapPointerOnTruck(const EventDataBool* intro) {
    if (!user || user->truckUnlocked) return;  // an arrow now would wait for a tap that does nothing
    // A missing payload and a false one mean the same: the repair is over, so show the arrow. Only
    // a true value starts the tutorial that leads to the repair.
    if (!intro || !intro->value) {
        ShowArrow();
        MoveCamTo(BrokenTruckPosition());
        return;
    }
    ModalMonitor::Instance()->OpenCaptionsModal(kDriverIntro);
    // The queued step can run after the truck is gone, so it holds a handle and checks it first.
    engine::Handle<Truck> self(this);
    Queue([self] {
        if (!self) return;
        self->MoveCamTo(self->BrokenTruckPosition());
        // This step is what OnClickTruck tests before it starts a repair; without it, a tap on the
        // broken truck would fall through and do nothing.
        TutorialState::Get().SetStep(TutorialID::truckRepair, true);
        EventDataTapPointer pointer;
        if (self->truckDisabled) pointer.tapPosition = self->truckDisabled->transform();
        pointer.isUI = false;
        pointer.isDoubleTap = false;
        EventMonitor::Instance()->TriggerEvent(events::TapPointer, pointer);
    });
}

engine::Routine Truck::StartBuildingTimer() {
    const float total = UserData::Shared().truckRepairTime;
    while (buildTimeLeft > 0.0f) {
        co_await engine::NextFrame();
        // The countdown lives in the field, not in a local, so that OnApplicationPause can shorten
        // it between two frames.
        buildTimeLeft -= static_cast<float>(world().time().deltaTime);
        // The ring fills as time runs out: with 60 s in total and 15 s left it stands at 0.75. The
        // test of the total avoids a division by zero.
        if (total != 0.0f && buildInProgressIcon) buildInProgressIcon->fillAmount = 1.0f - buildTimeLeft / total;
        if (popupOpen_ && buildTimerText) {
            const auto whole = static_cast<std::int32_t>(std::max(0.0f, buildTimeLeft));
            buildTimerText->SetText(ZRTime::FormatTime(whole, 2, true));
        }
        // Tested after the subtraction in the same pass, so the closing steps run once before the
        // loop condition ends the routine, even if an absence has already used up the time.
        if (buildTimeLeft <= 0.0f) {
            buildTimeLeft = 0.0f;
            SetBuildPopup(false);
            if (buildInProgressIcon && buildInProgressIcon->transform().Parent())
                buildInProgressIcon->transform().Parent()->object().SetActive(false);
            EndRepair();
        }
    }
}

// The popup and the progress ring stand in for each other: opening hides the ring, and closing
// brings it back while the repair still runs.
void Truck::SetBuildPopup(bool open) {
    if (!buildPopup) return;
    engine::Transform& popup = buildPopup->transform();
    engine::Object* ring = buildInProgressIcon && buildInProgressIcon->transform().Parent()
                               ? &buildInProgressIcon->transform().Parent()->object()
                               : nullptr;
    engine::Tweens tweens(*this);
    // Killing the running sequence keeps the end of an earlier close from hiding a popup that has
    // just been reopened. The flag changes at once, not when the animation ends, so a tap in
    // mid-animation reverses it.
    popupSeq_.Kill();
    popupOpen_ = open;
    if (open) {
        buildPopup->object().SetActive(true);
        if (ring) ring->SetActive(false);
        popupSeq_ = tweens.MakeSequence();
        popupSeq_.Append(tweens.Scale(popup, buildPopup->GetScaleForCurrentZoom(0.0f), kPopupSeconds)
                             .SetEase(engine::Ease::InOutQuad));
        // The text is set here as well as in the timer, so the popup doesn't show an old time
        // until the next frame. The cast drops the fraction: 59.9 s reads as 59.
        if (buildTimerText) {
            const auto whole = static_cast<std::int32_t>(std::max(0.0f, buildTimeLeft));
            buildTimerText->SetText(ZRTime::FormatTime(whole, 2, true));
        }
        return;
    }
    popupSeq_ = tweens.MakeSequence();
    popupSeq_.Append(tweens.Scale(popup, glm::vec3(0.0f), kPopupSeconds).SetEase(engine::Ease::InOutQuad))
        .AppendCallback([this] {
            if (buildPopup) buildPopup->object().SetActive(false);
            if (buildTimeLeft <= 0.0f || !buildInProgressIcon) return;
            engine::Transform* parent = buildInProgressIcon->transform().Parent();
            if (!parent) return;
            // Only a hidden ring grows from zero; one that is already showing keeps its size and
            // doesn't jump.
            if (!parent->object().ActiveSelf()) {
                parent->SetLocalScale(glm::vec3(0.0f));
                engine::Tweens(*this)
                    .Scale(*parent, buildInProgressIconScale, kPopupSeconds)
                    .SetEase(engine::Ease::InOutQuad);
            }
            parent->object().SetActive(true);
        });
}

void Truck::OnTapOutside() {
    if (user && !user->truckUnlocked && popupOpen_) SetBuildPopup(false);
}

void Truck::OnPointerClick(engine::PointerEventData& e) {
    e.used = true;
    OnClickTruck();
}

// The order of the checks is the truck's life read backwards: unlocked opens the bulletin, too low
// a level shows a message, a running repair toggles its popup, a visible arrow plays the unlock
// show, and only then can the tutorial's tap start a repair.
void Truck::OnClickTruck() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (!user) return;
    if (user->truckUnlocked) {
        Trigger(events::OnclickBulletin);
        return;
    }
    const std::int32_t level = drawer_calls::TruckUnlockLevel();
    if (UserMonitor::Instance()->GetCurrentLevel() < level) {
        ModalMonitor::Instance()->OpenFloatMessage(kLockedText + std::to_string(level), kToastSeconds);
        return;
    }
    if (buildTimeLeft > 0.0f) {
        SetBuildPopup(!popupOpen_);
        return;
    }
    if (bounchingArrow && bounchingArrow->object().ActiveSelf()) {
        // The arrow takes one tap: a second one while it fades would play the unlock show over again.
        if (arrowFade_.IsActive()) return;
        // The position is copied now because the sound plays after the fade, when the arrow may no
        // longer exist.
        const glm::vec3 at = bounchingArrow->transform().Position();
        engine::Handle<engine::SpriteRenderer> arrow = bounchingArrow;
        arrowFade_ = engine::Tweens(*this).Fade(*bounchingArrow, 0.0f, kArrowHideSeconds).OnComplete([this, arrow, at] {
            if (arrow) arrow->object().SetActive(false);
            DisplayTruck();
            if (auto* audio = AudioManager::Instance())
                audio->PlayLocalisedClip(Paths::AudioPaths::AREA_UNLOCK, kUnlockVolume, at);
        });
        return;
    }
    if (!TutorialState::Get().Step(TutorialID::truckRepair)) return;
    RepositionTruck();
    EventDataDisablePointer pointer;
    pointer.isUI = false;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, pointer);
    // Cleared at once, while the repair itself starts only after a delay; a second tap in that gap
    // finds the step unset and cannot start another repair.
    TutorialState::Get().SetStep(TutorialID::truckRepair, false);
}

void Truck::RepositionTruck() {
    MoveCamTo(BrokenTruckPosition());
    if (dustySmoke) dustySmoke->Play();
    engine::Tweens tweens(*this);
    engine::Sequence later = tweens.MakeSequence();
    later.AppendInterval(kRepairStartDelay).AppendCallback([this] {
        // The time has to be set before the timer starts, since its loop would end immediately on
        // zero, and before the popup opens, since that prints it.
        buildTimeLeft = UserData::Shared().truckRepairTime;
        StartRoutine(StartBuildingTimer(), "repair");
        if (dustySmoke) dustySmoke->Stop();
        ShowRepair(true);
        outlinePulse_.Kill();
        ShowRenderer(truckYellowOutline, false);
        SetBuildPopup(true);
        const auto repair = std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(buildTimeLeft));
        // Stored as an end time on the server clock, the same clock StartTruckUnlockSequence
        // compares it with, so a restarted game can work out what is left.
        user->deliveryEndTime = ZRTime::GetServerTime() + repair;

        const UserMonitor& users = *UserMonitor::Instance();
        // The house tutorial follows only for a player who has active tasks, stands exactly at the
        // truck's unlock level and owns no house yet. Failing any of these, the repair simply runs
        // on.
        if (user->activeTasks.empty() || users.GetCurrentLevel() != drawer_calls::TruckUnlockLevel() ||
            ItemManager::Instance()->GetBuildingCount(kHouseSection, kHouse) != 0)
            return;
        const std::int64_t start = WaitlistMonitor::GameTimeMillis();
        Queue(
            [] {
                // The world pointer and the interface pointer are switched off by separate events,
                // so both go out before the house step begins.
                EventDataDisablePointer world;
                world.isUI = false;
                EventMonitor::Instance()->TriggerEvent(events::DisablePointer, world);
                EventDataDisablePointer ui;
                ui.isUI = true;
                EventMonitor::Instance()->TriggerEvent(events::DisablePointer, ui);
                Trigger(events::HouseInstall);
            },
            start, kHouseInstallWait);
    });
}

// The unlock show: the broken truck turns and fades into the repaired one, which beats, swells and gives way to
// the working truck.
void Truck::DisplayTruck() {
    if (!user) return;
    // Set before the picture check below, so the unlock counts even if a picture is missing and
    // the show cannot play. From here on, taps lead to the bulletin.
    user->truckUnlocked = true;
    if (dustySmoke) dustySmoke->Stop();
    if (shinySmoke) shinySmoke->Play();
    ShowRepair(false);
    outlinePulse_.Kill();
    ShowRenderer(truckYellowOutline, false);
    if (!truckEnabled1 || !truckEnabled2 || !truckDisabled) return;
    engine::SpriteRenderer& first = *truckEnabled1;
    engine::SpriteRenderer& second = *truckEnabled2;
    engine::SpriteRenderer& broken = *truckDisabled;
    engine::Transform& picture = first.transform();
    // The repaired picture starts tilted by 19 degrees and turns upright while the broken one
    // turns to 18, so the two seem to be one truck in motion.
    picture.SetLocalEuler({0.0f, 0.0f, kRepairedTurn});
    const glm::vec3 s = picture.LocalScale();

    engine::Tweens tweens(*this);
    unlockShow_ = tweens.MakeSequence();
    unlockShow_.AppendInterval(kShowFadeSeconds)
        .Append(tweens.Fade(broken, 0.0f, kShowFadeSeconds).SetEase(engine::Ease::InOutQuad).OnComplete([this] {
            if (!truckDisabled || !truckEnabled1 || !truckEnabled2) return;
            truckDisabled->object().SetActive(false);
            glm::vec4 c = truckEnabled1->color;
            c.a = 0.0f;
            truckEnabled1->color = c;
            truckEnabled2->color = c;
            truckEnabled1->object().SetActive(true);
            truckEnabled2->object().SetActive(true);
        }))
        .Join(tweens.RotateZ(broken.transform(), kBrokenTurn, kShowFadeSeconds).SetEase(engine::Ease::InOutQuad))
        .Join(tweens.RotateZ(picture, 0.0f, kShowFadeSeconds).SetEase(engine::Ease::InOutQuad))
        .Join(tweens.Fade(first, 1.0f, kShowFadeSeconds).SetEase(engine::Ease::InOutQuad))
        .AppendCallback([held = engine::Handle<engine::Transform>(&picture), s] {
            if (held) held->SetLocalScale(s * kBeatLow);
        });
    // The callback above leaves the picture at 0.9 of its size, so even beats grow and odd beats
    // shrink. The count must stay odd: beat 6, the last of the seven, ends at full size, where the
    // swell to 1.05 starts.
    for (int beat = 0; beat < 7; ++beat)
        unlockShow_.Append(
            tweens.Scale(picture, beat % 2 == 0 ? s : s * kBeatLow, kBeatSeconds).SetEase(engine::Ease::InOutQuad));
    unlockShow_.Append(tweens.Scale(picture, s * kSwellScale, kSwellSeconds).SetEase(engine::Ease::InOutQuad))
        .Append(tweens.Scale(picture, s, kSettleSeconds).SetEase(engine::Ease::InOutQuad))
        .AppendInterval(kShowHold)
        .Append(tweens.Fade(first, 0.0f, kCrossFadeSeconds).SetEase(engine::Ease::InOutQuad))
        .AppendCallback([this] {
            if (truckEnabled1) truckEnabled1->object().SetActive(false);
            if (truckAnim) MoveCamTo(truckAnim->transform().Position());
        })
        .Append(tweens.Fade(second, 1.0f, kCrossFadeSeconds).SetEase(engine::Ease::InOutQuad))
        .AppendCallback([this] {
            // The working truck was hidden by StartTruckUnlockSequence. It appears only once the
            // second picture is fully opaque, and that picture goes in the same step, so there is
            // no gap.
            if (truckAnim) truckAnim->object().SetActive(true);
            if (truckEnabled2) truckEnabled2->object().SetActive(false);
        })
        .AppendInterval(kShowEndPause)
        .AppendCallback([] {
            // The queued step captures nothing, so once it is in the list it no longer depends on
            // this truck.
            Queue([] {
                Trigger(events::TruckUnlock);
                Trigger(events::UnlockTruckButtonAfterTutorial);
                Trigger(events::DeliveryComplete);
            });
        });
}

void Truck::StartTruckAnim(const EventDataTaskByBatch& e) {
    StartRoutine(StartDelivery(e.taskID));
}

// The order is taken by value because the routine outlives the event that brought it. Its waits
// add up to 1.5 + 0.6 + 2.4 + 0.5 + 2.2 = 7.2 s.
engine::Routine Truck::StartDelivery(TaskID order) {
    spdlog::info("truck delivery with task: {}", order.taskID);
    engine::Tweens tweens(*this);
    // The list is held by reference, so it is read only before the first co_await.
    const std::vector<std::string>& items = TaskMonitor::Instance()->GetRequiredItemsForTaskID(order);
    // Stops at the shorter of the item list and the sprite slots; items beyond the slots are not
    // shown. A slot without a start or end entry is skipped.
    for (std::size_t i = 0; i < items.size() && i < reqItemSprites.size(); ++i) {
        engine::SpriteRenderer* slot = reqItemSprites[i].Get();
        if (!slot || i >= itemsFallStart.size() || i >= itemsFallEnd.size()) continue;
        slot->sprite = ItemSprite(items[i]);
        slot->color.a = 0.0f;
        if (itemsFallStart[i]) slot->transform().SetPosition(itemsFallStart[i]->Position());
        slot->object().SetActive(true);
        engine::Handle<engine::SpriteRenderer> shown(slot);
        engine::Sequence fade = tweens.MakeSequence();
        fade.Append(tweens.Fade(*slot, 1.0f, kItemShowSeconds))
            .Append(tweens.Fade(*slot, 0.0f, kItemFadeSeconds))
            .AppendCallback([shown] {
                if (shown) shown->object().SetActive(false);
            });
        // Started outside the fade sequence, so the item falls while it fades.
        if (itemsFallEnd[i]) tweens.Move(slot->transform(), itemsFallEnd[i]->Position(), kItemFallSeconds);
    }
    if (truckAnim) truckAnim->SetAnimation(0, kIdle, true);
    co_await engine::Seconds(kItemFallSeconds);

    if (truckAnim) {
        // The turn plays once, with the next animation queued behind it; the looping drive away
        // replaces both after the turn's 0.6 s.
        truckAnim->SetAnimation(0, kTurn, false);
        truckAnim->AddAnimation(0, kBackStart, true);
    }
    if (truckDeliverSound) {
        if (auto* audio = AudioManager::Instance())
            truckDeliverSound->PlayOneShot(audio->GetAudioClip(Paths::AudioPaths::TRUCK_CLIP));
    }
    co_await engine::Seconds(kTurnSeconds);

    if (truckAnim) truckAnim->SetAnimation(0, kBackMove, true);
    if (engine::Transform* body = Body(); body && positions.size() > 2 && positions[1] && positions[2]) {
        engine::Handle<engine::Transform> moving(body);
        const glm::vec3 far = positions[2]->Position();
        // The second leg starts from the first one's completion, so the tilt changes exactly at
        // the turning point. The routine doesn't await either leg but waits out their joint length
        // below.
        tweens.Move(*body, positions[1]->Position(), kOutLegSeconds)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([this, moving, far] {
                if (!moving) return;
                const glm::vec3 e = moving->LocalEuler();
                moving->SetLocalEuler({e.x, e.y, kBackTilt});
                engine::Tweens(*this).Move(*moving, far, kFarLegSeconds).SetEase(engine::Ease::OutCubic);
            });
    }
    co_await engine::Seconds(kOutWait);
    co_await engine::Seconds(kFarWait);

    // Done while the truck is at its far point, so the markers are hidden and back on their
    // anchors before it returns.
    ResetRewards();
    if (truckAnim) truckAnim->SetAnimation(0, kFrontMove, true);
    if (engine::Transform* body = Body(); body && positions.size() > 1 && positions[0] && positions[1]) {
        engine::Handle<engine::Transform> moving(body);
        const glm::vec3 home = positions[0]->Position();
        tweens.Move(*body, positions[1]->Position(), kOutLegSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, moving, home] {
                if (!moving) return;
                const glm::vec3 e = moving->LocalEuler();
                moving->SetLocalEuler({e.x, e.y, 0.0f});
                engine::Tweens(*this).Move(*moving, home, kFarLegSeconds).SetEase(engine::Ease::OutCubic);
            });
    }
    // The way home takes 1.0 + 1.4 = 2.4 s, so idling and completion come about 0.2 s before the
    // last move ends. With its cubic ease-out the truck is by then over 99 percent along that leg.
    co_await engine::Seconds(kBackWait);

    if (truckAnim) truckAnim->SetAnimation(0, kIdle, true);
    OnTruckComplete();
}

void Truck::OnApplicationPause(bool paused) {
    // The host's clock, which has run on while the app was away (the frame's time catches up only next frame).
    const double now = run_host::Clock().Seconds();
    if (paused) {
        lastMinimized = now;
        return;
    }
    // Zero in `lastMinimized` means the app has not been away yet; without this test a first
    // resume would count the whole clock as absence. A finished or unstarted repair, with zero
    // left, is not touched.
    if (lastMinimized != 0.0 && buildTimeLeft != 0.0f)
        buildTimeLeft = timer_skip::AfterAbsence(buildTimeLeft, now - lastMinimized);
}

// Sets the volumes outright from the payload, without reading the stored preference as Awake does.
void Truck::OnMute(const EventDataBool& muted) {
    if (truckDeliverSound) truckDeliverSound->SetVolume(muted.value ? 0.0f : kDeliverVolume);
    if (truckRepairSound) truckRepairSound->SetVolume(muted.value ? 0.0f : kRepairVolume);
}

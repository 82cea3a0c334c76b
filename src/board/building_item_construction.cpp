// A building's construction: started by its first placement, counted down on the game clock, sped up for gems
// (free in its last 30 seconds), and ended by the tap that installs the building and pays its rewards.
#include <chrono>

#include "board/building_item.h"
#include "board/item_manager.h"
#include "board/seams/later_parts.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"
#include "core/time/timer_skip.h"
#include "core/time/zr_time.h"
#include "engine/core/scene_host.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr float kInfoPopupWidth = 2.0f;  // world units of the panel of a popup that only names the building
constexpr float kInfoPopupHeight = 1.3f;
constexpr int kXpLevel = 3;  // the size of the icons that fly to the counters
constexpr int kCoinsLevel = 3;
constexpr int kGemsLevel = 2;
constexpr const char* kNotEnoughGems = "Not enough gems. Purchase in shop";
constexpr glm::vec3 kInstallPointerOffset{0.0f, 0.4f, 0.0f};

// Signed seconds: the result is negative when the first time is in fact the earlier one.
float SecondsBetween(DateTime later, DateTime earlier) {
    return std::chrono::duration<float>(later - earlier).count();
}

// The progress marker is the parent of the fill image, so it is reached through the icon. Null
// when the icon is gone or has no parent; the callers test for that.
engine::Object* MarkerOf(const engine::Handle<engine::UiImage>& icon) {
    engine::UiImage* fill = icon.Get();
    return fill && fill->transform().Parent() ? &fill->transform().Parent()->object() : nullptr;
}

void TapPointerAt(engine::Transform& at, glm::vec3 offset) {
    EventDataTapPointer e;
    e.tapPosition = at;
    e.offset = offset;
    e.isUI = false;
    e.isDoubleTap = false;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, e);
}

void DisablePointer(bool isUI) {
    EventDataDisablePointer e;
    e.isUI = isUI;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, e);
}

}  // namespace

// The state between the end of the countdown and the tap: the record still says in progress, but
// no time is left. Install ends it by clearing `buildInProgress`. OnCreate does not set that flag
// for a kind whose build time is 0, so such a building does not come to wait here.
bool BuildingItem::WaitingToInstall() const {
    return buildingData && buildingData->buildInProgress && buildTimeLeft <= 0.0f;
}

// True while the count of this kind is exactly one, not for good: once a second cottage is
// counted, it is false for both. It reads the record without a test, so a decoration, which has
// none, must not get here.
bool BuildingItem::FirstOf(std::int32_t section, std::int32_t building) const {
    return buildingData->sectionID == section && buildingData->buildingID == building &&
           ItemManager::Instance()->GetBuildingCount(section, building) == 1;
}

// Passes on when the construction will end, as an absolute time on the device's local clock,
// whereas `buildEndTime` is in server time. With 90 seconds left the ticks stand for now plus 90
// seconds; with 0 or less they are 0, which is what both completion paths send.
void BuildingItem::ReportInstallTime(float secondsLeft) {
    std::int64_t ticks = 0;
    if (secondsLeft > 0.0f) {
        const DateTime end =
            ZRTime::DeviceLocalNow() + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(secondsLeft));
        ticks = end.time_since_epoch().count();  // the notifications' ticks count from 1970, as the clock's do
    }
    board_later_parts::SetLastFactoryInstallationTime(object().InstanceId(), buildingData->sectionID,
                                                      buildingData->buildingID, ticks);
}

// Called by ConfirmEdit once the footprint is written and `exists` is set. The coins are taken
// here and not earlier, so a purchase cancelled in move mode costs nothing. A kind with a build
// time of 0 passes over the whole construction block and gets no timer, site or popup from it.
void BuildingItem::OnCreate() {
    UserData& user = User();
    if (buildingType->buildTime != 0.0f) {
        const DateTime now = ZRTime::GetServerTime();
        // Has to be set before the popup opens below: SetBuildPopup reads it, and a building of
        // section 1 or 2 would otherwise get the popup that only names it, without timer and skip
        // button.
        buildingData->buildInProgress = true;
        buildingData->buildEndTime =
            now + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(buildingType->buildTime));
        buildTimeLeft = SecondsBetween(buildingData->buildEndTime, now);
        StartRoutine(StartBuildingTimer(), "BuildingTimer");
        ReportInstallTime(buildTimeLeft);
        ShowSite(true);
        SetBuildPopup(true);
    }
    ItemManager::Instance()->AddToBuildingList(buildingData);

    EventDataBuilding self;
    self.building = *this;
    EventMonitor::Instance()->TriggerEvent(events::PopulationChange, self);

    UserMonitor::Instance()->AddCoins(-buildingType->buildCost, true);
    (void)user;

    // The tutorial's first buildings.
    if (FirstOf(1, 1) && buildTimeLeft > 0.0f) {
        // The timer routine started above reads `buildTimeLeft` each frame, so it carries on from
        // 3 seconds without a restart. Its fill still divides by the kind's full time: for a kind
        // of 60 seconds the marker would start at 1 - 3 / 60 = 0.95.
        const DateTime now = ZRTime::GetServerTime();
        buildingData->buildEndTime =
            now + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(kFirstHouseSeconds));
        buildTimeLeft = SecondsBetween(buildingData->buildEndTime, now);
        ReportInstallTime(buildTimeLeft);
        CheckForTutorialOnFreeSkip();
    }
    if (FirstOf(4, 1) || FirstOf(4, 5)) {
        SetBuildPopup(true);
        CheckForTutorialOnFreeSkip();
    }
}

// Takes the frame's time off once per frame until none is left. The wait comes first in the loop,
// so a skip made in between is seen by the test after it, and the completion steps do not run a
// second time.
engine::Routine BuildingItem::StartBuildingTimer() {
    while (true) {
        co_await engine::EndOfFrame();
        if (buildTimeLeft <= 0.0f) co_return;  // skipped: the skip did the completion
        buildTimeLeft -= world().time().deltaTime;
        // The fill grows towards 1: with 15 of 60 seconds left it is 1 - 15 / 60 = 0.75. The test
        // keeps a build time of 0 out of the division.
        if (buildingType->buildTime != 0.0f)
            if (engine::UiImage* fill = buildInProgressIcon.Get())
                fill->SetFillAmount(1.0f - buildTimeLeft / buildingType->buildTime);
        // Seconds are cut, not rounded: 59.9 is formatted as 59. A closed popup can be left alone
        // because SetBuildPopup writes the text again when it opens.
        if (PopupOpen())
            if (engine::Label* timer = buildTimerText.Get())
                timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(buildTimeLeft), 2, true));
        if (buildTimeLeft <= 0.0f) {
            // The last frame may overshoot, say to -0.01. The exact 0 matters to
            // OnApplicationPause, which takes any other value for a construction still running.
            buildTimeLeft = 0.0f;
            SetBuildPopup(false);
            ReportInstallTime(0.0f);
            UnlockOnBuildComplete();
            RunCompletionTutorialChecks();
            co_return;
        }
        // The labels are swapped once, as the active free label then keeps the inner branch from
        // running again. The popup is also held open for this stretch: if it is closed, it opens
        // again as soon as the closing tween has switched it off.
        if (timer_skip::IsFree(buildTimeLeft)) {
            engine::Label* free = buildSkipFree.Get();
            if (free && !free->object().ActiveSelf()) {
                if (engine::Label* cost = buildSkipCost.Get()) cost->object().SetActive(false);
                free->object().SetActive(true);
            }
            if (!PopupOpen()) SetBuildPopup(true);
        }
    }
}

void BuildingItem::OnApplicationPause(bool paused) {
    // The host's clock, which has run on while the app was away (the frame's time catches up only next frame).
    const double now = run_host::Clock().Seconds();
    if (paused) {
        lastMinimized = now;
        return;
    }
    // A resume with no pause before it, or with nothing being built, leaves the countdown as it
    // is.
    if (lastMinimized != 0.0 && buildTimeLeft != 0.0f)
        buildTimeLeft = timer_skip::AfterAbsence(buildTimeLeft, now - lastMinimized);
}

// Goes by the object being active, so a popup still shrinking in its 0.3 second closing tween
// counts as open.
bool BuildingItem::PopupOpen() const {
    const WorldUIScaler* popup = buildPopup.Get();
    return popup && popup->object().ActiveSelf();
}

// The popup and the small progress marker take turns: opening hides the marker, and closing brings
// it back after the popup has shrunk, provided there is still time on the countdown.
void BuildingItem::SetBuildPopup(bool open) {
    WorldUIScaler* popup = buildPopup.Get();
    if (!popup) return;
    engine::Object* marker = MarkerOf(buildInProgressIcon);
    if (open) {
        // Name only, for decorations and for finished buildings of sections 1 and 2. The
        // decoration test stands first because a decoration has no record to look at. A building
        // of those sections that still waits for its install gets the full popup.
        const bool infoOnly =
            houseType == HouseType::Dummy || (buildingData && !buildingData->buildInProgress &&
                                              (buildingData->sectionID == 1 || buildingData->sectionID == 2));
        if (infoOnly) {
            if (engine::Object* panel = buildPopupRect.Get())
                panel->transform().SetSizeDelta(glm::vec2(kInfoPopupWidth, kInfoPopupHeight) /
                                                popup->transform().LocalScale().x);
            if (engine::Object* middle = middleSection1.Get()) middle->SetActive(false);
            if (engine::Object* button = buttonObject.Get()) button->SetActive(false);
        } else {
            if (engine::Object* middle = middleSection1.Get()) middle->SetActive(true);
            if (engine::Object* button = buttonObject.Get()) button->SetActive(true);
            // The price and the free label exclude each other. Both are set at each such opening,
            // because the timer routine switches only from price to free.
            const bool free = timer_skip::IsFree(buildTimeLeft);
            if (engine::Label* cost = buildSkipCost.Get()) {
                cost->SetText(std::to_string(buildingType ? buildingType->skipCost : 0));
                cost->object().SetActive(!free);
            }
            if (engine::Label* label = buildSkipFree.Get()) label->object().SetActive(free);
            if (engine::Label* timer = buildTimerText.Get())
                timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(buildTimeLeft), 2, true));
        }
        ShowPopup(*popup);
        if (marker) marker->SetActive(false);
        // A decoration has no skip button for the install steps to point at.
        if (houseType != HouseType::Dummy) CheckForTutorialOnFreeSkip();
        return;
    }
    if (!popup->object().ActiveSelf()) return;
    // The tween ends after this call has returned, when the building or the popup may be gone, so
    // the callback keeps handles and tests them instead of holding pointers.
    engine::Handle<BuildingItem> self = *this;
    engine::Handle<engine::Object> kept = popup->object();
    engine::Tweens(*this)
        .Scale(popup->transform(), 0.0f, kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, kept] {
            if (engine::Object* o = kept.Get()) o->SetActive(false);
            BuildingItem* building = self.Get();
            // Tested when the tween ends, not when it starts: the construction may have been
            // completed or skipped by then, and the marker must stay hidden in that case.
            if (!building || building->buildTimeLeft <= 0.0f) return;
            engine::Object* m = MarkerOf(building->buildInProgressIcon);
            if (!m || m->ActiveSelf()) return;
            m->SetActive(true);
            m->transform().SetLocalScale(glm::vec3(0.0f));
            engine::Tweens(*building)
                .Scale(m->transform(), building->buildInProgressIconScale, kPopupSeconds)
                .SetEase(engine::Ease::InOutQuad);
        });
}

// The price depends on the time left, so it is worked out before that is set to 0. With too few
// gems a message appears and nothing else changes. A skip does not install the building:
// `buildInProgress` stays set, and the tap still has to follow.
void BuildingItem::SkipBuildTimer() {
    const std::int32_t price = timer_skip::Price(buildTimeLeft, buildingType->skipCost);
    UserMonitor& users = *UserMonitor::Instance();
    if (User().gems < price) {
        if (auto* modals = ModalMonitor::Instance()) modals->OpenFloatMessage(kNotEnoughGems, kToastSeconds);
        return;
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TIMER_SKIP_CLIP, kSkipVolume);
    users.AddGems(-price, true);
    if (auto* analytics = AnalyticsEventManager::Instance())
        analytics->LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ConstructSkip, GameCurrency::Gems, price,
                                          GetEntityNameForAnalyticsEvent());
    // The 0 also ends the timer routine, which returns at its next step without completing
    // anything, so the completion steps are done here. The record's end time moves to now to agree
    // with the countdown.
    buildTimeLeft = 0.0f;
    buildingData->buildEndTime = ZRTime::GetServerTime();
    SetBuildPopup(false);
    UnlockOnBuildComplete();
    ReportInstallTime(0.0f);
    RunCompletionTutorialChecks();
}

// Shared by the timer and the skip. It changes only what is shown; the record's flag and the
// rewards wait for Install.
void BuildingItem::UnlockOnBuildComplete() {
    if (engine::SpriteRenderer* notif = buildCompleteNotif.Get()) notif->object().SetActive(true);
    ShowSite(false);
    if (engine::Object* marker = MarkerOf(buildInProgressIcon)) marker->SetActive(false);
}

// Pays on each call without testing the state, so a call belongs behind WaitingToInstall, which
// turns false when `buildInProgress` is cleared here.
void BuildingItem::Install() {
    if (editStartSeq.IsActive()) {
        // A killed squash leaves the scale where it was, perhaps at 1.05 of its width, so both
        // looks are put back to their resting scale by hand.
        editStartSeq.Kill();
        if (engine::Object* body = buildingParent.Get()) body->transform().SetLocalScale(buildingDefaultScale);
        if (engine::Object* site = ucBuildingParent.Get()) site->transform().SetLocalScale(ucBuildingDefaultScale);
    }
    for (auto* fx : {&buildCompleteEffect1, &buildCompleteEffect2}) {
        if (engine::ParticleSystem* p = fx->Get()) {
            p->Stop();
            p->object().SetActive(false);
            p->object().SetActive(true);
            p->Play();
        }
    }
    if (engine::SpriteRenderer* notif = buildCompleteNotif.Get()) notif->object().SetActive(false);
    buildingData->buildInProgress = false;
    if (auto* audio = AudioManager::Instance())
        audio->PlayLocalisedClip(Paths::AudioPaths::AREA_UNLOCK, kInstallVolume, transform().Position());

    const CompletionRewards& rewards = buildingType->rewards;
    // The icons of all three rewards start from the screen point of the footprint's origin cell,
    // or from (0, 0) when there is no camera.
    glm::vec2 at{0.0f};
    if (engine::Camera* camera = cam.Get()) at = camera->WorldToScreen(CellWorld(buildingCellPosition));
    UserMonitor& users = *UserMonitor::Instance();
    EventMonitor& bus = *EventMonitor::Instance();
    // A reward of 0 is passed over whole, balance and icons alike. Otherwise the balance is
    // credited directly and does not wait for the animation.
    if (rewards.xp != 0) {
        users.AddXp(rewards.xp, true);
        EventDataXpAnim e;
        e.screenPosition = glm::vec3(at, 0.0f);
        e.xpLevel = kXpLevel;
        e.xp = rewards.xp;
        bus.TriggerEvent(events::XpAnim, e);
    }
    if (rewards.coins != 0) {
        users.AddCoins(rewards.coins, true);
        EventDataCoinsAnim e;
        e.screenPosition = glm::vec3(at, 0.0f);
        e.coinsLevel = kCoinsLevel;
        e.coins = rewards.coins;
        bus.TriggerEvent(events::CoinsAnim, e);
    }
    if (rewards.gems != 0) {
        users.AddGems(rewards.gems, true);
        EventDataGemsAnim e;
        e.screenPosition = glm::vec3(at, 0.0f);
        e.gemsLevel = kGemsLevel;
        e.gems = rewards.gems;
        bus.TriggerEvent(events::GemsAnim, e);
    }
    // The kind's own step comes before the event, so listeners to PopulationChange find it done
    // and the record no longer in progress.
    OnBuildingUnlock();

    EventDataBuilding self;
    self.building = *this;
    bus.TriggerEvent(events::PopulationChange, self);
    RunInstallTutorialChecks();
}

// The button is tested first, so without one the flag is not asked for at all.
void BuildingItem::CheckForTutorialOnFreeSkip() {
    engine::Object* button = buttonObject.Get();
    for (const char* flag : {"MechFactoryInstall", "BakeryInstall"})
        if (button && board_later_parts::TakeTutorialFlag(flag)) TapPointerAt(button->transform(), glm::vec3(0.0f));
}

// Runs after the countdown or a skip, while `buildInProgress` is still set. Dismissing comes first
// and the new pointer last; the other way round, a taken flag would send a dismissal right after
// the pointer meant for this building.
void BuildingItem::RunCompletionTutorialChecks() {
    DisablePointer(true);
    for (const char* flag : {"CowShedInstall", "MechFactoryInstall", "BakeryInstall", "HouseInstall", "SchoolInstall"})
        if (board_later_parts::TakeTutorialFlag(flag)) DisablePointer(false);
    // A building has one section, so at most one pointer is requested here.
    for (std::int32_t section : {5, 1, 2, 4})
        if (buildingData->buildInProgress && FirstOf(section, 1)) TapPointerAt(transform(), kInstallPointerOffset);
}

// The three conditions name different sections, so at most one branch runs for a building, and
// none once a second of its kind is counted.
void BuildingItem::RunInstallTutorialChecks() {
    TouchMonitor::Shared& flags = TouchMonitor::State();
    EventMonitor& bus = *EventMonitor::Instance();
    if (FirstOf(5, 1)) {
        DisablePointer(false);
        // The locks open and the cow shed's step starts once the install's own tweens have had their update.
        engine::Tweens(world().Scene()).MakeSequence().AppendCallback([] {
            TouchMonitor::State().forcePanLock = false;
            TouchMonitor::State().forceZoomLock = false;
            EventMonitor::Instance()->TriggerEvent(events::CowShedUse);
        });
    }
    if (FirstOf(1, 1)) {
        DisablePointer(false);
        flags.forcePanLock = false;
        flags.forceZoomLock = false;
        bus.TriggerEvent(events::PanOnMergeboard);
    }
    if (FirstOf(2, 1) || FirstOf(4, 1)) {
        DisablePointer(false);
        flags.forcePanLock = false;
        flags.forceZoomLock = false;
    }
}

/*
 * Runs a chest on the merge board from locked, through a timed opening, to ready and then emptied
 * reward by reward. The state lies in opened and openTime together: not opened is locked, opened
 * with time left is counting down, opened with zero left is ready. Initialize rebuilds it from the
 * record's end time, OnClickOpen starts the countdown, Update runs it down, and BecomeReady or
 * OnClickSkip ends it. The board's chestIDTimerRunning is the lock OnClickOpen checks before it
 * starts a countdown. Once the chest is ready, taps lead to LaunchReward, and the last reward
 * takes the chest off the board.
 */
#include "board/chest_item.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <spdlog/spdlog.h>

#include "board/item_flight.h"
#include "board/item_launch.h"
#include "board/item_manager.h"
#include "board/seams/interface_calls.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/notifications/notification_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr glm::vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.6f;
constexpr int kPunchVibrato = 8;
constexpr glm::vec3 kSourcePunch{0.0f, 0.0f, 15.0f};  // degrees
constexpr float kSourcePunchSeconds = 0.3f;
constexpr int kSourcePunchVibrato = 14;
constexpr float kSourcePunchElasticity = 0.2f;
constexpr float kSourceBackSeconds = 0.1f;
constexpr float kIdleShakeSeconds = 4.0f;
constexpr float kIdleShakeStrength = 0.06f;
constexpr int kIdleShakeVibrato = 4;
constexpr float kIdleShakeRandomness = 90.0f;
constexpr float kRaySpinSeconds = 14.0f;  // one turn of the rays behind a ready chest

void Play(std::string_view clip, float volume) {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(clip, volume);
}

void Toast(const char* text, float seconds) {
    ModalMonitor::Instance()->OpenFloatMessage(text, seconds);
}

// A handle that is unset or whose object is gone is passed over, so callers need not check that a
// chest has the part.
void ShowObject(const engine::Handle<engine::Object>& o, bool show) {
    if (engine::Object* object = o.Get()) object->SetActive(show);
}

engine::Object* ParentOf(engine::Component* c) {
    return c ? c->object().Parent() : nullptr;
}

// Exactly zero seconds gives 0 instead of the present moment, so a chest with nothing left to wait
// for is noted with the same 0 that BecomeReady and ReleaseLock pass.
std::int64_t LocalTicksIn(float seconds) {
    if (seconds == 0.0f) return 0;
    const DateTime end =
        ZRTime::DeviceLocalNow() + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(seconds));
    return end.time_since_epoch().count();  // the notifications' ticks count from 1970
}

void NoteChestTime(int instanceID, ItemFamily family, std::int64_t ticks) {
    if (auto* notifications = NotificationManager::Instance())
        notifications->SetLastChestOpenTime(instanceID, family, ticks);
}

}  // namespace

// Creation, enabling and disabling.

void BaseChestItem::Awake() {
    BaseMergeItem::Awake();
    ShowObject(skipPopup, false);
    ShowObject(openChestPopup, false);
    ShowObject(freeSkipButton, false);
    SetTimerPanel(false);
    // The rest scales must be read before OnZoomChange below, which overwrites them on the
    // transforms; read afterwards, the zoom factor would be counted twice.
    if (engine::Object* p = skipPopup.Get()) skipPopupScale = p->transform().LocalScale();
    if (engine::Object* p = openChestPopup.Get()) openChestPopupScale = p->transform().LocalScale();
    OnZoomChange();
}

void BaseChestItem::OnEnable() {
    Listen(events::TriggerTimerPopup, [this](auto&&...) { DisableBubblePopup(); });
    Listen(events::Tapped, [this](auto&&...) { DisableBubblePopup(); });
    Listen(events::SelectObject, [this](auto&&...) { DisableBubblePopup(); });
    Listen(events::ZoomChange, &BaseChestItem::OnZoomChange);
    // The popups are switched off directly here, not through SetPopupState, so no closing tween
    // runs on a chest that has just appeared.
    ShowObject(skipPopup, false);
    ShowObject(openChestPopup, false);
    ShowObject(freeSkipButton, false);
    SetTimerPanel(false);
    isPopupOpen = false;
    ShowObject(excIcon, !opened);
}

void BaseChestItem::OnDisable() {
    BaseMergeItem::OnDisable();
    // Both sequences loop without end, so they are stopped here by hand.
    spawnerEnergySeq.Kill();
    chestIdleAnim.Kill();
    // A chest that leaves the board while it opens (merged away, the game reset) gives the lock back, or no other
    // chest could open until the next start.
    ReleaseLock();
}

void BaseChestItem::OnDestroy() {
    ReleaseLock();
}

// Does nothing unless this chest holds the lock; an empty lock compares unequal to the id as well.
// That lets OnDisable, OnDestroy, BecomeReady and OnClickSkip call it freely, and a second call
// has no effect.
void BaseChestItem::ReleaseLock() {
    auto* board = TileMonitor::Instance();
    if (!board || board->chestIDTimerRunning != object().InstanceId()) return;
    board->chestIDTimerRunning.reset();
    // The record may not be set yet if the chest goes before Initialize, so it is checked before
    // its family is read.
    if (itemData) NoteChestTime(object().InstanceId(), itemData->family, 0);
}

// Set-up from the record and the chain.

void BaseChestItem::Initialize() {
    BaseMergeItem::Initialize();
    // The rays start hidden because ShowOpenedLook takes active rays as a sign that its animation
    // already runs and leaves early.
    if (engine::Object* rays = ParentOf(chestRay.Get())) rays->SetActive(false);
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(itemData->family);
    // orderInChain counts from 1, so order 1 reads items[0]; an order outside the chain leaves the
    // configuration as it was, to be caught by the check below.
    if (chain && itemData->orderInChain >= 1 && static_cast<size_t>(itemData->orderInChain) <= chain->items.size())
        chestItemConfig = chain->items[static_cast<size_t>(itemData->orderInChain - 1)];
    if (!chestItemConfig || !chestItemConfig->chest)
        spdlog::error("* * * chest {} has no chest configuration", itemData->itemID);
    skipCost = chestItemConfig && chestItemConfig->chest ? chestItemConfig->chest->skipCost : 0;
    openTime = ConfiguredOpenTime();
    // kMinDateTime in the record means the opening was never started; another value is the UTC
    // moment at which it ends or ended.
    const bool started = itemData->chestOpenEndTime != kMinDateTime;
    if (started) {
        const double left = std::chrono::duration<double>(itemData->chestOpenEndTime - ZRTime::DeviceUtcNow()).count();
        // The time left replaces the configured time: with an hour configured and an end ten
        // minutes away, openTime becomes 600. An end already past gives 0, so a chest whose time
        // ran out while the game was closed comes back ready.
        openTime = left > 0.0 ? static_cast<float>(left) : 0.0f;
    }
    // A chest configured with no waiting time counts as opened from the start and needs no tap on
    // the open button.
    opened = started || ConfiguredOpenTime() == 0.0f;
    if (opened) NoteChestTime(object().InstanceId(), itemData->family, LocalTicksIn(openTime));
    if (engine::Label* wait = openChestPopupWaitTime.Get())
        wait->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(std::ceil(openTime)), 2, true));
    if ((skipCost == 0 && openTime == 0.0f) || (opened && openTime == 0.0f)) {
        WaitInitIdleAnimation(0.0f);
        ShowOpenedLook();
    }
    // A chest restored while it opens shows its countdown at once.
    if (opened && openTime > 0.0f) SetTimerPanel(!IsFreeWindow());
    ShowObject(excIcon, !opened);
    ShowObject(tapIcon, false);
    if (engine::SpriteRenderer* icon = spawnEnergyIcon.Get()) icon->object().SetActive(false);
}

// Popups.

glm::vec3 BaseChestItem::PopupScale(glm::vec3 rest) const {
    // An orthographic camera of twice the base size shows twice as much world, so the popup is
    // doubled too and keeps its size on the screen. With a base of 3 and a present size of 6 the
    // factor is 2. Without a camera or a base size the rest scale is used as it is.
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    const engine::Camera* cam = flags.cam.Get();
    if (!cam || flags.baseOrthoSize <= 0.0f) return rest;
    return rest * (cam->orthographicSize / flags.baseOrthoSize);
}

void BaseChestItem::OnZoomChange() {
    if (engine::Object* p = skipPopup.Get()) p->transform().SetLocalScale(PopupScale(skipPopupScale));
    if (engine::Object* p = openChestPopup.Get()) p->transform().SetLocalScale(PopupScale(openChestPopupScale));
}

// The handle points at the dial's fill image, while the panel to switch is two levels up. If
// either level is missing, nothing happens.
void BaseChestItem::SetTimerPanel(bool show) {
    engine::Object* fill = timerObj ? &timerObj->object() : nullptr;
    engine::Object* parent = fill ? fill->Parent() : nullptr;
    if (engine::Object* panel = parent ? parent->Parent() : nullptr) panel->SetActive(show);
}

// Closes the popup that fits the chest's state: the open popup while it is locked, the skip popup
// afterwards. The dial, hidden while the skip popup was open, then comes back if more than the
// free last stretch is left.
void BaseChestItem::DisableBubblePopup() {
    if (!opened) {
        SetPopupState(false, false);
        return;
    }
    SetPopupState(false, true);
    SetTimerPanel(openTime > kFreeSkipSeconds);
}

bool BaseChestItem::IsFreeWindow() const {
    // A skip is free in the last kFreeSkipSeconds, and at any time while the family's reset count
    // is 0. BecomeReady and OnClickSkip both raise that count, so the second case ends with the
    // family's first finished opening.
    return openTime <= kFreeSkipSeconds || UserMonitor::Instance()->GetResetCount(itemData->family) == 0;
}

void BaseChestItem::SetPopupState(bool enable, bool isSkipPopup) {
    // The price is refreshed before the early return below, so calling this on a skip popup that
    // is already open still updates it. Either the price or the free label shows, not both.
    if (enable && isSkipPopup) {
        const bool paid = skipCost > 0 && !IsFreeWindow();
        if (engine::Label* cost = skipPopupCost.Get()) {
            cost->SetText(std::to_string(skipCost));
            cost->object().SetActive(paid);
        }
        ShowObject(speedupFree, !paid);
    }
    engine::Object* popup = isSkipPopup ? skipPopup.Get() : openChestPopup.Get();
    if (!popup || popup->ActiveSelf() == enable) return;
    // The popup stands where the dial and the free button do: they make way while it is open.
    if (enable && isSkipPopup) {
        SetTimerPanel(false);
        ShowObject(freeSkipButton, false);
    }
    engine::Tweens tweens(*this);
    engine::Canvas* canvas = itemCanvas ? itemCanvas->Get<engine::Canvas>() : nullptr;
    if (enable) {
        isPopupOpen = true;
        // The chest's canvas is raised while its popup is open and put back on closing.
        if (canvas) canvas->sortingOrder = 1;
        popup->transform().SetLocalScale(glm::vec3(0.0f));
        popup->SetActive(true);
        const glm::vec3 rest = PopupScale(isSkipPopup ? skipPopupScale : openChestPopupScale);
        // The popup grows to the scale for the present zoom, not to its stored rest scale, or it
        // would end at the wrong size on a zoomed camera.
        tweens.Scale(popup->transform(), rest, popupOpenSpeed).SetEase(engine::Ease::OutBack);
    } else {
        isPopupOpen = false;
        if (canvas) canvas->sortingOrder = 0;
        // The popup stays active until it has shrunk, and a handle is kept because it may be
        // destroyed before the tween ends.
        engine::Handle<engine::Object> kept = popup;
        tweens.Scale(popup->transform(), 0.0f, popupOpenSpeed).OnComplete([kept] {
            if (engine::Object* o = kept.Get()) o->SetActive(false);
        });
    }
}

// Opening, the countdown and the speed-up.

void BaseChestItem::ShowInfo(const char* message, std::int32_t speedUpCost) {
    EventDataShowInfoBar info;
    info.cellPosition = cellPosition;
    info.itemID = itemData->itemID;
    info.orderInChain = itemData->orderInChain;
    info.itemType = itemData->itemType;
    info.itemFamily = itemData->family;
    info.itemName = itemData->itemName;
    info.message = message;
    info.sellAmount = 0;
    info.speedUpCost = speedUpCost;
    // Both callers run once opening has begun or finished, so no open button is offered.
    info.showOpenButton = false;
    EventMonitor::Instance()->TriggerEvent(events::ShowInfo, info);
}

void BaseChestItem::OnClickOpen() {
    Play(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    TileMonitor& board = *TileMonitor::Instance();
    // The lock is tested before anything changes, so a refused tap leaves the chest locked and its
    // record untouched.
    if (board.chestIDTimerRunning) {
        Toast(kOneAtATimeToast, kToastSeconds);
        return;
    }
    opened = true;
    SetTimerPanel(true);
    board.chestIDTimerRunning = object().InstanceId();
    // The open popup is closed before the skip popup is opened at the end. In the other order, the
    // closing call would leave isPopupOpen false and the canvas lowered under an open popup.
    SetPopupState(false, false);
    ShowObject(excIcon, false);
    // This end time is what Initialize reads to resume the countdown: a 30 minute chest opened at
    // 12:00 UTC stores 12:30. It must be worked out while openTime still holds the full wait.
    itemData->chestOpenEndTime =
        ZRTime::DeviceUtcNow() + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(openTime));
    NoteChestTime(object().InstanceId(), itemData->family, LocalTicksIn(openTime));
    ShowInfo(kOpeningMessage, skipCost <= 0 ? -1 : skipCost);
    SetPopupState(true, true);
}

void BaseChestItem::Update() {
    // Locked and ready chests stop here, so BecomeReady below runs once at the end of a countdown
    // and not on later frames.
    if (!opened || openTime <= 0.0f) return;
    openTime -= static_cast<float>(world().time().deltaTime);
    const float configured = ConfiguredOpenTime();
    // The dial fills as time passes: with 600 seconds configured and 150 left it stands at 0.75.
    // The clamp covers a remainder longer than the configured time, and the test on configured
    // avoids a division by zero.
    if (engine::UiImage* fill = timerObj.Get(); fill && configured > 0.0f)
        fill->fillAmount = std::clamp(1.0f - openTime / configured, 0.0f, 1.0f);
    if (openTime <= 0.0f) {
        BecomeReady();
        return;
    }
    // On entering the free window, an open popup swaps its price for the free label; with the
    // popup closed, the free button takes the dial's place.
    if (IsFreeWindow()) {
        engine::Object* popup = skipPopup.Get();
        if (popup && popup->ActiveSelf()) {
            if (engine::Label* cost = skipPopupCost.Get()) cost->object().SetActive(false);
            ShowObject(speedupFree, true);
        } else {
            SetTimerPanel(false);
            ShowObject(freeSkipButton, true);
        }
    }
    if (engine::Label* timer = skipPopupTimer.Get())
        timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(std::ceil(openTime)), 2, true));
}

void BaseChestItem::BecomeReady() {
    // Brings a countdown that ran out to the ready state. The overshoot of the last frame is
    // dropped, since other methods compare openTime with exactly 0.
    openTime = 0.0f;
    // The present moment is stored, not kMinDateTime, because Initialize takes kMinDateTime as
    // never started and would lock the chest again. An end in the past restores it as ready.
    itemData->chestOpenEndTime = ZRTime::DeviceUtcNow();
    NoteChestTime(object().InstanceId(), itemData->family, 0);
    SetTimerPanel(false);
    ShowObject(freeSkipButton, false);
    ReleaseLock();
    if (engine::Object* popup = skipPopup.Get(); popup && popup->ActiveSelf()) SetPopupState(false, true);
    // If this chest is selected, the info bar may still describe the countdown, so it is shown
    // again from the record.
    if (TileMonitor::Instance()->selectedObjectID == object().InstanceId()) later_parts::ShowInfoOnSelection(*itemData);
    WaitInitIdleAnimation(0.0f);
    UserMonitor::Instance()->IncreaseResetCount(itemData->family);
    ShowOpenedLook();
}

void BaseChestItem::OnClickSkip() {
    // Only a running countdown can be skipped; a second tap on the button finds openTime at 0 and
    // is neither charged nor counted.
    if (openTime == 0.0f || !opened) return;
    // The cost is fixed before IncreaseResetCount below. Worked out after it, a family's first
    // free skip would already be charged.
    const std::int32_t cost = IsFreeWindow() ? 0 : skipCost;
    UserMonitor& users = *UserMonitor::Instance();
    if (users.GetUser()->gems < cost && openTime > kFreeSkipSeconds) {
        Play(Paths::AudioPaths::TAP_CLIP, kTapVolume);
        Toast(kNoGemsToast, kToastSeconds);
        return;
    }
    if (auto* analytics = AnalyticsEventManager::Instance()) {
        if (cost > 0)
            analytics->LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ChestTimer, GameCurrency::Gems, cost,
                                              chestType == 0 ? 1.0f : 2.0f, "");
        else
            analytics->LogBasicEvent("free_skip");
    }
    users.AddGems(-cost, true);
    // BecomeReady will not run for this opening, since openTime is set to 0 below, so the count is
    // raised here and goes up once per opening.
    users.IncreaseResetCount(itemData->family);
    SetTimerPanel(false);
    ShowObject(freeSkipButton, false);
    ReleaseLock();
    Play(Paths::AudioPaths::TIMER_SKIP_CLIP, kSkipVolume);
    SetPopupState(false, true);
    openTime = 0.0f;
    itemData->chestOpenEndTime = ZRTime::DeviceUtcNow();
    NoteChestTime(object().InstanceId(), itemData->family, 0);
    ShowInfo(kReadyMessage, 0);
    ShowOpenedLook();
    WaitInitIdleAnimation(0.0f);
}

void BaseChestItem::OnClickInfo() {
    Play(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    later_parts::OpenChestInfoModal(itemData->itemID, itemData->family, itemData->orderInChain);
}

void BaseChestItem::OnApplicationPause(bool paused) {
    if (paused) {
        lastMinimized = ZRTime::DeviceUtcNow();
        return;
    }
    // Nothing is taken off if no pause was recorded, or if the chest is locked or ready.
    if (lastMinimized == kMinDateTime || !opened || openTime == 0.0f) return;
    const double away = std::chrono::duration<double>(ZRTime::DeviceUtcNow() - lastMinimized).count();
    const float left = openTime - static_cast<float>(away);
    // Update does the counting frame by frame, so time away is subtracted here: 100 seconds left
    // and 40 away gives 60. When the time ran out meanwhile, 1 second is left instead of 0,
    // because Update skips a chest at 0 and BecomeReady would never be reached.
    openTime = left > 0.0f ? left : 1.0f;
}

// The ready chest.

void BaseChestItem::ShowOpenedLook() {
    if (!chestItemConfig || !chestItemConfig->chest) return;
    const ChestConfig& chest = *chestItemConfig->chest;
    if (engine::SpriteRenderer* picture = spriteRend.Get())
        picture->sprite = Paths::Resources::AtlasSprite(
            Paths::SpritePaths::GetMergeItemSpritePath(itemData->itemType, chest.chestOpenAssetName.value_or("")));
    engine::SpriteRenderer* ray = chestRay.Get();
    if (!ray) return;
    ray->sprite = Paths::Resources::AtlasSprite(
        Paths::SpritePaths::GetMergeItemSpritePath(itemData->itemType, chest.chestRayAssetName.value_or("")));
    engine::Object* rays = ray->object().Parent();
    // The open picture is set on each call, but the rays animate just once. A second run would
    // read the rest scale in the middle of growth and add another endless turn.
    if (!rays || rays->ActiveSelf()) return;
    rays->SetActive(true);
    // The light comes up behind the lid and turns slowly for as long as the chest waits.
    engine::Tweens tweens(*this);
    const glm::vec3 rest = rays->transform().LocalScale();
    rays->transform().SetLocalScale(glm::vec3(0.0f));
    tweens.Scale(rays->transform(), rest, 0.5f).SetEase(engine::Ease::OutBack);
    tweens.RotateZ(ray->transform(), -360.0f, kRaySpinSeconds)
        .SetEase(engine::Ease::Linear)
        .SetRelative(true)
        .SetLoops(-1);
    if (engine::ParticleSystem* burst = openBurst.Get()) burst->Play();
}

void BaseChestItem::WaitInitIdleAnimation(float delay) {
    // Stopping the routine of the same name first keeps a second request from building the idle
    // animation twice.
    StopRoutine("IdleAfter");
    StartRoutine(IdleAfter(delay), "IdleAfter");
}

engine::Routine BaseChestItem::IdleAfter(float delay) {
    co_await engine::Seconds(delay);
    spdlog::info("* * * chestIdleAnim");
    engine::Tweens tweens(*this);
    // The old sequence is killed before the handle is overwritten; otherwise it would loop on
    // unreachable and shake the same transform.
    chestIdleAnim.Kill();
    chestIdleAnim = tweens.MakeSequence()
                        .AppendCallback([this] {
                            // The punch in ShowSpawnAnimation also drives this transform's scale,
                            // so a new round of the idle shake holds while it runs; the end of the
                            // punch plays it on.
                            if (isSpawning) chestIdleAnim.Pause();
                        })
                        .Append(tweens
                                    .ShakeScale(transform(), kIdleShakeSeconds, glm::vec3(kIdleShakeStrength),
                                                kIdleShakeVibrato, kIdleShakeRandomness, true, item_launch::ShakeSeed())
                                    .SetEase(engine::Ease::Linear))
                        .AppendCallback([this] { transform().SetLocalScale(parentScale); })
                        .SetLoops(-1);
    if (engine::SpriteRenderer* icon = spawnEnergyIcon.Get()) {
        icon->object().SetActive(true);
        spawnerEnergySeq.Kill();
        // One round of the icon's pulse lasts 1.5 + 1.0 + 0.2 + 0.7 = 3.4 seconds.
        spawnerEnergySeq = tweens.MakeSequence()
                               .Append(tweens.Fade(*icon, 1.0f, 1.5f))
                               .Append(tweens.Fade(*icon, 0.0f, 1.0f))
                               .AppendInterval(0.2f)
                               .Append(tweens.Fade(*icon, 1.0f, 0.7f))
                               .SetLoops(-1);
    }
    ShowObject(tapIcon, true);
}

void BaseChestItem::ShowSpawnAnimation() {
    if (!IsChestIdle()) return;
    // The idle shake is paused and its half-done scale undone before the punch starts, so that the
    // punch works from the rest scale.
    if (chestIdleAnim.IsPlaying()) {
        chestIdleAnim.Pause();
        transform().SetLocalScale(parentScale);
    }
    isSpawning = true;
    if (transform().LocalScale() != parentScale) return;
    engine::Tweens(*this)
        .PunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            transform().SetLocalScale(parentScale);
            isSpawning = false;
            chestIdleAnim.Play();
        });
}

// Taps and rewards.

void BaseChestItem::Tap() {
    // A spent chest has already left its cell and is only fading, so taps on it must not launch or
    // open anything.
    if (spent) return;
    // TakeTap tells whether this is a second tap and passes that to the callback, which plays the
    // spawn punch just for a second tap on an idle chest and the selection animation otherwise.
    const bool second = item_launch::TakeTap(*this, lastSpawnTime, [this](bool secondTap) {
        if (secondTap && IsChestIdle())
            ShowSpawnAnimation();
        else
            ShowSelectAnimation();
    });
    // With time left, a locked chest shows the open popup and an opening one the skip popup. At
    // zero both arguments are false, which closes the open popup if it is still up.
    SetPopupState(openTime > 0.0f, openTime > 0.0f && opened);
    if (second && IsChestIdle()) LaunchReward();
}

void BaseChestItem::LaunchReward() {
    TileMonitor& board = *TileMonitor::Instance();
    // The rewards are drawn at the first launch and kept in the record, so later taps go on
    // through the same list instead of drawing anew.
    if (!itemData->chestRewards)
        itemData->chestRewards =
            UserMonitor::Instance()->GetChestRewards(itemData->itemID, itemData->family, itemData->orderInChain);
    std::vector<ChestReward>& rewards = *itemData->chestRewards;
    if (rewards.empty()) return;
    ShowObject(tapIcon, false);
    const std::size_t before = rewards.size();
    // The callback copies the chosen id before erasing its entry, since the erase would destroy
    // the string. It runs only if LaunchOne takes a reward, so the list's size tells whether one
    // was used.
    const auto made = item_launch::LaunchOne(cellPosition, rewards.size(), [&rewards](std::size_t i) {
        std::string id = rewards[i].itemID;
        rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
        return id;
    });
    if (rewards.size() == before) return;  // no free cell: nothing was taken
    // The count is taken before LeaveBoard, and the list is not touched after it. With three
    // rewards, the first launch leaves 2 and the chest stays; the third leaves 0 and the chest
    // goes.
    const auto left = static_cast<std::int32_t>(rewards.size());
    // The empty chest leaves its cell now, and only its picture stays to fade as the last reward lands.
    if (left == 0) {
        spent = true;
        item_launch::LeaveBoard(*this);
    }
    BaseMergeItem* flying = made ? made->mergeItem.Get() : nullptr;
    if (flying) {
        SpawnAnimation(board.CellToWorld(cellPosition), board.CellToWorld(flying->cellPosition), *flying, left);
    } else if (left == 0) {
        FadeAway();
    }
    if (made) Play(Paths::AudioPaths::SPAWN_TAP, kSpawnVolume);
}

void BaseChestItem::SpawnAnimation(glm::vec3 start, glm::vec3 end, BaseMergeItem& item,
                                   std::int32_t availableRewardCount) {
    if (engine::Object* picture = sprite.Get()) {
        engine::Handle<engine::Object> kept = picture;
        engine::Tweens(*this)
            .PunchRotation(picture->transform(), kSourcePunch, kSourcePunchSeconds, kSourcePunchVibrato,
                           kSourcePunchElasticity)
            .OnComplete([this, kept] {
                // The punch may stop slightly off, so a short turn brings the picture back to zero
                // rotation.
                if (engine::Object* p = kept.Get())
                    engine::Tweens(*this).Rotate(p->transform(), glm::vec3(0.0f), kSourceBackSeconds);
            });
    }
    // The flight belongs to the reward, so it lands even if the chest goes first; the empty chest fades as it
    // lands.
    FlyToCell(item, start, end, *this, Landing::Fall);
    // The wait is as long as the flight's curve, which makes the fade begin as the last reward
    // comes down.
    if (availableRewardCount == 0) StartRoutine(FadeAfter(spawnAnimCurveDuration));
}

engine::Routine BaseChestItem::FadeAfter(float seconds) {
    co_await engine::Seconds(seconds);
    FadeAway();
}

void BaseChestItem::FadeAway() {
    engine::Tweens tweens(*this);
    // The rays and the energy icon fade alongside; only the end of the picture's fade destroys the
    // chest.
    if (engine::SpriteRenderer* ray = chestRay.Get())
        tweens.Fade(*ray, 0.0f, kFadeSeconds).SetEase(engine::Ease::InOutQuad);
    if (engine::SpriteRenderer* icon = spawnEnergyIcon.Get())
        tweens.Fade(*icon, 0.0f, kFadeSeconds).SetEase(engine::Ease::InOutQuad);
    engine::SpriteRenderer* picture = spriteRend.Get();
    // Without a picture there is no fade whose end could remove the chest, so it is destroyed
    // straight away.
    if (!picture) {
        TileMonitor::Instance()->DestroyMergeObject(*this);
        return;
    }
    tweens.Fade(*picture, 0.0f, kFadeSeconds).SetEase(engine::Ease::InOutQuad).OnComplete([this] {
        TileMonitor::Instance()->DestroyMergeObject(*this);
    });
}

/*
 * Runs a bubble that holds a copy of an item for a limited time. Initialize works out the time
 * left from the saved spawn time, and Update counts it down. At zero Expire replaces the bubble
 * with a coin, while OnBubbleBurst replaces it with the copy once the board accepts the burst. The
 * timer is the shared state: zero or less means the bubble is finished, and both Update and the
 * burst check it. Tap opens the popup, whose scale follows the camera zoom.
 */
#include "board/duplicate_bubble_item.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string>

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
#include "core/paths/prefs_keys.h"
#include "core/paths/resource_files.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"

namespace {

constexpr std::int32_t kSmallCoin = 2;
constexpr std::int32_t kBigCoin = 3;
constexpr std::int32_t kRollRange = 100;  // the draw against the big coin's chance in percent

// Rounds up, so 0.2 seconds left still reads as 1 and zero appears only when the time has run out.
// Negative time is shown as zero.
std::string FormatLeft(float seconds) {
    return ZRTime::FormatTime(static_cast<std::int32_t>(std::ceil(std::max(seconds, 0.0f))), 2, true);
}

// "Garden Tools" is reported as "garden_tools".
std::string ChainName(std::string name) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void DuplicateBubbleItem::Awake() {
    BaseMergeItem::Awake();
    if (engine::Object* popup = bubblePopup.Get()) {
        // The rest scale must be taken before the next line changes it; later zoom factors
        // multiply this value, not the current scale, so they never pile up.
        bubblePopUpScale = popup->transform().LocalScale();
        popup->transform().SetLocalScale(PopupScale());
    }
}

void DuplicateBubbleItem::OnEnable() {
    Listen(events::TriggerTimerPopup, [this](auto&&...) { DisableBubblePopup(); });
    Listen(events::Tapped, [this](auto&&...) { DisableBubblePopup(); });
    Listen(events::SelectObject, [this](auto&&...) { DisableBubblePopup(); });
    Listen(events::ZoomChange, &DuplicateBubbleItem::OnZoomChange);
}

void DuplicateBubbleItem::OnDisable() {
    BaseMergeItem::OnDisable();
    // A bubble taken off the board any other way (sold, say) lets go of the shared visual, which would otherwise
    // go with it and leave later bubbles without a look.
    engine::Object* visual = object().Find(kVisualName);
    engine::Object* layer = object().Parent();
    if (visual && layer && !layer->DestroyPending() && !object().DestroyPending()) {
        visual->SetParent(layer, true);
        visual->SetActive(false);
    }
}

// Grows the popup with the camera's view so that it keeps its size on screen: a base size of 5 and
// a current size of 7.5 give 1.5 times the rest scale. Without a camera or a positive base size
// the rest scale is used, which also avoids dividing by zero.
glm::vec3 DuplicateBubbleItem::PopupScale() const {
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    const engine::Camera* cam = flags.cam.Get();
    if (!cam || flags.baseOrthoSize <= 0.0f) return bubblePopUpScale;
    return bubblePopUpScale * (cam->orthographicSize / flags.baseOrthoSize);
}

void DuplicateBubbleItem::OnZoomChange() {
    if (engine::Object* popup = bubblePopup.Get()) popup->transform().SetLocalScale(PopupScale());
}

void DuplicateBubbleItem::Initialize() {
    BaseMergeItem::Initialize();
    const UserData& data = *user;
    if (itemData->duplicateBubbleID) {
        const std::string& copy = *itemData->duplicateBubbleID;
        const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(copy));
        const std::int32_t level = ItemManager::GetOrderInChain(copy);
        engine::SpriteRenderer* inside = duplicateItemSprite.Get();
        // Levels count from 1, so the copy's level is checked against both ends of the chain
        // before it becomes an index. On a miss the sprite stays as it was.
        if (chain && inside && level >= 1 && static_cast<size_t>(level) <= chain->items.size())
            inside->sprite = Paths::Resources::AtlasSprite(Paths::SpritePaths::GetMergeItemSpritePath(
                chain->itemType, chain->items[static_cast<size_t>(level - 1)].assetName.value_or("")));
    }
    const DateTime ends =
        data.lastBubbleSpawnTime +
        std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(data.duplicateItemBubbleLifeTime));
    const double left = std::chrono::duration<double>(ends - ZRTime::DeviceUtcNow()).count();
    // An overdue bubble gets one second instead of zero, because Update ignores a timer at zero
    // and would never expire it. With a 60 second life, a load after 45 seconds leaves 15, and a
    // load after five minutes leaves 1.
    duplicateItemBubbleTimer = left > 0.0 ? static_cast<float>(left) : 1.0f;
    if (engine::Label* cost = bubblePopupGemCost.Get()) cost->SetText(std::to_string(data.duplicateBubbleGemCost));
    if (engine::Label* timer = txtTimerBubblePopup.Get()) timer->SetText(FormatLeft(duplicateItemBubbleTimer));
    EventDataTransform attach;
    attach.objectTransform = transform();
    EventMonitor::Instance()->TriggerEvent(events::SetDuplicateBubble, attach);
    // The popup opens by itself for the first bubble only; the stored flag, flushed at once, keeps
    // later ones closed until tapped.
    const std::string seen(Prefs::GamePrefs::DuplicateBubbleItem);
    if (!ZRPlayerPrefs::GetBool(seen, false)) {
        SetBubblePopupState(true);
        ZRPlayerPrefs::SetBool(seen, true);
        ZRPlayerPrefs::Flush();
    }
}

void DuplicateBubbleItem::SetBubblePopupState(bool enable) {
    engine::Object* popup = bubblePopup.Get();
    // The active flag serves as the popup's state. It is cleared only when the closing tween
    // completes, so a popup still shrinking counts as open.
    if (!popup || popup->ActiveSelf() == enable) return;
    engine::Canvas* canvas = itemCanvas ? itemCanvas->Get<engine::Canvas>() : nullptr;
    engine::Tweens tweens(*this);
    if (enable) {
        if (canvas) canvas->sortingOrder = 1;
        // Scaled to zero before it is activated, so it does not flash at full size before growing.
        popup->transform().SetLocalScale(glm::vec3(0.0f));
        popup->SetActive(true);
        tweens.Scale(popup->transform(), PopupScale(), popupOpenSpeed).SetEase(engine::Ease::OutBack);
        return;
    }
    if (canvas) canvas->sortingOrder = 0;
    // The tween's callback runs later, when the popup may be gone, so it holds a handle and checks
    // it.
    engine::Handle<engine::Object> kept = popup;
    tweens.Scale(popup->transform(), 0.0f, popupOpenSpeed).OnComplete([kept] {
        if (engine::Object* o = kept.Get()) o->SetActive(false);
    });
}

void DuplicateBubbleItem::Update() {
    // A finished bubble stops here, so Expire runs once, on the frame in which the timer crosses
    // zero.
    if (duplicateItemBubbleTimer <= 0.0f) return;
    duplicateItemBubbleTimer -= static_cast<float>(world().time().deltaTime);
    if (engine::Label* timer = txtTimerBubblePopup.Get()) timer->SetText(FormatLeft(duplicateItemBubbleTimer));
    if (duplicateItemBubbleTimer <= 0.0f) Expire();
}

void DuplicateBubbleItem::Expire() {
    TileMonitor& board = *TileMonitor::Instance();
    // Copied before the bubble is destroyed, as the coin must go into the same cell.
    const Cell cell = cellPosition;
    EventMonitor::Instance()->TriggerEvent(events::BurstDuplicateBubble);
    board.DestroyMergeItem(cell);
    const std::int32_t roll = item_launch::Draw(kRollRange);
    // With a chance of 30, a draw of 30 gives the level 3 coin and a draw of 31 the level 2 coin.
    const std::int32_t level = roll <= user->duplicateCoinRewardL3Prob ? kBigCoin : kSmallCoin;
    const auto coin = board.GetItemDataAndObject(cell, ItemManager::GetItemID(ItemFamily::Coin, level));
    BaseMergeItem* shown = coin ? coin->mergeItem.Get() : nullptr;
    if (!shown) return;
    shown->transform().SetLocalPosition(board.CellToWorld(cell));
    shown->transform().SetLocalScale(glm::vec3(0.0f));
    // The tween belongs to the coin, not to this bubble, which has just been removed from the
    // board.
    engine::Tweens(*shown)
        .Scale(shown->transform(), shown->parentScale, kCoinGrowSeconds)
        .SetEase(engine::Ease::OutQuad);
}

// The press sounds even when the burst is then refused. A finished bubble is turned away before
// the board is asked, so a late press cannot burst it again.
void DuplicateBubbleItem::OnBubbleBurst() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    TileMonitor& board = *TileMonitor::Instance();
    if (duplicateItemBubbleTimer <= 0.0f || !itemData) return;
    // On a refusal only the message appears; the bubble stays and its time runs on.
    if (!board.BurstDuplicateBubble()) {
        ModalMonitor::Instance()->OpenFloatMessage(kNoGemsToast, kToastSeconds);
        return;
    }
    // Ends the countdown before the bubble is removed, so Update cannot also expire it into a coin
    // and a second press is ignored.
    duplicateItemBubbleTimer = 0.0f;
    if (engine::Object* popup = bubblePopup.Get()) popup->SetActive(false);
    EventMonitor::Instance()->TriggerEvent(events::BurstDuplicateBubble);
    // Shares ownership of the data, which is still needed for the copy's ID and the analytics
    // after the bubble has left the board.
    const std::shared_ptr<ItemData> bubble = itemData;
    const Cell cell = cellPosition;
    board.DestroyMergeItem(cell);
    const auto copy =
        bubble->duplicateBubbleID ? board.GetItemDataAndObject(cell, *bubble->duplicateBubbleID) : nullptr;
    if (copy) {
        if (BaseMergeItem* made = copy->mergeItem.Get()) {
            made->transform().SetLocalPosition(board.CellToWorld(cell));
            // The copy pops out of the bubble as a merge result does.
            if (engine::Animator* anim = made->spawnAndHoverCtrl.Get()) anim->SetBool("merge", true);
            if (engine::ParticleSystem* sparkle = made->mergeSparkle.Get()) sparkle->Play();
        }
        later_parts::ShowInfoOnSelection(*copy);
    }
    // Reported whether or not a copy could be placed, since the burst has already been accepted.
    if (auto* analytics = AnalyticsEventManager::Instance())
        analytics->LogGemOrCoinSpentEvent(GemOrCoinSpentEvent::BubbleBurst, false, user->duplicateBubbleGemCost,
                                          bubble->orderInChain, ChainName(bubble->familyName));
}

void DuplicateBubbleItem::Tap() {
    if (engine::Animator* anim = spawnAndHoverCtrl.Get()) anim->SetBool("hover", false);
    EventDataVector3 at;
    at.value = transform().LocalPosition();
    // This bubble listens to SelectObject too and closes its popup on it, so the event goes out
    // before the popup is opened below.
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, at);
    ShowSelectAnimation();
    TileMonitor::Instance()->selectedObjectID = object().InstanceId();
    SetBubblePopupState(true);
}

void DuplicateBubbleItem::OnApplicationPause(bool paused) {
    if (paused) {
        lastMinimized = ZRTime::DeviceUtcNow();
        return;
    }
    // Without a recorded pause the time away would be counted from the minimum date and use up the
    // timer; a finished bubble must not be revived either.
    if (lastMinimized == kMinDateTime || duplicateItemBubbleTimer == 0.0f) return;
    const double away = std::chrono::duration<double>(ZRTime::DeviceUtcNow() - lastMinimized).count();
    const float left = duplicateItemBubbleTimer - static_cast<float>(away);
    // The same one second floor as in Initialize: with 40 seconds left, 25 away leave 15, while 90
    // away leave 1, and Update then expires the bubble in the normal way.
    duplicateItemBubbleTimer = left > 0.0f ? left : 1.0f;
}

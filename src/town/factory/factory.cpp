/*
 * Runs one production building: a countdown, a ready tooltip, and a tap that puts the product on
 * the board and starts the next countdown. Slot 1 of the FactoryData holds the end time on the
 * server clock, while itemTimer is the per-frame copy that drives the display. The recipe modal
 * works on the same slot, so Update compares it with a noted copy and FollowSlot1 catches up on a
 * difference. Code here that writes the slot calls NoteSlot1 afterwards. Counting stops while the
 * building is locked, under construction or has buildInProgress set.
 */
#include "town/factory/factory.h"

#include <chrono>

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"
#include "core/time/timer_skip.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/core/scene_host.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

// Factors of the building's default scale: the body swells to 1.05, dips to 0.95 and returns to 1,
// in 0.1 + 0.2 + 0.267 = 0.567 seconds.
constexpr float kBounceUp = 1.05f, kBounceDown = 0.95f;
constexpr float kBounceUpSeconds = 0.1f, kBounceDownSeconds = 0.2f, kBounceBackSeconds = 0.267f;
constexpr float kGlowAlpha = 0.3f, kGlowGrow = 3.0f;
constexpr float kGlowUpSeconds = 0.13f, kGlowBackSeconds = 0.2f, kGlowFadeSeconds = 0.2f;
constexpr float kCamZoom = 3.0f, kCamSeconds = 0.3f;
constexpr glm::vec3 kCamOffset{2.0f, 2.0f, 0.0f};
constexpr glm::vec3 kPointerOffset{0.0f, 0.3f, 0.0f};
constexpr const char* kFirstProducerCaption = "FirstProducer";
// World units above the middle of the footprint.
constexpr float kTooltipLift = 2.1f, kBadgeLift = 2.0f, kPopupLift = 0.0f, kLockLift = 0.9f, kGlowLift = 0.8f;

// An end time on the server clock, the same clock SecondsUntil measures against. The fractional
// seconds are kept down to one tick.
DateTime After(float seconds) {
    return ZRTime::GetServerTime() + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(seconds));
}

// Negative once the end has passed: an end 40 seconds ago gives -40, which Initialize negates to
// get the time since.
float SecondsUntil(DateTime end) {
    return std::chrono::duration<float>(end - ZRTime::GetServerTime()).count();
}

// Two empty slots are equal and an empty one differs from a filled one. The end time is compared
// too, so a batch that was restarted or skipped shows as a change even when its processingID stays
// the same.
bool SameSlot(const std::optional<FactorySlot>& a, const std::optional<FactorySlot>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->processingID == b->processingID && a->processEndTime == b->processEndTime);
}

bool Discovered(const char* itemID) {
    return UserMonitor::Instance()->userData->unlockedItems.contains(itemID);
}

void Toast(const char* text) {
    if (auto* modals = ModalMonitor::Instance()) modals->OpenFloatMessage(text, BuildingItem::kToastSeconds);
}

void DisablePointer(bool isUI) {
    EventDataDisablePointer e;
    e.isUI = isUI;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, e);
}

// The badge is the parent of the fill image, so hiding or scaling it takes the frame and the fill
// together. Null when the image is gone or has no parent.
engine::Object* BadgeOf(const engine::Handle<engine::UiImage>& icon) {
    engine::UiImage* fill = icon.Get();
    return fill && fill->transform().Parent() ? &fill->transform().Parent()->object() : nullptr;
}

}  // namespace

// Creation and restore.

void Factory::Awake() {
    BuildingItem::Awake();
    // The resting scales are read before the popup, badge and tooltip are animated. Those
    // animations pass through zero, so a scale read later could be a shrunken one.
    if (WorldUIScaler* popup = itemSkipPopup.Get()) itemSkipPopupScale = popup->transform().LocalScale();
    if (engine::Object* badge = BadgeOf(itemInProgressIcon)) itemInProgressIconScale = badge->transform().LocalScale();
    if (engine::Object* tip = completedItemTooltip.Get()) completedItemTooltipDefScale = tip->transform().LocalScale();
    if (!Discovered(kToolbox)) itemTimer = 0.0f;
}

void Factory::OnEnable() {
    BuildingItem::OnEnable();
    Listen(events::DisableCompletedFactoryItems, &Factory::HideCompletedRecipe);
    Listen(events::TutCheckOnCreate, [this] { CheckForTutorialsOnCreate(); });
    Listen(events::TutCheckOnUnlock, [this] { CheckForTutorialsOnUnlock(); });
}

// Creates the factory data and the entry for key 1 when they are absent, so even a read through
// here may add an empty slot. buildingData must be set.
std::optional<FactorySlot>& Factory::Slot1() {
    if (!buildingData->factoryData) buildingData->factoryData.emplace();
    return buildingData->factoryData->processingItems[1];
}

// Call after writing slot 1 from this class; otherwise the next Update takes the building's own
// change for one made in the modal.
void Factory::NoteSlot1() {
    knownSlot1_ = Slot1();
}

void Factory::PlaceParts() {
    // The middle of the footprint is halfway between the building's cell and the cell one full
    // extent further along both axes. With extents of 2 by 2, that averages the world points of
    // cell (x, y) and cell (x + 2, y + 2).
    const glm::vec3 middle =
        (CellWorld(buildingCellPosition) + CellWorld(buildingCellPosition + Cell{Extents().x, Extents().y, 0})) * 0.5f;
    const auto lift = [&](engine::Transform& t, float y) { t.SetPosition(middle + glm::vec3(0.0f, y, 0.0f)); };
    if (engine::Object* tip = completedItemTooltip.Get()) lift(tip->transform(), kTooltipLift);
    if (engine::Object* badge = BadgeOf(itemInProgressIcon)) lift(badge->transform(), kBadgeLift);
    if (WorldUIScaler* popup = itemSkipPopup.Get()) lift(popup->transform(), kPopupLift);
    if (engine::SpriteRenderer* lock = lockImage.Get()) lift(lock->transform(), kLockLift);
    if (engine::SpriteRenderer* glow = glowOnReady.Get()) lift(glow->transform(), kGlowLift);
    if (engine::ParticleSystem* burst = particlesOnCollect.Get()) lift(burst->transform(), kGlowLift);
}

void Factory::Initialize() {
    BuildingItem::Initialize();
    PlaceParts();
    // Comes before the countdown is restored, because Counting asks Locked, and Locked reads
    // whether the lock image is active.
    CheckLockState();

    if (!buildingData->factoryData) buildingData->factoryData.emplace();
    FactoryData& data = *buildingData->factoryData;
    // Unlocked slots get an explicit empty entry, while entries already present keep their
    // contents.
    for (std::int32_t key = 1; key <= data.slotsUnlocked; ++key)
        if (!data.processingItems.contains(key)) data.processingItems[key] = std::nullopt;

    if (WorldUIScaler* popup = itemSkipPopup.Get()) popup->object().SetActive(false);
    ShowBadge(false);
    if (engine::Object* tip = completedItemTooltip.Get()) tip->SetActive(false);
    const FactoryInfo& recipe = Recipe();
    if (engine::UiImage* picture = completedItemImg.Get())
        picture->sprite = ItemSprite(ItemManager::GetItemID(ItemManager::GetFamily(Output()), 1));

    std::optional<FactorySlot>& slot = Slot1();
    // An epoch end time lies so far in the past that a building with no batch comes up with its
    // product ready instead of waiting a full cycle.
    if (!slot) slot = FactorySlot{Output(), ZRTime::UnixEpoch()};
    NoteSlot1();

    if (Counting()) {
        // Seconds since the batch ended, negative while it still runs. An end 40 seconds ahead
        // gives -40 and a timer of 40. With a processing time of 60, an end 10 seconds ago takes
        // the kRestoreReadyTimer branch, so Update plays the ready animation when that runs out,
        // and an end 90 seconds ago counts as long ready.
        const float since = -SecondsUntil(slot->processEndTime);
        if (since >= recipe.processingTime) {
            itemTimer = 0.0f;
            if (exists) ShowReady(false);
        } else {
            itemTimer = since >= 0.0f ? kRestoreReadyTimer : -since;
            ShowBadge(true);
        }
    }

    if (engine::Label* cost = itemSkipCost.Get()) cost->SetText(std::to_string(recipe.processingSkipCost));
    if (engine::Label* name = buildingNameOnItemSkipTooltip.Get())
        name->SetText(buildingType->buildingName.value_or(""));
    ShowFreeTag(false);
    if (exists) CheckForTutorialsOnCreate();
}

void Factory::OnCreate() {
    BuildingItem::OnCreate();
    SetBuildingSprite();
    CheckForTutorialsOnCreate();
}

// The countdown, and keeping step with the recipe modal.

bool Factory::Counting() const {
    // The one test for whether production may advance. Update and Initialize both ask it, so a
    // countdown stands still here while the building is locked or being built.
    return !Locked() && !UnderConstruction() && !(buildingData && buildingData->buildInProgress);
}

void Factory::Update() {
    if (!buildingData || !buildingType) return;
    // Done before the early return below, since a change made in the modal can start a countdown
    // while itemTimer is still zero.
    if (Counting() && !SameSlot(Slot1(), knownSlot1_)) FollowSlot1();
    if (itemTimer <= 0.0f || !Counting()) return;

    const FactoryInfo& recipe = Recipe();
    itemTimer -= static_cast<float>(world().time().deltaTime);
    // A recipe with no processing time would divide by zero. Otherwise the fill grows as time runs
    // out: 15 seconds left of 60 gives 1 - 0.25 = 0.75.
    if (recipe.processingTime != 0.0f)
        if (engine::UiImage* fill = itemInProgressIcon.Get())
            fill->SetFillAmount(1.0f - itemTimer / recipe.processingTime);
    if (SkipPopupOpen())
        if (engine::Label* timer = itemSkipTimerTxt.Get())
            timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(std::max(itemTimer, 0.0f)), 2, true));
    if (itemTimer <= 0.0f) {
        // Zeroed before the popup closes: the closing tween brings the badge back when it finds
        // itemTimer above zero.
        itemTimer = 0.0f;
        ShowBadge(false);
        ShowReady(true);
        SetItemSkipPopup(false);
        return;
    }
    // The tag switches over once, when the remaining time first becomes free to skip. The check on
    // its active state keeps later frames from setting it again.
    if (timer_skip::IsFree(itemTimer)) {
        const engine::Label* free = itemSkipFree.Get();
        if (free && !free->object().ActiveSelf()) ShowFreeTag(true);
    }
}

void Factory::FollowSlot1() {
    std::optional<FactorySlot>& slot = Slot1();
    if (!slot) {
        // The modal collected the product: the building goes on with the next one, as after its own drop.
        slot = FactorySlot{Output(), After(Recipe().processingTime)};
    }
    // The slot's end time decides, not the local timer, so a batch the modal shortened, finished
    // or replaced is picked up alike.
    const float left = SecondsUntil(slot->processEndTime);
    if (left > 0.0f) {
        itemTimer = left;
        if (engine::Object* tip = completedItemTooltip.Get())
            SetActiveWithScale(*tip, completedItemTooltipDefScale, false, {});
        // The popup and the badge take turns above the building. With the popup open, the badge
        // waits until SetItemSkipPopup closes it.
        if (!SkipPopupOpen()) ShowBadge(true);
        // The new remaining time may be on the other side of the free limit, so the tag is set
        // both ways here, whereas Update just turns it on.
        ShowFreeTag(timer_skip::IsFree(itemTimer));
    } else if (itemTimer > 0.0f || !ReadyTooltipShown()) {
        itemTimer = 0.0f;
        ShowBadge(false);
        SetItemSkipPopup(false);
        ShowReady(true);
    }
    NoteSlot1();
}

void Factory::OnApplicationPause(bool paused) {
    BuildingItem::OnApplicationPause(paused);
    // Goes on only when returning with a countdown under way and a recorded moment of leaving.
    // Update subtracts frame time, so the time away has to be taken off separately.
    if (paused || lastMinimized == 0.0 || itemTimer == 0.0f) return;
    itemTimer = timer_skip::AfterAbsence(itemTimer, run_host::Clock().Seconds() - lastMinimized);
}

// Showing.

bool Factory::ReadyTooltipShown() const {
    const engine::Object* tip = completedItemTooltip.Get();
    return tip && tip->ActiveSelf();
}

// Shows the ready tooltip, either at full size at once or by scaling it up. In the animated case
// the sound, the bounce and the glow wait until the scaling ends. The sound depends on kMilk being
// discovered in both cases.
void Factory::ShowReady(bool withAnimation) {
    engine::Object* tip = completedItemTooltip.Get();
    if (!tip) return;
    const auto ready = [](Factory& f, bool animate) {
        if (Discovered(kMilk))
            if (auto* audio = AudioManager::Instance())
                audio->PlayLocalisedClip(Paths::AudioPaths::SPAWNER_COLLECT, kCollectVolume,
                                         f.completedItemTooltip->transform().Position());
        if (animate) f.ShowSpawnerReadyAnimation();
    };
    if (!withAnimation) {
        // Ready since long before the restore: it simply stands there.
        if (tip->ActiveSelf()) return;
        tip->SetActive(true);
        tip->transform().SetLocalScale(completedItemTooltipDefScale);
        ready(*this, false);
        return;
    }
    // The tween may outlive the building, so its callback holds a handle and looks the factory up
    // again.
    engine::Handle<Factory> self = *this;
    SetActiveWithScale(*tip, completedItemTooltipDefScale, true, [self, ready] {
        if (Factory* f = self.Get()) ready(*f, true);
    });
}

void Factory::ShowBadge(bool show) {
    engine::Object* badge = BadgeOf(itemInProgressIcon);
    if (!badge) return;
    if (!show) {
        badge->SetActive(false);
        return;
    }
    // Repeated calls leave a visible badge alone; without this it would drop to zero scale and
    // grow again.
    if (badge->ActiveSelf()) return;
    badge->SetActive(true);
    badge->transform().SetLocalScale(glm::vec3(0.0f));
    engine::Tweens(*this)
        .Scale(badge->transform(), itemInProgressIconScale, kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad);
}

void Factory::ShowFreeTag(bool free) {
    // The price and the free tag are shown in turn, never together.
    if (engine::Label* cost = itemSkipCost.Get()) cost->object().SetActive(!free);
    if (engine::Label* tag = itemSkipFree.Get()) tag->object().SetActive(free);
}

void Factory::Bounce() {
    engine::Object* body = buildingParent.Get();
    if (!body) return;
    engine::Transform& t = body->transform();
    // A second bounce can begin during the first. Stopping the old sequence and resetting to the
    // default scale keeps a half-swollen size from being the start of the new one.
    bounceSeq_.Kill();
    t.SetLocalScale(buildingDefaultScale);
    engine::Tweens tweens(*this);
    bounceSeq_ =
        tweens.MakeSequence()
            .Append(
                tweens.Scale(t, buildingDefaultScale * kBounceUp, kBounceUpSeconds).SetEase(engine::Ease::InOutQuad))
            .Append(tweens.Scale(t, buildingDefaultScale * kBounceDown, kBounceDownSeconds)
                        .SetEase(engine::Ease::InOutQuad))
            .Append(tweens.Scale(t, buildingDefaultScale, kBounceBackSeconds).SetEase(engine::Ease::InOutQuad));
}

void Factory::ShowSpawnerReadyAnimation() {
    Bounce();
    engine::SpriteRenderer* glow = glowOnReady.Get();
    if (!glow) return;
    glowSeq_.Kill(true);
    engine::Transform& t = glow->transform();
    // The resting size is read from the live transform, so the earlier sequence has to be ended
    // first. A scale caught mid-growth would become the new resting size and the glow would grow
    // with every replay.
    const glm::vec3 rest = t.LocalScale();
    // The sequence ends by fading to zero alpha, so the alpha is restored on each run.
    glow->color.a = kGlowAlpha;
    glow->object().SetActive(true);
    engine::Tweens tweens(*this);
    engine::Handle<engine::SpriteRenderer> kept = *glow;
    glowSeq_ = tweens.MakeSequence()
                   .Append(tweens.Scale(t, rest * kGlowGrow, kGlowUpSeconds).SetEase(engine::Ease::InOutQuad))
                   .Append(tweens.Scale(t, rest, kGlowBackSeconds).SetEase(engine::Ease::InOutQuad))
                   .Append(tweens.Fade(*glow, 0.0f, kGlowFadeSeconds))
                   .AppendCallback([kept] {
                       if (engine::SpriteRenderer* g = kept.Get()) g->object().SetActive(false);
                   });
}

void Factory::FactoryAnimationOnProductSpawn() {
    Bounce();
    if (engine::ParticleSystem* burst = particlesOnCollect.Get()) {
        burst->Stop();
        burst->Play();
    }
}

void Factory::HideCompletedRecipe(const EventDataInt&) {
    // A collect anywhere says so to every factory; the tooltip goes only where slot 1 is no longer ready, that is
    // on the building whose product was taken.
    if (!buildingData || !buildingType) return;
    // An empty slot leads to hiding the tooltip just as a running batch does.
    const std::optional<FactorySlot>& slot = Slot1();
    if (slot && SecondsUntil(slot->processEndTime) <= 0.0f) return;
    if (engine::Object* tip = completedItemTooltip.Get())
        SetActiveWithScale(*tip, completedItemTooltipDefScale, false, {});
}

// Taps.

void Factory::OnClickItem() {
    // A tap has three outcomes. During a countdown or construction it toggles the skip popup, on a
    // locked building or in the tutorial phase below it does nothing, and otherwise it delivers
    // the product.
    if (itemTimer > 0.0f || UnderConstruction()) {
        SetItemSkipPopup(!SkipPopupOpen());
        return;
    }
    if (Locked() || CheckTutorialPhase()) return;
    SpawnProduct(Output());
}

bool Factory::CheckTutorialPhase() const {
    // Holds the product back while the front task belongs to batch 1 and ItemManager already
    // counts a kToolbox.
    const UserData& user = *UserMonitor::Instance()->userData;
    return !user.activeTasks.empty() && user.activeTasks.front().batchID == 1 &&
           ItemManager::Instance()->GetItemCount(kToolbox) > 0;
}

void Factory::OnTapOutside() {
    if (Locked()) return;
    BuildingItem::OnTapOutside();
    SetItemSkipPopup(false);
}

void Factory::OnTapOtherItem(const EventDataBuilding& e) {
    if (Locked()) return;
    BuildingItem::OnTapOtherItem(e);
    // A tap on this building is left to OnClickItem; closing the popup here as well would work
    // against its toggle.
    if (e.building.Get() != this) SetItemSkipPopup(false);
}

bool Factory::SkipPopupOpen() const {
    // Stays true while the popup is shrinking, because the object is switched off at the end of
    // the closing tween.
    const WorldUIScaler* popup = itemSkipPopup.Get();
    return popup && popup->object().ActiveSelf();
}

void Factory::SetItemSkipPopup(bool open) {
    WorldUIScaler* popup = itemSkipPopup.Get();
    if (!popup) return;
    if (open) {
        // The tag and the time are filled in before the popup appears, as Update refreshes the
        // time just while it is open and could leave old text on its first frame.
        ShowFreeTag(timer_skip::IsFree(itemTimer));
        if (engine::Label* timer = itemSkipTimerTxt.Get())
            timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(itemTimer), 2, true));
        ShowPopup(*popup);
        ShowBadge(false);
        return;
    }
    if (!popup->object().ActiveSelf()) return;
    engine::Handle<Factory> self = *this;
    engine::Handle<engine::Object> kept = popup->object();
    engine::Tweens(*this)
        .Scale(popup->transform(), 0.0f, kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, kept] {
            if (engine::Object* o = kept.Get()) o->SetActive(false);
            // The badge returns only if time is still left. Code that ends the countdown must
            // therefore zero itemTimer before this tween completes.
            if (Factory* f = self.Get(); f && f->itemTimer > 0.0f) f->ShowBadge(true);
        });
}

void Factory::OnSkipCropTimer() {
    if (itemTimer <= 0.0f) return;  // a second press while the popup closes
    // The price is worked out from the time left at the press. A player with too few gems gets a
    // message, and neither the timer nor the slot changes.
    const std::int32_t price = timer_skip::Price(itemTimer, Recipe().processingSkipCost);
    UserData& user = *UserMonitor::Instance()->userData;
    if (user.gems < price) {
        Toast(kNotEnoughGems);
        return;
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TIMER_SKIP_CLIP, kSkipVolume);
    UserMonitor::Instance()->AddGems(-price, true);
    if (auto* analytics = AnalyticsEventManager::Instance())
        analytics->LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ProductionSkip, GameCurrency::Gems, price,
                                          ProductionEntityName());
    // The local timer and the slot's end time are moved together. If the slot kept its old end,
    // the modal and the next restore would still see a running batch.
    itemTimer = 0.0f;
    Slot1()->processEndTime = ZRTime::GetServerTime();
    NoteSlot1();
    SetItemSkipPopup(false);
    ShowBadge(false);
    engine::Object* tip = completedItemTooltip.Get();
    if (!tip) return;
    engine::Handle<Factory> self = *this;
    // Much the same reveal as ShowReady with animation, but here the sound depends on kSeeds
    // instead of kMilk and follows the start of the glow.
    SetActiveWithScale(*tip, completedItemTooltipDefScale, true, [self] {
        Factory* f = self.Get();
        if (!f) return;
        f->ShowSpawnerReadyAnimation();
        if (Discovered(kSeeds))
            if (auto* audio = AudioManager::Instance())
                audio->PlayLocalisedClip(Paths::AudioPaths::SPAWNER_COLLECT, kCollectVolume,
                                         f->completedItemTooltip->transform().Position());
    });
}

void Factory::OnClickRecipe() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, 0.27f);
    SetItemSkipPopup(false);
    // The modal receives the camera's present place and zoom as the move back. Without a camera,
    // just the time and the easing are filled in.
    EventDataMoveCam back;
    if (engine::Camera* camera = cam.Get()) {
        back.to = camera->transform().Position();
        back.zoom = camera->orthographicSize;
    }
    back.time = kCamSeconds;
    back.ease = engine::Ease::InOutQuad;
    if (auto* modals = ModalMonitor::Instance()) modals->OpenFactoryModal(buildingData, back);
}

// The product.

void Factory::SpawnProduct(const std::string& itemID) {
    TileMonitor& board = *TileMonitor::Instance();
    UserData& user = *UserMonitor::Instance()->userData;
    // An empty cell is required before anything is moved, so on a full board the tap ends with a
    // message and the product stays ready. The cell found is also the fallback target.
    std::optional<Cell> firstEmpty;
    for (const auto& [cell, item] : user.tileData)
        if (!item) {
            firstEmpty = cell;
            break;
        }
    if (!firstEmpty) {
        Toast(kNoSpace);
        return;
    }

    // The nearest cell, cleared of a loose item; a locked box, the item under the finger or a full
    // neighbourhood keep their cell, and the product goes to the first empty one instead.
    GetNearestTile();
    // Has to follow GetNearestTile, which chooses the cell, and come before the lookup below,
    // which tests whether that cell is now empty.
    EmptyNearestTile();
    Cell target = *firstEmpty;
    if (nearestTile) {
        const auto found = user.tileData.find(*nearestTile);
        if (found == user.tileData.end())
            spdlog::error("* * * KeyNotFoundException : the cell ({}, {}) is not on the board", nearestTile->x,
                          nearestTile->y);
        else if (!found->second)
            target = *nearestTile;
    }

    std::shared_ptr<ItemData> made = board.GetItemDataAndObject(target, itemID);
    if (!made) {
        // A record made without its object would lie unseen on the cell: it goes again, and the product waits.
        if (user.tileData[target]) board.DestroyMergeItem(target);
        Toast(kError);
        return;
    }
    if (BaseMergeItem* item = made->mergeItem.Get()) {
        const glm::vec3 from =
            completedItemTooltip ? completedItemTooltip->transform().Position() : transform().Position();
        // The item already belongs to its target cell, but its object is moved to the tooltip so
        // that it is seen flying from there to the board.
        item->transform().SetPosition(from);
        EventDataFlyAnimation fly;
        fly.flyingObj = *item;
        fly.startPos = from;
        fly.endPos = board.CellToWorld(target);
        fly.flyTime = kFlySeconds;
        engine::Handle<BaseMergeItem> flying = *item;
        fly.precall = [flying] {
            if (BaseMergeItem* i = flying.Get(); i && i->trailParticles) i->trailParticles->Play();
        };
        // The building may be gone when the item lands. The handle covers that, and the landing
        // point is copied because the tutorial camera moves to it.
        engine::Handle<Factory> self = *this;
        const glm::vec3 landing = fly.endPos;
        fly.postcall = [self, landing] {
            if (Factory* f = self.Get()) f->CheckTutorialsOnSpawn(landing);
        };
        EventMonitor::Instance()->TriggerEvent(events::StartFlyAnimation, fly);
        if (auto* audio = AudioManager::Instance())
            audio->PlayLocalisedClip(Paths::AudioPaths::SPAWNER_DROP, kDropVolume, item->transform().Position());
    }
    EventMonitor::Instance()->TriggerEvent(events::SelectObject);

    // The next batch begins only after the product exists, so the failed exits above leave the
    // finished one waiting. The timer and the slot get the same length, and noting the slot keeps
    // FollowSlot1 from handling this start as a change.
    itemTimer = Recipe().processingTime;
    Slot1() = FactorySlot{Output(), After(Recipe().processingTime)};
    NoteSlot1();
    ShowBadge(true);
    if (engine::Object* tip = completedItemTooltip.Get())
        SetActiveWithScale(*tip, completedItemTooltipDefScale, false, {});
    ShowFreeTag(timer_skip::IsFree(itemTimer));

    TutorialState& tutorial = TutorialState::Get();
    if (tutorial.Step(TutorialID::cowShedUse) || tutorial.Step(TutorialID::cowShedInstall)) {
        // Called for both values of isUI, so neither kind of pointer is left on the screen when
        // the step ends.
        DisablePointer(false);
        DisablePointer(true);
        tutorial.SetStep(TutorialID::cowShedUse, false);
        tutorial.SetStep(TutorialID::cowShedInstall, false);
        EventMonitor::Instance()->TriggerEvent(events::PanOnMergeboard);
    }
    FactoryAnimationOnProductSpawn();
}

// The lock, the end of construction and the install.

bool Factory::Locked() const {
    // The lock image's active state is the lock itself; there is no separate flag. A building
    // without the image counts as unlocked, and one whose lock is fading stays locked until the
    // image is switched off.
    const engine::SpriteRenderer* lock = lockImage.Get();
    return lock && lock->object().ActiveSelf();
}

bool Factory::CheckLockState() {
    // One building, given by section and building ID, can be locked here. Others leave at once and
    // their lock image is not touched.
    if (buildingData->sectionID != kLockedSection || buildingData->buildingID != kLockedBuilding) return false;
    engine::SpriteRenderer* lock = lockImage.Get();
    // Either condition lifts the lock. A level equal to kLockLiftLevel still keeps it, since the
    // comparison is strict.
    if (Discovered(kMilk) || UserMonitor::Instance()->GetCurrentLevel() > kLockLiftLevel) {
        if (lock) lock->object().SetActive(false);
        if (engine::Object* site = ucBuildingParent.Get()) site->SetActive(false);
        return false;
    }
    if (lock) {
        lock->sprite = lockImage1;
        lock->color.a = 1.0f;
        lock->object().SetActive(true);
    }
    ShowSite(true);
    ShowBadge(false);
    return true;
}

void Factory::UnlockOnBuildComplete() {
    if (engine::SpriteRenderer* notif = buildCompleteNotif.Get()) notif->object().SetActive(true);
    ShowSite(false);
    if (engine::Object* marker = buildInProgressIcon && buildInProgressIcon->transform().Parent()
                                     ? &buildInProgressIcon->transform().Parent()->object()
                                     : nullptr)
        marker->SetActive(false);
    if (buildingData->sectionID != kLockedSection || buildingData->buildingID != kLockedBuilding) return;
    engine::SpriteRenderer* lock = lockImage.Get();
    if (!lock || !lock->object().ActiveSelf()) return;
    // The sprite is swapped before the fade, which also stops CheckForTutorialsOnUnlock from
    // passing its sprite test a second time.
    lock->sprite = lockImage2;
    engine::Handle<Factory> self = *this;
    engine::Tweens(*this).Fade(*lock, 0.0f, kLockFadeSeconds).OnComplete([self] {
        Factory* f = self.Get();
        if (!f) return;
        if (engine::SpriteRenderer* l = f->lockImage.Get()) l->object().SetActive(false);
        // The first countdown starts after the fade, not before: Counting is false while the lock
        // is active, so a timer set earlier would stand still as the slot's end time came nearer.
        f->itemTimer = kAfterInstallSeconds;
        f->Slot1()->processEndTime = After(kAfterInstallSeconds);
        f->NoteSlot1();
    });
}

void Factory::OnBuildingUnlock() {
    itemTimer = kAfterInstallSeconds;
    // The slot may still be empty here, so it is filled before its end time is written. The epoch
    // value is a placeholder that the next line replaces.
    std::optional<FactorySlot>& slot = Slot1();
    if (!slot) slot = FactorySlot{Output(), ZRTime::UnixEpoch()};
    slot->processEndTime = After(kAfterInstallSeconds);
    NoteSlot1();
    ShowBadge(true);
}

// Tutorial hooks.

void Factory::CheckForTutorialsOnCreate() {
    if (!buildingData) return;
    const UserData& user = *UserMonitor::Instance()->userData;
    bool customer = false;
    for (const auto& [position, walkIn] : user.npcByWalkInPosition) customer = customer || walkIn.has_value();
    // The hint needs a waiting customer and this to be the sole building 5 of section 4. The check
    // below adds that task 1 of batch 1 is at the front.
    if (!customer || buildingData->buildingID != 5 || ItemManager::Instance()->GetBuildingCount(4, 5) != 1) return;
    if (user.activeTasks.empty() || user.activeTasks.front().batchID != 1 || user.activeTasks.front().taskID != 1)
        return;
    TutorialState& tutorial = TutorialState::Get();
    if (Discovered(kToolbox)) {
        // With the kToolbox already discovered there is no tap to teach: the step is set and taken
        // straight away, which leads to the caption without a camera move.
        tutorial.SetStep(TutorialID::mechFactoryUse, true);
        CheckTutorialsOnSpawn();
        return;
    }
    EventDataMoveCam move;
    move.to = CellWorld(buildingCellPosition) + kCamOffset;
    move.time = kCamSeconds;
    move.zoom = kCamZoom;
    move.ease = engine::Ease::InOutQuad;
    EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
    EventDataTapPointer tap;
    tap.tapPosition = transform();
    tap.offset = kPointerOffset;
    tap.isUI = false;
    tap.isDoubleTap = false;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
    // The step stays set until the product lands, when the flight's postcall runs
    // CheckTutorialsOnSpawn and takes it.
    tutorial.SetStep(TutorialID::mechFactoryUse, true);
}

void Factory::CheckTutorialsOnSpawn(std::optional<glm::vec3> product) {
    // Landing products call this every time, so TakeStep decides whether the tutorial goes on or
    // the call ends here.
    if (!TutorialState::Get().TakeStep(TutorialID::mechFactoryUse)) return;
    DisablePointer(false);
    // The caption speaks of the product: the camera goes to it first, so that it is on the screen as it is read.
    if (product) {
        EventDataMoveCam move;
        move.to = *product;
        move.time = kCamSeconds;
        move.zoom = kCamZoom;
        move.ease = engine::Ease::InOutQuad;
        EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
    }
    // The delay belongs to the scene and its callback captures nothing of the factory, so the
    // caption does not depend on this building staying alive.
    engine::Tweens(world().Scene()).MakeSequence().AppendInterval(kCaptionDelay).AppendCallback([] {
        if (auto* modals = ModalMonitor::Instance()) modals->OpenCaptionsModal(kFirstProducerCaption);
        // StartTask1 is queued through the waitlist right after the caption is opened instead of
        // being triggered directly.
        if (auto* waits = WaitlistMonitor::Instance())
            waits->AddNewWaitlist([] { EventMonitor::Instance()->TriggerEvent(events::StartTask1); },
                                  WaitlistType::None, std::string(TileMonitor::kBoardScene), 0, 0, true,
                                  Priority::NORMAL);
    });
}

void Factory::CheckForTutorialsOnUnlock() {
    if (!buildingData) return;
    engine::SpriteRenderer* lock = lockImage.Get();
    // Goes on only while the lock is up with its first sprite. An unlock already under way shows
    // lockImage2, so a repeated event is ignored.
    if (!lock || !lock->object().ActiveSelf() || lock->sprite != engine::SpriteRef(lockImage1)) return;
    UnlockOnBuildComplete();
    const bool pen = buildingData->sectionID == kLockedSection && buildingData->buildingID == kLockedBuilding;
    const bool workshop = buildingData->sectionID == 4 && buildingData->buildingID == 5;
    if (!pen && !workshop) return;
    // Construction is set to end now with no time left, and the building timer is started to carry
    // it through its usual finish.
    buildingData->buildEndTime = ZRTime::GetServerTime();
    buildTimeLeft = 0.0f;
    StartRoutine(StartBuildingTimer(), "BuildingTimer");
    // While this is set Counting returns false, so production waits until construction is over.
    buildingData->buildInProgress = true;
    CheckForTutorialOnFreeSkip();
}

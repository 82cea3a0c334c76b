/*
 * Runs one production slot of a factory: buying it, starting a recipe with ingredients from the
 * board, counting down, skipping the wait for gems and putting the product on the board. The
 * building's processingItems map holds the state under slotIndex: no entry is a locked slot, an
 * empty entry an idle one, and a filled entry is making or ready by its end time. timeleft is a
 * local countdown of that end time, and knownEntry_ is a copy of the entry last shown, which lets
 * Update notice changes made elsewhere. Initialize has to run before the click handlers, which use
 * the building data and the recipe.
 */
#include "town/factory/factory_slot_prefab.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/building_item.h"
#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "board/tile_monitor.h"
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
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "town/factory/factory_modal.h"
#include "town/factory/factory_processing_card.h"

namespace {

// Discovering this item switches the ingredient rule on. Until it is in unlockedItems, the make
// button looks usable and a recipe starts even when ingredients are short.
constexpr const char* kMilk = "36-1";
constexpr float kTapVolume = 0.27f;
constexpr float kDropVolume = 1.0f;
constexpr float kSkipVolume = 0.65f;
constexpr float kToastSeconds = 2.0f;
constexpr glm::vec3 kIngredientsLanding{0.0f, 1.0f, -1.0f};  // above the factory, where ingredients vanish
constexpr float kBreathe = 1.1f, kBreatheUpSeconds = 0.22f, kBreatheDownSeconds = 0.55f;
constexpr float kPulse = 1.1f;
constexpr float kMakingPulseSeconds = 0.83f, kReadyPulseSeconds = 0.34f;
constexpr float kRaysTurn = 45.0f, kRaysSeconds = 0.3f;
constexpr float kTutorialRecipeSeconds = 3.0f;  // the cow shed's first recipe in the tutorial
constexpr std::int32_t kTutorialLevel = 3, kTutorialBatch = 2;

// The product picture: grey while the slot is idle, a paler grey while it is making, in colour once it is ready.
enum class Look { Grey, LightGrey, Colour };
constexpr float kLightGreyAlpha = 0.55f;  // the grey picture let through to the slot's cream, so it reads paler

// Both the grey flag and the alpha are set each time, so no look leaves traces of the one before.
// A null picture is accepted, as callers pass an unchecked handle result.
void SetLook(engine::UiImage* picture, Look look) {
    if (!picture) return;
    picture->grey = look != Look::Colour;
    picture->color.a = look == Look::LightGrey ? kLightGreyAlpha : 1.0f;
}

void Toast(const char* text) {
    if (auto* modals = ModalMonitor::Instance()) modals->OpenFloatMessage(text, kToastSeconds);
}

bool Discovered(const char* id) {
    return UserMonitor::Instance()->userData->unlockedItems.contains(id);
}

DateTime After(float seconds) {
    return ZRTime::GetServerTime() + std::chrono::duration_cast<Ticks>(std::chrono::duration<float>(seconds));
}

// Negative once the end has passed. Callers treat exactly zero as finished, so making means
// strictly more than zero.
float SecondsUntil(DateTime end) {
    return std::chrono::duration<float>(end - ZRTime::GetServerTime()).count();
}

// The outer optional says whether the map has the slot at all, the inner one whether a recipe is
// in it. A locked slot and an idle one therefore differ, two idle ones match, and two filled ones
// match when both the product and the end time are equal.
bool SameEntry(const std::optional<std::optional<FactorySlot>>& a, const std::optional<std::optional<FactorySlot>>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->has_value() != b->has_value()) return false;
    return !a->has_value() ||
           ((*a)->processingID == (*b)->processingID && (*a)->processEndTime == (*b)->processEndTime);
}

void DisablePointer(bool isUI) {
    EventDataDisablePointer e;
    e.isUI = isUI;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, e);
}

}  // namespace

// Keeps the scales the parts were built with before a tween touches them. Later animations start
// from, multiply and return to these values, so reading them in mid-animation would make the
// change permanent.
void FactorySlotPrefab::Awake() {
    if (engine::Object* b = skipButton.Get()) skipButtonDefaultScale_ = b->transform().LocalScale();
    if (engine::Object* r = readyToCollect.Get()) readyToCollectDefaultScale_ = r->transform().LocalScale();
    if (engine::Object* m = makeButton.Get()) makeButtonDefaultScale_ = m->transform().LocalScale();
}

void FactorySlotPrefab::OnEnable() {
    StartRays();
    // Any change of items on the board can make the ingredients sufficient or insufficient, so the
    // slot is redrawn from its entry each time.
    Listen(events::ItemChange, [this](const EventDataItemChange*) { RefreshSlot(); });
    Listen(events::UpdateOnCollect, [this] { UpdateOnCollect(); });
}

void FactorySlotPrefab::OnDisable() {
    readySeq_.Pause();
    raysSeq_.Pause();
    processingSeq_.Pause();
}

void FactorySlotPrefab::Show(const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* o = part.Get()) o->SetActive(shown);
}

// Creates the factory data on first use, even from const methods, so callers never meet an empty
// optional. The reference leads into the building's own data: writing through it changes the
// stored slot.
std::map<std::int32_t, std::optional<FactorySlot>>& FactorySlotPrefab::Slots() const {
    if (!buildingData->factoryData) buildingData->factoryData.emplace();
    return buildingData->factoryData->processingItems;
}

// Call this after the slot changes its own entry. Otherwise Update finds a difference on the next
// frame and rebuilds the slot through Initialize, cutting into the animation just started.
void FactorySlotPrefab::NoteEntry() {
    const auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    knownEntry_ = found == slots.end() ? std::nullopt : std::optional<std::optional<FactorySlot>>(found->second);
}

// Reads the stored end time against server time rather than timeleft, so the answer does not
// depend on the local countdown.
FactorySlotPrefab::State FactorySlotPrefab::CurrentState() const {
    const auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    if (found == slots.end()) return State::Locked;
    if (!found->second) return State::Idle;
    return SecondsUntil(found->second->processEndTime) > 0.0f ? State::Making : State::Ready;
}

// Showing.

void FactorySlotPrefab::Initialize(FactoryModal& modal, std::int32_t index, std::shared_ptr<BuildingData> building,
                                   std::shared_ptr<const BuildingsConfig> config) {
    factoryModal = modal;
    slotIndex = index;
    buildingData = std::move(building);
    buildingsConfig = std::move(config);
    // The pointer leads into the config, which the shared pointer stored just above keeps alive.
    // An unknown section or building makes at() throw.
    buildingType = &buildingsConfig->sections.at(buildingData->sectionID).buildingTypes.at(buildingData->buildingID);
    if (engine::UiImage* picture = recipeImage.Get()) picture->sprite = ItemSprite(Recipe().outputItem.value_or(""));

    // Initialize runs again after a purchase and whenever Update sees a foreign change. Without
    // this an older loop would go on scaling the same button alongside the new one.
    makeButtonBreathingSeq_.Kill();
    if (engine::Object* make = makeButton.Get()) {
        engine::Tweens tweens(*this);
        engine::Transform& t = make->transform();
        t.SetLocalScale(makeButtonDefaultScale_);
        makeButtonBreathingSeq_ =
            tweens.MakeSequence()
                .Append(tweens.Scale(t, makeButtonDefaultScale_ * kBreathe, kBreatheUpSeconds)
                            .SetEase(engine::Ease::InOutQuad))
                .Append(tweens.Scale(t, makeButtonDefaultScale_, kBreatheDownSeconds).SetEase(engine::Ease::InOutQuad))
                .SetLoops(-1);
    }
    // Has to come after the breathing loop is built, since it decides whether that loop plays or
    // pauses.
    SetDefault();
    if (engine::Label* time = recipeTime.Get())
        time->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(Recipe().processingTime), 1, false));
    if (engine::Label* price = slotCostTxt.Get()) price->SetText(std::to_string(Recipe().slotCost));

    const auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    if (found == slots.end()) {
        spdlog::info("slot is not there");
        Show(disabledBG, true);
        Show(makeButton, false);
        if (engine::UiImage* picture = recipeImage.Get()) picture->object().SetActive(false);
    } else if (found->second) {
        // Set before RefreshSlot because SetDefault, called from there, hides the make button when
        // timeleft is above zero. SetDefault then clears the value and RefreshSlot works it out
        // again, so the test below sees the fresh one.
        timeleft = SecondsUntil(found->second->processEndTime);
        RefreshSlot();
        if (timeleft > 0.0f) {
            StartProcessingSeq();
            SetLook(recipeImage.Get(), Look::LightGrey);
        } else {
            ShowReadyLook();
            processingSeq_.Pause();
            if (engine::UiImage* picture = recipeImage.Get()) picture->transform().SetLocalScale(glm::vec3(1.0f));
            StartReadySeq();
        }
    } else {
        Show(enabledBG, true);
        Show(makeButton, true);
    }
    // Marks the entry as shown, so that Update does not initialize the slot again on the next
    // frame.
    NoteEntry();
}

// Adds the finished look on top of the reset state. Callers run SetDefault or RefreshSlot first,
// because a later SetDefault would hide the badge, the rays and the tick again.
void FactorySlotPrefab::ShowReadyLook() {
    Show(enabledBG, true);
    Show(readyToCollect, true);
    Show(makeButton, false);
    makeButtonBreathingSeq_.Pause();
    if (engine::UiImage* picture = recipeImage.Get()) {
        picture->object().SetActive(true);
        SetLook(picture, Look::Colour);
    }
    if (engine::UiImage* r = rays.Get()) r->object().SetActive(true);
    if (engine::UiImage* tick = readyTick.Get()) tick->object().SetActive(true);
}

// Brings the slot back to a neutral look with both backgrounds hidden, so the caller has to show
// the right one afterwards. timeleft is read on the way in, to hide the make button of a running
// slot, and is zero on the way out: a caller that still needs it has to set it again.
void FactorySlotPrefab::SetDefault() {
    if (engine::CanvasGroup* group = timerObj.Get()) group->object().SetActive(false);
    Show(skipButton, false);
    if (engine::Object* make = makeButton.Get()) make->transform().SetLocalScale(makeButtonDefaultScale_);
    // The same condition as the missing-ingredient test in MakeRecipe. The two have to agree, or a
    // grey button would start a recipe and a coloured one refuse it.
    const bool usable = AreAllIngredientsAvailable() || !Discovered(kMilk);
    if (engine::UiImage* face = makeButtonImage.Get()) face->grey = !usable;
    if (usable)
        makeButtonBreathingSeq_.Play();
    else
        makeButtonBreathingSeq_.Pause();
    if (timeleft > 0.0f) {
        Show(makeButton, false);
        makeButtonBreathingSeq_.Pause();
    }
    SetLook(recipeImage.Get(), Look::Grey);
    Show(readyToCollect, false);
    if (engine::UiImage* tick = readyTick.Get()) {
        tick->object().SetActive(false);
        // The collect animation fades the tick and the rays to nothing. Without restoring their
        // alpha here the next finished product would show neither.
        tick->color.a = 1.0f;
    }
    Show(enabledBG, false);
    Show(disabledBG, false);
    if (engine::UiImage* r = rays.Get()) {
        r->object().SetActive(false);
        r->color.a = 1.0f;
    }
    timeleft = 0.0f;
}

void FactorySlotPrefab::RefreshSlot() {
    // An ItemChange event can arrive before Initialize has set the recipe.
    if (!buildingType) return;
    SetDefault();
    Show(enabledBG, true);
    if (engine::UiImage* picture = recipeImage.Get()) picture->object().SetActive(true);
    if (engine::Label* price = skipCost.Get()) price->SetText(std::to_string(Recipe().processingSkipCost));
    const auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    if (found == slots.end()) {
        Show(enabledBG, false);
        Show(disabledBG, true);
        Show(makeButton, false);
        if (engine::UiImage* picture = recipeImage.Get()) picture->object().SetActive(false);
        return;
    }
    if (!found->second) {
        Show(makeButton, true);
        return;
    }
    // Taken afresh from the stored end time, which also corrects drift in the countdown that
    // Update runs from frame times.
    timeleft = SecondsUntil(found->second->processEndTime);
    if (engine::Label* tag = skipFree.Get()) tag->object().SetActive(false);
    if (timeleft > 0.0f) {
        if (engine::CanvasGroup* group = timerObj.Get()) group->object().SetActive(true);
        Show(skipButton, true);
        SetLook(recipeImage.Get(), Look::LightGrey);
        // freeShown_ remembers which label is up, so Update switches from the price to the free
        // tag once rather than every frame.
        freeShown_ = timer_skip::IsFree(timeleft);
        if (engine::Label* tag = skipFree.Get()) tag->object().SetActive(freeShown_);
        if (engine::Label* price = skipCost.Get()) price->object().SetActive(!freeShown_);
        if (engine::Label* time = timer.Get())
            time->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(timeleft), 2, true));
    } else {
        SetLook(recipeImage.Get(), Look::Colour);
        Show(readyToCollect, true);
        if (engine::UiImage* r = rays.Get()) r->object().SetActive(true);
        if (engine::UiImage* tick = readyTick.Get()) tick->object().SetActive(true);
        Show(makeButton, false);
        makeButtonBreathingSeq_.Pause();
    }
}

// The countdown.

void FactorySlotPrefab::Update() {
    if (!buildingData || !buildingType) return;
    // The factory may have changed the entry (its own drop, its skip): show what it holds now.
    const auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    const std::optional<std::optional<FactorySlot>> now =
        found == slots.end() ? std::nullopt : std::optional<std::optional<FactorySlot>>(found->second);
    // A rebuild waits while the collect animation plays, since it would reset the picture halfway
    // through. The difference stays, so the first frame after the animation picks it up.
    if (!SameEntry(now, knownEntry_) && !collectSeq_.IsPlaying()) {
        // The shared pointers are passed by value, so the moves inside Initialize take from copies
        // and not from the members given here.
        if (FactoryModal* modal = factoryModal.Get()) Initialize(*modal, slotIndex, buildingData, buildingsConfig);
        return;
    }
    if (timeleft <= 0.0f) return;
    timeleft -= static_cast<float>(world().time().deltaTime);
    if (engine::Label* time = timer.Get())
        time->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(std::max(timeleft, 0.0f)), 2, true));
    // The bar covers only the paid part of the wait and is full when the skip becomes free. With a
    // free window of 60 seconds, say, a 300-second recipe has a span of 240, and at 180 seconds
    // left the bar stands at 1 - 120 / 240 = 0.5. A recipe no longer than the window shows a full
    // bar from the start.
    const float span = Recipe().processingTime - timer_skip::kFreeSkipSeconds;
    if (engine::UiImage* bar = progressBarImage.Get())
        bar->SetFillAmount(span > 0.0f ? 1.0f - (timeleft - timer_skip::kFreeSkipSeconds) / span : 1.0f);
    if (timeleft <= 0.0f) {
        // Clamped before SetDefault runs. The stored entry stays filled: the slot now shows a
        // product that waits to be collected.
        timeleft = 0.0f;
        SetDefault();
        ShowReadyLook();
        processingSeq_.Pause();
        StartReadySeq();
        CheckTutorialOnComplete();
        return;
    }
    if (timer_skip::IsFree(timeleft) && !freeShown_) {
        freeShown_ = true;
        if (engine::Label* tag = skipFree.Get()) tag->object().SetActive(true);
        if (engine::Label* price = skipCost.Get()) price->object().SetActive(false);
    }
}

// Frames do not count time spent in the background, so the absence is measured on the run clock
// and taken off on return. A lastMinimized of zero means the app has not been paused yet, and a
// timeleft of zero means there is nothing to shorten.
void FactorySlotPrefab::OnApplicationPause(bool paused) {
    const double now = run_host::Clock().Seconds();
    if (paused) {
        lastMinimized = now;
        return;
    }
    if (lastMinimized != 0.0 && timeleft != 0.0f) timeleft = timer_skip::AfterAbsence(timeleft, now - lastMinimized);
}

// Points the tutorial's tap pointer at the skip button's place. Both callers have hidden that
// button by then, so it serves as a position and not as something to press.
void FactorySlotPrefab::CheckTutorialOnComplete() {
    if (!TutorialState::Get().Step(TutorialID::cowShedUse)) return;
    engine::Object* skip = skipButton.Get();
    if (!skip) return;
    EventDataTapPointer tap;
    tap.tapPosition = skip->transform();
    tap.isUI = true;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
}

// Ingredients.

bool FactorySlotPrefab::AreAllIngredientsAvailable() const {
    return GetUnavailableIngredient().empty();
}

// Gives the first input the board is short of, in recipe order, or an empty string when there is
// enough of everything. If a recipe needs 2 of one item and 1 of another and the board holds 1 and
// 0, the first item is returned and the second goes unmentioned.
std::string FactorySlotPrefab::GetUnavailableIngredient() const {
    if (!buildingType) return {};
    for (const InputItem& input : Recipe().inputs)
        if (ItemManager::Instance()->GetItemCount(input.inputID.value_or("")) < input.count)
            return input.inputID.value_or("");
    return {};
}

// Making.

void FactorySlotPrefab::OnClickMake() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    MakeRecipe(Recipe().outputItem.value_or(""));
}

// Other things dropped here are ignored: the modal has to allow drops and the dragged object has
// to carry a recipe card.
void FactorySlotPrefab::OnDrop(engine::PointerEventData& e) {
    FactoryModal* modal = factoryModal.Get();
    if (!modal || !modal->isDropActive) return;
    engine::Object* dragged = e.pointerDrag.Get();
    if (const FactoryProcessingCard* card = dragged ? dragged->Get<FactoryProcessingCard>() : nullptr)
        MakeRecipe(card->outputID);
}

// Starts the slot's recipe and returns true, or shows a message and returns false. The refusals
// for a locked slot, a busy slot and missing ingredients come before the first change to the board
// or the slot, so a refused call takes nothing. The inputs and the time come from the slot's own
// recipe, while outputID is what gets recorded as the product.
bool FactorySlotPrefab::MakeRecipe(const std::string& outputID) {
    auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    if (found == slots.end()) {
        Toast(kBuyToUnlock);
        return false;
    }
    if (found->second) {
        Toast(SecondsUntil(found->second->processEndTime) <= 0.0f ? kTapCollect : kMaking);
        return false;
    }
    TutorialState& tutorial = TutorialState::Get();
    EventMonitor& bus = *EventMonitor::Instance();
    const std::string missing = GetUnavailableIngredient();
    if (!missing.empty() && Discovered(kMilk)) {
        Toast(kMissing);
        // In this tutorial step the player is sent to the wheat by its own event. Elsewhere the
        // event carries the ID of the missing item.
        if (tutorial.Step(TutorialID::cowShedUse)) {
            DisablePointer(true);
            bus.TriggerEvent(events::NeedWheat);
        } else {
            EventDataStr e;
            e.value = missing;
            bus.TriggerEvent(events::MissingItem, e);
        }
        return false;
    }

    // The ingredients, in recipe order, from the first cells in board order.
    UserData& user = *UserMonitor::Instance()->userData;
    // Cells are gathered first and cleared afterwards, so tileData does not change while it is
    // being walked. The search in this list keeps a cell from counting twice when two inputs name
    // the same item: needing 2 and then 1 of it takes three different cells.
    std::vector<Cell> taken;
    for (const InputItem& input : Recipe().inputs) {
        std::int32_t left = input.count;
        for (const auto& [cell, item] : user.tileData) {
            if (left == 0) break;
            if (item && item->itemID == input.inputID && std::find(taken.begin(), taken.end(), cell) == taken.end()) {
                taken.push_back(cell);
                --left;
            }
        }
    }
    TileMonitor& board = *TileMonitor::Instance();
    // Without a building object the ingredients fly to the world origin plus the offset.
    const glm::vec3 landing =
        (buildingData->buildingItem ? buildingData->buildingItem->transform().Position() : glm::vec3(0.0f)) +
        kIngredientsLanding;
    for (const Cell& cell : taken) {
        const std::shared_ptr<ItemData> item = user.tileData[cell];
        if (BaseMergeItem* object = item->mergeItem.Get()) {
            EventDataFlyAnimation fly;
            fly.flyingObj = *object;
            fly.startPos = object->transform().Position();
            fly.endPos = landing;
            fly.flyTime = kIngredientFlySeconds;
            engine::Handle<BaseMergeItem> flying = *object;
            // The cell's data is removed right away below, but the visible object lives until it
            // lands. It may be gone by then, hence the handle and its check.
            fly.postcall = [flying] {
                if (BaseMergeItem* i = flying.Get()) TileMonitor::Instance()->DestroyMergeObject(*i);
            };
            bus.TriggerEvent(events::StartFlyAnimation, fly);
        }
        board.DestroyItemData(cell);
        bus.TriggerEvent(events::ObjectDestroyed);
    }

    // Stores a moment in server time and not a duration, so the slot can be judged later without
    // having counted along.
    FactorySlot record{outputID, After(Recipe().processingTime)};
    FactoryModal* modal = factoryModal.Get();
    // The modal is asked before this recipe is written to the map. At the given level and task
    // batch the tutorial's recipe then ends after 3 seconds instead of its full time.
    if (tutorial.Step(TutorialID::cowShedUse) && modal && !modal->IsProcessing()) {
        DisablePointer(true);
        if (UserMonitor::Instance()->GetCurrentLevel() == kTutorialLevel && !user.activeTasks.empty() &&
            user.activeTasks.front().batchID == kTutorialBatch)
            record.processEndTime = After(kTutorialRecipeSeconds);
    }
    slots[slotIndex] = record;
    // Reads the record just stored, which sets timeleft and shows the timer and the skip button
    // that the animation below fades and scales in.
    RefreshSlot();
    NoteEntry();

    // The picture nods, the make button gives way to the timer and the skip button.
    engine::Tweens tweens(*this);
    makeSeq_.Kill(true);
    makeButtonBreathingSeq_.Pause();
    makeSeq_ = tweens.MakeSequence();
    if (engine::UiImage* picture = recipeImage.Get()) {
        engine::Transform& t = picture->transform();
        makeSeq_.Insert(0.0f, tweens.Scale(t, kPulse, 0.14f).SetEase(engine::Ease::InOutQuad));
        makeSeq_.Insert(0.14f, tweens.Scale(t, 1.0f, 0.17f).SetEase(engine::Ease::InOutQuad));
    }
    if (engine::Object* make = makeButton.Get()) {
        // RefreshSlot may have left the button hidden, and it has to be visible to shrink. The
        // callback at 0.31 hides it at the moment the shrinking ends, 0.14 + 0.17.
        make->SetActive(true);
        engine::Transform& t = make->transform();
        makeSeq_.Insert(0.04f, tweens.Scale(t, makeButtonDefaultScale_ * kPulse, 0.1f));
        makeSeq_.Insert(0.14f, tweens.Scale(t, 0.0f, 0.17f));
        engine::Handle<engine::Object> kept = *make;
        makeSeq_.InsertCallback(0.31f, [kept] {
            if (engine::Object* o = kept.Get()) o->SetActive(false);
        });
    }
    if (engine::CanvasGroup* group = timerObj.Get()) {
        group->alpha = 0.0f;
        makeSeq_.Insert(0.07f, tweens.Fade(*group, 1.0f, 0.2f).SetEase(engine::Ease::InOutQuad));
    }
    if (engine::Object* skip = skipButton.Get()) {
        engine::Transform& t = skip->transform();
        t.SetLocalScale(glm::vec3(0.0f));
        makeSeq_.Insert(0.04f, tweens.Scale(t, skipButtonDefaultScale_ * kPulse, 0.1f));
        makeSeq_.Insert(0.14f, tweens.Scale(t, skipButtonDefaultScale_, 0.17f));
    }
    engine::Handle<FactorySlotPrefab> self = *this;
    // The nod ends at 0.31, so the endless pulse on the same picture starts after it and the two
    // do not fight over the scale. timeleft is checked again because the player may have skipped
    // the wait by then.
    makeSeq_.InsertCallback(0.45f, [self] {
        if (FactorySlotPrefab* s = self.Get(); s && s->timeleft > 0.0f) s->StartProcessingSeq();
    });

    bus.TriggerEvent(events::FactoryItemStart);
    if (auto* analytics = AnalyticsEventManager::Instance()) {
        const BuildingItem* factory = buildingData->buildingItem.Get();
        analytics->LogMakeRecipeEvent(factory ? factory->ProductionEntityName() : outputID);
    }
    // The used ingredients are gone, so listening slots check again whether their make buttons are
    // usable. The change names no single item.
    EventDataItemChange change;
    change.itemID = "";
    change.count = 0;
    bus.TriggerEvent(events::ItemChange, change);
    return true;
}

// Skipping.

void FactorySlotPrefab::OnClickSkip() {
    auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    // Presses on a locked, idle or finished slot are dropped before a price is worked out, so they
    // cost nothing.
    if (found == slots.end() || !found->second || timeleft <= 0.0f) return;
    // Worked out from the time left at this press. A balance exactly equal to the price is enough.
    const std::int32_t price = timer_skip::Price(timeleft, Recipe().processingSkipCost);
    UserData& user = *UserMonitor::Instance()->userData;
    if (user.gems < price) {
        Toast(kNotEnoughGems);
        return;
    }
    timeleft = 0.0f;
    // Moving the end to now makes the stored entry read as ready, which OnClickCollect checks as
    // well as timeleft. The product stays in the entry.
    found->second->processEndTime = ZRTime::GetServerTime();
    NoteEntry();
    UserMonitor::Instance()->AddGems(-price, true);
    if (auto* analytics = AnalyticsEventManager::Instance()) {
        const BuildingItem* factory = buildingData->buildingItem.Get();
        analytics->LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ProductionSkip, GameCurrency::Gems, price,
                                          factory ? factory->ProductionEntityName() : "");
    }
    SetDefault();
    ShowReadyLook();
    processingSeq_.Pause();
    if (engine::UiImage* picture = recipeImage.Get()) picture->transform().SetLocalScale(glm::vec3(1.0f));
    StartReadySeq();
    CheckTutorialOnComplete();
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TIMER_SKIP_CLIP, kSkipVolume);
}

// Collecting.

void FactorySlotPrefab::OnClickCollect() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    auto& slots = Slots();
    const auto found = slots.find(slotIndex);
    // Both clocks have to be done: the countdown shown here and, on the next line, the stored end
    // time.
    if (timeleft > 0.0f || found == slots.end() || !found->second) return;
    if (SecondsUntil(found->second->processEndTime) > 0.0f) return;  // the factory started a new one meanwhile

    UserData& user = *UserMonitor::Instance()->userData;
    // An empty cell is needed even when the product will land beside the factory, because an item
    // standing there has to move somewhere.
    std::optional<Cell> firstEmpty;
    for (const auto& [cell, item] : user.tileData)
        if (!item) {
            firstEmpty = cell;
            break;
        }
    TutorialState& tutorial = TutorialState::Get();
    if (!firstEmpty) {
        // With a full board the tutorial step is given up and the waitlist resumes, so the player
        // is free to make room. The product stays in the slot.
        tutorial.SetStep(TutorialID::cowShedUse, false);
        if (auto* waits = WaitlistMonitor::Instance()) waits->SetPause(false);
        Toast(kNoSpace);
        return;
    }

    BuildingItem* factory = buildingData->buildingItem.Get();
    Cell target = *firstEmpty;
    if (factory) {
        // The remembered tile is reused while the factory's nearestTile is set and equal to it. In
        // other cases the factory is asked again.
        if (!(factory->nearestTile && factory->nearestTile == nearestTileToConverter))
            nearestTileToConverter = factory->GetNearestTile();
        target = *nearestTileToConverter;
    }
    TileMonitor& board = *TileMonitor::Instance();
    const auto onTarget = user.tileData.find(target);
    if (onTarget == user.tileData.end()) {
        spdlog::error("* * * KeyNotFoundException : the cell ({}, {}) is not on the board", target.x, target.y);
        target = *firstEmpty;
    } else if (const std::shared_ptr<ItemData> occupant = onTarget->second) {
        // The occupant makes room, unless it is a locked box or under the player's finger: then the product goes
        // to the empty cell instead.
        const BaseMergeItem* object = occupant->mergeItem.Get();
        if (occupant->itemType == ItemType::Locked || (object && object->isDragging)) {
            target = *firstEmpty;
        } else {
            // The data moves at once and the object glides after it. With an occupant on (3, 4)
            // and the first empty cell at (0, 0), the occupant's record goes to (0, 0) and the
            // product gets (3, 4). The two cells cannot be the same here, since an occupied cell
            // is never the empty one.
            user.tileData[target] = nullptr;
            user.tileData[*firstEmpty] = occupant;
            if (BaseMergeItem* moved = occupant->mergeItem.Get()) {
                moved->cellPosition = *firstEmpty;
                engine::Tweens(*moved).Move(moved->transform(), board.CellToWorld(*firstEmpty), kMoveSeconds);
            }
        }
    }

    const std::shared_ptr<ItemData> made = board.GetItemDataAndObject(target, found->second->processingID);
    if (!made) {
        // A record made without its object would lie unseen on the cell: it goes again, and the product waits.
        if (user.tileData[target]) board.DestroyMergeItem(target);
        Toast(kError);
        return;
    }
    UpdateOnCollect();
    // Cleared only after the product exists on the board, because processingID is read from this
    // entry and a failed creation has to leave it for another try.
    found->second = std::nullopt;
    NoteEntry();
    EventDataInt slot;
    slot.value = slotIndex;
    EventMonitor::Instance()->TriggerEvent(events::DisableCompletedFactoryItems, slot);

    EventMonitor& bus = *EventMonitor::Instance();
    if (BaseMergeItem* product = made->mergeItem.Get()) {
        // The product's data already belongs to the target cell, and its object is drawn from the
        // factory towards it. Without a factory object it starts on the target itself.
        const glm::vec3 from = factory ? factory->transform().Position() : board.CellToWorld(target);
        product->transform().SetPosition(from);
        EventDataFlyAnimation fly;
        fly.flyingObj = *product;
        fly.startPos = from;
        fly.endPos = board.CellToWorld(target);
        fly.flyTime = kProductFlySeconds;
        engine::Handle<BaseMergeItem> flying = *product;
        fly.precall = [flying] {
            if (BaseMergeItem* i = flying.Get(); i && i->trailParticles) i->trailParticles->Play();
        };
        // Announces the change when the product lands, not when the flight starts.
        fly.postcall = [] { EventMonitor::Instance()->TriggerEvent(events::ItemChange); };
        bus.TriggerEvent(events::StartFlyAnimation, fly);
        if (auto* audio = AudioManager::Instance())
            audio->PlayLocalisedClip(Paths::AudioPaths::SPAWNER_DROP, kDropVolume, product->transform().Position());
    }
    bus.TriggerEvent(events::SelectObject);
    if (FactoryModal* modal = factoryModal.Get()) modal->OnClickClose();
    if (FactoryModal::wasTaskDrawerOpen) bus.TriggerEvent(events::OnclickBulletin);

    if (tutorial.TakeStep(TutorialID::cowShedUse)) {
        // One event for each value of isUI, so that both kinds of pointer are dismissed.
        DisablePointer(true);
        DisablePointer(false);
        if (auto* waits = WaitlistMonitor::Instance()) waits->SetPause(false);
        bus.TriggerEvent(events::PanOnMergeboard);
    }
}

// Plays the picture from colour through pale grey to grey in 0.13 + 0.2 + 0.2 = 0.53 seconds, then
// returns the slot to its idle look. It runs from a collect and from the UpdateOnCollect event.
// The ready pulse is paused first because it scales the same picture.
void FactorySlotPrefab::UpdateOnCollect() {
    readySeq_.Pause();
    engine::Tweens tweens(*this);
    collectSeq_.Kill();
    collectSeq_ = tweens.MakeSequence();
    engine::UiImage* picture = recipeImage.Get();
    if (picture) {
        engine::Transform& t = picture->transform();
        t.SetLocalScale(glm::vec3(1.0f));
        engine::Handle<engine::UiImage> kept = *picture;
        collectSeq_.Append(tweens.Scale(t, kPulse, 0.13f).SetEase(engine::Ease::InOutQuad))
            .AppendCallback([kept] { SetLook(kept.Get(), Look::LightGrey); })
            .Append(tweens.Scale(t, 0.5f, 0.2f).SetEase(engine::Ease::InOutQuad))
            .AppendCallback([kept] { SetLook(kept.Get(), Look::Grey); })
            .Append(tweens.Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::InOutQuad));
    }
    if (engine::UiImage* r = rays.Get()) collectSeq_.Insert(0.03f, tweens.Fade(*r, 0.0f, 0.13f));
    if (engine::UiImage* tick = readyTick.Get()) collectSeq_.Insert(0.03f, tweens.Fade(*tick, 0.0f, 0.17f));
    engine::Handle<FactorySlotPrefab> self = *this;
    collectSeq_.AppendCallback([self] {
        FactorySlotPrefab* s = self.Get();
        if (!s) return;
        // Hides both backgrounds, so the enabled one is shown again right after. It may also
        // restart the breathing loop, which is paused below so that it does not disturb the button
        // growing from zero.
        s->SetDefault();
        s->Show(s->enabledBG, true);
        engine::Object* make = s->makeButton.Get();
        if (!make) return;
        make->SetActive(true);
        s->makeButtonBreathingSeq_.Pause();
        engine::Tweens t(*s);
        make->transform().SetLocalScale(glm::vec3(0.0f));
        t.MakeSequence()
            .Append(t.Scale(make->transform(), s->makeButtonDefaultScale_ * kPulse, 0.13f))
            .Append(t.Scale(make->transform(), s->makeButtonDefaultScale_, 0.2f));
    });
}

// Buying.

void FactorySlotPrefab::OnClickLockedSlot() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    // The factory data exists by now, since Initialize reads the slots through Slots(), which
    // creates it.
    FactoryData& data = *buildingData->factoryData;
    // A slot already bought (a second press while it opens) costs nothing more.
    if (data.processingItems.contains(slotIndex) || data.slotsUnlocked >= Recipe().totalSlots) return;
    UserData& user = *UserMonitor::Instance()->userData;
    if (user.gems < Recipe().slotCost) {
        Toast(kNotEnoughGemsToBuy);
        return;
    }
    UserMonitor::Instance()->AddGems(-Recipe().slotCost, true);
    // An entry with nothing in it is what turns a locked slot into an idle one. The counter goes
    // up with it, as the limit check above compares that counter with totalSlots.
    data.processingItems[slotIndex] = std::nullopt;
    ++data.slotsUnlocked;
    if (FactoryModal* modal = factoryModal.Get()) Initialize(*modal, slotIndex, buildingData, buildingsConfig);
}

// Pulses.

void FactorySlotPrefab::StartProcessingSeq() {
    // Ends the previous loop and starts from full size, so repeated calls neither stack pulses nor
    // begin at a half-grown scale. One pulse lasts 1.66 seconds, against 0.68 for a finished
    // product.
    processingSeq_.Kill();
    engine::UiImage* picture = recipeImage.Get();
    if (!picture) return;
    engine::Transform& t = picture->transform();
    t.SetLocalScale(glm::vec3(1.0f));
    engine::Tweens tweens(*this);
    processingSeq_ = tweens.MakeSequence()
                         .Append(tweens.Scale(t, kPulse, kMakingPulseSeconds).SetEase(engine::Ease::InOutQuad))
                         .Append(tweens.Scale(t, 1.0f, kMakingPulseSeconds).SetEase(engine::Ease::InOutQuad))
                         .SetLoops(-1);
}

void FactorySlotPrefab::StartReadySeq() {
    readySeq_.Kill();
    engine::Tweens tweens(*this);
    if (engine::UiImage* picture = recipeImage.Get()) {
        engine::Transform& t = picture->transform();
        readySeq_ = tweens.MakeSequence()
                        .Append(tweens.Scale(t, kPulse, kReadyPulseSeconds).SetEase(engine::Ease::InOutQuad))
                        .Append(tweens.Scale(t, 1.0f, kReadyPulseSeconds).SetEase(engine::Ease::InOutQuad))
                        .SetLoops(-1);
    }
    // The badge and the tick each pop once in 0.4 seconds, while the picture above keeps pulsing
    // until readySeq_ is paused or killed.
    if (engine::Object* badge = readyToCollect.Get()) {
        engine::Transform& t = badge->transform();
        tweens.MakeSequence()
            .Append(tweens.Scale(t, readyToCollectDefaultScale_ * kPulse, 0.17f))
            .Append(tweens.Scale(t, readyToCollectDefaultScale_, 0.23f));
    }
    if (engine::UiImage* tick = readyTick.Get()) {
        engine::Transform& t = tick->transform();
        tweens.MakeSequence()
            .Append(tweens.Scale(t, kPulse, 0.17f).SetEase(engine::Ease::InOutQuad))
            .Append(tweens.Scale(t, 1.0f, 0.23f).SetEase(engine::Ease::InOutQuad));
    }
}

// Starts the rays again from zero degrees each time the slot is enabled, replacing the loop that
// OnDisable paused. Linear easing keeps the turn at an even 45 / 0.3 = 150 degrees a second, where
// an eased one would slow down at every repeat.
void FactorySlotPrefab::StartRays() {
    engine::UiImage* r = rays.Get();
    if (!r) return;
    raysSeq_.Kill();
    engine::Transform& t = r->transform();
    t.SetLocalEuler(glm::vec3(0.0f));
    engine::Tweens tweens(*this);
    raysSeq_ = tweens.MakeSequence()
                   .Append(tweens.RotateZ(t, kRaysTurn, kRaysSeconds).SetEase(engine::Ease::Linear))
                   .SetLoops(-1);
}

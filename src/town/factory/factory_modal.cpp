/*
 * Fills one reusable modal for the factory passed in and runs its opening and closing slides.
 * Initialize swaps in the building, sets up the recipe cards and slots and builds the opening
 * sequence; Show switches the object on and fades the dimmer in; Hide plays the way back and ends
 * in HideDone. Both sequences move the same transforms, so Show kills the closing one and Hide
 * kills the opening one. Slots are numbered from 1, like the keys of processingItems, while
 * factorySlotsPrefabs counts from 0.
 */
#include "town/factory/factory_modal.h"

#include <spdlog/spdlog.h>

#include "board/building_item.h"
#include "board/item_manager.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "orders/task_drawer_button.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "town/factory/factory_processing_card.h"
#include "town/factory/factory_slot_prefab.h"

// Shared by the recipe cards: while it is set they ignore taps, so whatever ends or cuts off a
// drag has to clear it.
bool FactoryModal::isDragging = false;
bool FactoryModal::wasTaskDrawerOpen = false;

namespace {

constexpr std::int32_t kCowShedSection = 5, kCowShedBuilding = 1;

}  // namespace

void FactoryModal::Awake() {
    BaseModal::Awake();
    modalType = ModalType::NonBlocking;
    if (UserMonitor* users = UserMonitor::Instance()) user = users->userData.get();
    FindHud();
}

// Takes the first orders button found under the world's roots, and the XP meter from it. When
// there is no button yet both handles stay empty, and Initialize searches again at the next
// opening.
void FactoryModal::FindHud() {
    std::vector<TaskDrawerButton*> buttons;
    for (const auto& root : world().Roots()) root->GetAllInChildren(buttons, true);
    if (buttons.empty()) return;
    taskDrawerButton = *buttons.front();
    if (engine::Object* meter = buttons.front()->xpHudRect.Get()) xpHudRect = meter->transform();
}

void FactoryModal::OnEnable() {
    Listen(events::FactoryCardAsFirstChild, &FactoryModal::ChangeChildOrder);
}

// Covers a modal that is switched off without going through Hide: the sequences stop and the back
// key no longer reaches it. FactoryItemStart goes out on each switch-off, whether or not anything
// was made.
void FactoryModal::OnDisable() {
    EventMonitor::Instance()->TriggerEvent(events::FactoryItemStart);
    openSeq_.Kill();
    closeSeq_.Kill();
    backKey_.Disconnect();
}

void FactoryModal::ToggleWhiteTiles(bool on) {
    if (!buildingData) return;
    if (BuildingItem* building = buildingData->buildingItem.Get()) building->ToggleWhiteTiles(on);
}

void FactoryModal::Initialize(std::shared_ptr<BuildingData> building, const EventDataMoveCam& camState) {
    // Must come before buildingData is replaced, because ToggleWhiteTiles works on whichever
    // building is held at that moment. At the first opening there is none and the call does
    // nothing.
    ToggleWhiteTiles(false);  // the factory shown before
    DisableAll();
    buildingData = std::move(building);
    // buildingType below is a bare pointer into this config, so the shared pointer is kept as a
    // member for as long as the modal uses it. The at() lookups throw for a section or building
    // the config does not have.
    buildingsConfig = ConfigMonitor::Instance()->GetBuildingsConfig();
    buildingType = &buildingsConfig->sections.at(buildingData->sectionID).buildingTypes.at(buildingData->buildingID);
    // A building that has not been used as a factory yet gets an empty record here;
    // OpeningTutorialCheck reads it without a test.
    if (!buildingData->factoryData) buildingData->factoryData.emplace();
    initialCamState = camState;
    if (!taskDrawerButton) FindHud();

    const FactoryInfo& recipe = *buildingType->factoryConfig;
    for (const auto& card : factoryCards) {
        if (FactoryProcessingCard* c = card.Get()) {
            c->object().SetActive(true);
            c->Initialize(*this, recipe.outputItem.value_or(""), *buildingType);
        }
    }
    // Shows no more slots than there are prefabs: with 3 prefabs, a total of 2 shows slots 1 and
    // 2, and a total of 5 shows 3. A negative total is raised to 0 before the cast, since as a
    // size_t it would turn into a huge number and show them all.
    const std::size_t shown =
        std::min(factorySlotsPrefabs.size(), static_cast<std::size_t>(std::max(0, recipe.totalSlots)));
    for (std::size_t k = 0; k < shown; ++k) {
        if (FactorySlotPrefab* slot = factorySlotsPrefabs[k].Get()) {
            slot->object().SetActive(true);
            slot->Initialize(*this, static_cast<std::int32_t>(k + 1), buildingData, buildingsConfig);
        }
    }
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(recipe.outputItem.value_or("")));
    if (engine::Label* title = factoryName.Get()) title->SetText(chain && chain->familyName ? *chain->familyName : "");

    engine::Tweens tweens(*this);
    // A second opening may come while the first is still sliding; the old sequence would pull the
    // same transforms.
    openSeq_.Kill();
    openSeq_ = tweens.MakeSequence();
    if (engine::Transform* column = slide.Get())
        openSeq_.Insert(0.0f, tweens.MoveAnchoredX(*column, kShownX, kSlideSeconds).SetEase(engine::Ease::OutBack));
    if (TaskDrawerButton* button = taskDrawerButton.Get()) {
        engine::Transform& t = button->transform();
        // The drawer counts as open once its button is past half of its open x. For an open x of
        // 400 the limit is 200, and the button is then sent to 400 - 40 = 360.
        wasTaskDrawerOpen = t.AnchoredPosition().x > button->openPos.x / 2.0f;
        spdlog::info("wasTaskDrawerOpen: {}", wasTaskDrawerOpen ? "True" : "False");
        const float to = button->openPos.x - kButtonGap;
        openSeq_.Insert(0.0f, tweens.MoveAnchoredX(t, to, kSlideSeconds).SetEase(engine::Ease::OutBack));
        // The meter's place is worked out from where the column and the button will stop, not from
        // where they are now, because they move at the same time.
        if (engine::Transform* meter = xpHudRect.Get())
            openSeq_.Insert(0.0f,
                            tweens.MoveAnchored(*meter, button->meterAside.Beside(kShownX, to), kMeterSlideSeconds)
                                .SetEase(engine::Ease::OutBack));
        if (engine::Transform* bar = button->PopulationHolder())
            openSeq_.Insert(0.0f,
                            tweens.MoveAnchored(*bar, button->meterAside.PopulationBeside(kShownX), kMeterSlideSeconds)
                                .SetEase(engine::Ease::OutBack));
    }
    // Runs after the slots are initialized, since it looks for a make button that is showing.
    OpeningTutorialCheck();
    EventMonitor::Instance()->TriggerEvent(events::CloseInfoBar);
    ToggleWhiteTiles(true);
}

void FactoryModal::Show() {
    object().SetActive(true);
    // A closing sequence still under way would end in HideDone on a modal that has just been
    // opened again.
    closeSeq_.Kill();
    engine::Tweens tweens(*this);
    if (engine::Graphic* dim = darkBackground.Get()) {
        // The fade starts from the dimmer's current alpha, so it is set to 0 first; a reopening
        // during a close then starts clear as well.
        glm::vec4 c = dim->Color();
        c.a = 0.0f;
        dim->SetColor(c);
        tweens.Fade(*dim, kDimAlpha, kDimInSeconds);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 1.0f;
        group->interactable = true;
    }
    backKey_ = EventMonitor::Instance()->Listen(events::BackBtnPressed, [this] { OnBackBtn(nullptr); });
}

void FactoryModal::Hide() {
    // Takes input away at once, so that nothing in the modal can be pressed while it slides out.
    // Show gives it back.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    engine::Tweens tweens(*this);
    openSeq_.Kill();
    closeSeq_ = tweens.MakeSequence();
    if (engine::Graphic* dim = darkBackground.Get()) closeSeq_.Append(tweens.Fade(*dim, 0.0f, kDimOutSeconds));
    // The slide waits for the dimmer to fade out. Without a dimmer there is nothing to wait for
    // and it starts at 0.
    const float slideAt = darkBackground ? kDimOutSeconds : 0.0f;
    if (engine::Transform* column = slide.Get())
        closeSeq_.Insert(slideAt, tweens.MoveAnchoredX(*column, 0.0f, kSlideSeconds).SetEase(engine::Ease::InBack));
    if (TaskDrawerButton* button = taskDrawerButton.Get()) {
        const float to = button->closePos.x;
        closeSeq_.Insert(slideAt,
                         tweens.MoveAnchoredX(button->transform(), to, kSlideSeconds).SetEase(engine::Ease::InBack));
        if (engine::Transform* meter = xpHudRect.Get())
            closeSeq_.Insert(slideAt, tweens.MoveAnchored(*meter, button->meterAside.Home(to), kMeterSlideSeconds)
                                          .SetEase(engine::Ease::InBack));
        if (engine::Transform* bar = button->PopulationHolder())
            closeSeq_.Insert(slideAt, tweens.MoveAnchored(*bar, button->meterAside.PopulationHome(), kMeterSlideSeconds)
                                          .SetEase(engine::Ease::InBack));
    }
    // Appended last, so it runs when the longest slide is over: the meter and the population bar
    // take 0.35 seconds, the column only 0.25.
    closeSeq_.AppendCallback([this] { HideDone(); });
    // Sends the camera back to the state handed to Initialize, and only when this tutorial step
    // holds; otherwise the camera stays where it is.
    if (TutorialState::Get().Step(TutorialID::cowShedInstall))
        EventMonitor::Instance()->TriggerEvent(events::MoveCam, initialCamState);
    backKey_.Disconnect();
    ToggleWhiteTiles(false);
}

void FactoryModal::OnClickClose() {
    // TakeStep guards the event, so the UI pointer is switched off only when this close is the one
    // the tutorial was waiting for.
    if (TutorialState::Get().TakeStep(TutorialID::closeCowShed)) {
        EventDataDisablePointer e;
        e.isUI = true;
        EventMonitor::Instance()->TriggerEvent(events::DisablePointer, e);
    }
    CloseModal(true);
}

void FactoryModal::OnBackGroundClick() {
    EventDataInt e;
    e.value = 0;
    EventMonitor::Instance()->TriggerEvent(events::RecipeClick, e);
}

// Puts the dropped card's recipe into the first free slot, in slot order. A drop that is not a
// recipe card ends in the same message as one that finds no free slot.
void FactoryModal::OnDrop(engine::PointerEventData& e) {
    if (!isDropActive) return;
    engine::Object* dragged = e.pointerDrag.Get();
    const FactoryProcessingCard* card = dragged ? dragged->Get<FactoryProcessingCard>() : nullptr;
    if (card && buildingData && buildingData->factoryData) {
        const auto& slots = buildingData->factoryData->processingItems;
        for (const auto& handle : factorySlotsPrefabs) {
            FactorySlotPrefab* slot = handle.Get();
            if (!slot || !slot->object().ActiveSelf()) continue;
            // A key with an empty record is a free slot. A slot without a key is not free and is
            // passed over, as is one whose record is filled.
            const auto found = slots.find(slot->slotIndex);
            if (found != slots.end() && !found->second) {
                slot->MakeRecipe(card->outputID);
                return;
            }
        }
    }
    if (auto* modals = ModalMonitor::Instance()) modals->OpenFloatMessage(kNoSlotFree, ModalMonitor::kToastSeconds);
}

// Tests only that a record is present, not its end time, so a finished item still waiting to be
// collected counts too. Slots past the prefabs or past the factory's total are not looked at.
bool FactoryModal::IsProcessing() const {
    if (!buildingData || !buildingData->factoryData || !buildingType) return false;
    const auto& slots = buildingData->factoryData->processingItems;
    const std::int32_t last =
        std::min(static_cast<std::int32_t>(factorySlotsPrefabs.size()), buildingType->factoryConfig->totalSlots);
    for (std::int32_t k = 1; k <= last; ++k) {
        const auto found = slots.find(k);
        if (found != slots.end() && found->second) return true;
    }
    return false;
}

// Initialize calls this first and then switches on what the new factory needs, so nothing of the
// last one stays visible. Clearing isDragging keeps a drag that was cut off from blocking later
// taps.
void FactoryModal::DisableAll() {
    for (const auto& card : factoryCards)
        if (FactoryProcessingCard* c = card.Get()) c->object().SetActive(false);
    for (const auto& slot : factorySlotsPrefabs)
        if (FactorySlotPrefab* s = slot.Get()) s->object().SetActive(false);
    isDragging = false;
}

// Moves the card to the end of its siblings, although the event that calls it speaks of the first
// child. A card sends that event when its recipe info opens.
void FactoryModal::ChangeChildOrder(const EventDataStr& data) {
    for (const auto& card : factoryCards) {
        if (FactoryProcessingCard* c = card.Get(); c && c->outputID == data.value) {
            c->object().SetAsLastSibling();
            return;
        }
    }
}

void FactoryModal::OpeningTutorialCheck() {
    TutorialState& tutorial = TutorialState::Get();
    if (!tutorial.Step(TutorialID::cowShedUse) || buildingData->sectionID != kCowShedSection ||
        buildingData->buildingID != kCowShedBuilding)
        return;
    // Gives the player zoom and pan back and removes the world pointer, even when the finger is
    // not placed below.
    TouchMonitor::State().forceZoomLock = false;
    TouchMonitor::State().forcePanLock = false;
    EventDataDisablePointer off;
    off.isUI = false;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, off);
    const FactoryData& data = *buildingData->factoryData;
    const DateTime now = ZRTime::GetServerTime();
    // A product that is already finished ends the search for a make button. An end time equal to
    // the server's time counts as finished.
    for (std::int32_t k = 1; k <= data.slotsUnlocked; ++k) {
        const auto found = data.processingItems.find(k);
        if (found != data.processingItems.end() && found->second && found->second->processEndTime <= now) return;
    }
    // The finger goes to the first make button that shows: a busy or unbought slot hides its own, and a finger on
    // a hidden button would point at nothing the player can tap.
    for (const auto& handle : factorySlotsPrefabs) {
        const FactorySlotPrefab* slot = handle.Get();
        engine::Object* make = slot ? slot->makeButton.Get() : nullptr;
        // ActiveSelf is an object's own flag, so a button can read as active inside a slot that
        // DisableAll has hidden. The slot's flag is therefore tested as well.
        if (!make || !make->ActiveSelf() || !slot->object().ActiveSelf()) continue;
        EventDataTapPointer tap;
        tap.tapPosition = make->transform();
        tap.isUI = true;
        EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
        return;
    }
}

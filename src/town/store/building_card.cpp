/*
 * Fills one card of the building store and handles the tap that builds its kind. Initialize
 * fetches the configs and the player, then Refresh redraws the card from the present population,
 * unlocks and building counts and ends with the tutorial check. OnClickConstruct tests coins and
 * population afresh but relies on the maxAvailable and constructed that the last Refresh stored,
 * so the card must be refreshed when buildings or levels change. A tap that passes every check
 * closes the store, creates the building on the next fixed cell and starts its editing.
 */
#include "town/store/building_card.h"

#include <string>

#include "board/building_state.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/sound/audio_manager.h"
#include "core/tutorial/tutorial_state.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "town/population_info.h"

namespace {

constexpr float kTapVolume = 0.27f;

void Show(const engine::Handle<engine::Object>& o, bool show) {
    if (engine::Object* obj = o.Get()) obj->SetActive(show);
}
// Switches the whole object that carries the component, not the component alone. An empty handle
// is skipped, so a card may lack the part.
template <class C>
void ShowOwner(const engine::Handle<C>& part, bool show) {
    if (C* c = part.Get()) c->object().SetActive(show);
}
void SetAlpha(engine::Graphic* g, float alpha) {
    if (!g) return;
    glm::vec4 c = g->Color();
    c.a = alpha;
    g->SetColor(c);
}

// The kinds of the tutorial's install steps, in the order they are checked.
struct TutorialCard {
    std::int32_t section, building;
    const char* step;
};
constexpr TutorialCard kTutorialCards[] = {
    {3, 2, TutorialID::cornFieldInstall}, {4, 1, TutorialID::bakeryInstall}, {4, 5, TutorialID::mechFactoryInstall},
    {4, 10, TutorialID::cowShedInstall},  {1, 1, TutorialID::houseInstall},  {2, 1, TutorialID::schoolInstall},
};

// Section ids as the config uses them. They choose the rules below: houses are limited by
// population room, factories and animals by a minimum population, and farming starts with crop
// data.
constexpr std::int32_t kHouses = 1, kCommunities = 2, kFarming = 3, kFactories = 4, kAnimals = 5;

}  // namespace

// Pending population already takes up room: with a cap of 100, 80 people and 15 pending, 5 are
// left.
std::int32_t BuildingCard::FreePopulationRoom() {
    const PopulationInfo::Counters& c = PopulationInfo::State();
    return c.populationCap - c.population - c.pendingPopulation;
}

void BuildingCard::Initialize(std::int32_t section, std::int32_t building) {
    sectionID = section;
    buildingID = building;
    ConfigMonitor& configs = *ConfigMonitor::Instance();
    buildingsConfig = configs.GetBuildingsConfig();
    // Points into the config instead of copying from it, so the config has to outlive the card. An
    // id that the config doesn't hold throws at one of the two at() calls.
    buildingType = &buildingsConfig->sections.at(section).buildingTypes.at(building);
    configs.GetXpLevelConfig();
    unlockInfo = configs.GetBuildingsUnlockStatus();
    user = UserMonitor::Instance()->userData.get();
    fpConfig = configs.GetFixedPositionsConfig();
    Refresh();
}

void BuildingCard::Refresh() {
    // Before Initialize there is no kind to show, so an early call changes nothing.
    if (!buildingType) return;
    const BuildingType& type = *buildingType;
    const PopulationInfo::Counters& people = PopulationInfo::State();
    if (engine::Label* name = buildingName.Get()) name->SetText(type.buildingName.value_or(""));
    if (engine::UiImage* icon = buildingIcon.Get())
        if (const auto path = TileMonitor::Instance()->GetBuildingSprites(sectionID, buildingID, 0))
            icon->sprite = Paths::Resources::AtlasSprite(*path);
    if (engine::Label* cost = constructionCost.Get()) cost->SetText(std::to_string(type.buildCost));
    Show(infoButton, type.info.has_value() && !type.info->empty());

    // What the kind does for the population.
    engine::Label* text = popText.Get();
    engine::Label* count = popCount.Get();
    const auto barWidth = [this](float width) {
        if (engine::Object* bar = popBar.Get()) bar->transform().SetSizeDelta({width, bar->transform().SizeDelta().y});
    };
    // Every part is put back to a known state first, because the same card is refreshed repeatedly
    // and the branches below change only what differs.
    ShowOwner(popText, true);
    Show(popBar, true);
    Show(popCapBar, false);
    Show(upArrow, false);
    if (count) count->object().SetActive(true);
    // The first non-zero value decides what is shown: added capacity, then added population, then
    // required population. A kind with more than one of them shows only the first.
    if (type.populationCapacityIncrease != 0) {
        barWidth(kCapacityBarWidth);
        Show(popCapBar, true);
        ShowOwner(popText, false);
        if (count) count->SetText("+" + std::to_string(type.populationCapacityIncrease));
    } else if (type.populationIncrease != 0) {
        barWidth(kPopulationBarWidth);
        if (text) text->SetText("Population");
        if (count) count->SetText(std::to_string(type.populationIncrease));
        Show(upArrow, true);
    } else if (type.minPopulationRequired != 0) {
        barWidth(kRequiredBarWidth);
        if (text) text->SetText("Required");
        // With 50 required and 35 present the card says "15 more"; from 50 people on it says
        // "Ready To Build" and the bar goes.
        const std::int32_t more = type.minPopulationRequired - people.population;
        if (more <= 0) {
            if (text) text->SetText("Ready To Build");
            Show(popBar, false);
        } else if (count) {
            count->SetText(std::to_string(more) + " more");
        }
    } else {
        Show(popBar, false);
        if (text) text->SetText("Ready To Build");
    }
    // A count with nothing to count says nothing.
    if (count && type.populationCapacityIncrease == 0 && type.populationIncrease == 0 &&
        (type.minPopulationRequired == 0 || type.minPopulationRequired <= people.population))
        count->object().SetActive(false);

    ItemManager* found = ItemManager::Instance();
    // Without the item registry the card keeps its new texts, but its lock state, badge and
    // tutorial stay as they were.
    if (!found) return;
    ItemManager& registry = *found;
    maxAvailable = unlockInfo ? registry.GetBuildingCapacity(sectionID, buildingID, *user, *unlockInfo) : 0;

    // The first level in the map that lists this kind is taken. If none does, the level stays 0,
    // and the locked message would show that number.
    std::int32_t unlockLevel = 0;
    if (unlockInfo)
        for (const auto& [level, sections] : *unlockInfo) {
            const auto s = sections.find(sectionID);
            if (s != sections.end() && s->second.contains(buildingID)) {
                unlockLevel = level;
                break;
            }
        }
    ShowOwner(ownedMsg, false);
    if (engine::Label* locked = lockedMsg.Get()) locked->SetText("Unlocks at Level " + std::to_string(unlockLevel));

    constructed = registry.GetBuildingCount(sectionID, buildingID);

    // The bar's parent is switched as well, so a locked card hides the whole population area
    // whatever the branches above chose.
    engine::Object* popArea = popBar && popBar->Parent() ? popBar->Parent() : nullptr;
    // One standing building is enough to keep the card open, even when the present level allows
    // none.
    if (maxAvailable != 0 || constructed != 0) {
        ShowOwner(bgEnabled, true);
        ShowOwner(bgDisabled, false);
        if (popArea) popArea->SetActive(true);
        Show(constructButton, true);
        // Lack of room only greys the button and the coin. The button stays in place, so that a
        // tap can still explain the reason. With 80 people, 15 pending and a cap of 100, a house
        // for 10 makes 105 and is greyed.
        const bool noRoom =
            type.populationIncrease != 0 &&
            people.pendingPopulation + type.populationIncrease + people.population > people.populationCap;
        if (engine::UiImage* b = buttonImage.Get()) b->grey = noRoom;
        if (engine::UiImage* c = coinImage.Get()) c->grey = noRoom;
        ShowOwner(lockedMsg, false);
        SetAlpha(buildingName.Get(), 1.0f);
        if (engine::UiImage* icon = buildingIcon.Get()) {
            icon->transform().SetAnchoredPosition({icon->transform().AnchoredPosition().x, iconPosYMax});
            SetAlpha(icon, 1.0f);
        }
    } else {
        ShowOwner(bgEnabled, false);
        ShowOwner(bgDisabled, true);
        Show(constructButton, false);
        ShowOwner(lockedMsg, true);
        if (popArea) popArea->SetActive(false);
        SetAlpha(buildingName.Get(), disabledAlpha);
        if (engine::UiImage* icon = buildingIcon.Get()) {
            SetAlpha(icon, disabledAlpha);
            icon->transform().SetAnchoredPosition({icon->transform().AnchoredPosition().x, iconPosYMin});
        }
    }

    // The number still allowed: 3 available and 1 built give a badge of 2. Open house kinds have
    // no such count, so theirs is 1 when one more house fits the population cap and 0 when it
    // doesn't.
    notifCount = maxAvailable - constructed;
    if (sectionID == kHouses && maxAvailable != 0) notifCount = FreePopulationRoom() >= type.populationIncrease ? 1 : 0;

    bool owned = false;
    if (NotifAnim* badge = notifAnim.Get()) {
        if (notifCount > 0) {
            if (badge->taskCount) badge->taskCount->SetText(std::to_string(notifCount));
            badge->Activate();
        } else {
            badge->Deactivate();
        }
    }
    // A kind counts as owned when its allowance is used up: 2 of 2 gives 0 and is owned, while 0
    // of 0 also gives 0 but is merely locked. Houses are never marked as owned, since room for
    // them can return when the cap grows.
    if (notifCount < 0) owned = sectionID != kHouses;
    if (notifCount == 0) owned = maxAvailable != 0 && sectionID != kHouses;
    // Has to follow the open and locked branches, because it hides the button and the population
    // text that they or the reset may have shown.
    if (owned) {
        ShowOwner(ownedMsg, true);
        ShowOwner(popText, false);
        Show(constructButton, false);
    }
    CheckForTutorial();
}

// Acts only while a store section is selected for the tutorial. A row is passed over once its
// building exists, and otherwise has to match both the active step and this card. The rows name
// different kinds, so at most one can fire for a card.
void BuildingCard::CheckForTutorial() {
    TutorialState& tutorial = TutorialState::Get();
    if (tutorial.selectedSection == 0) return;
    ItemManager* found = ItemManager::Instance();
    if (!found) return;
    ItemManager& registry = *found;
    for (const TutorialCard& c : kTutorialCards) {
        if (registry.GetBuildingCount(c.section, c.building) != 0) continue;
        if (!tutorial.Step(c.step) || c.section != sectionID || c.building != buildingID) continue;
        ShowOwner(touchBlocker, true);
        TriggerTapOnConstructionButton();
    }
}

void BuildingCard::TriggerTapOnConstructionButton() {
    EventDataTapPointer tap;
    // The pointer gets the button's own transform instead of a fixed point. Without a button the
    // event still goes out, with no position filled in.
    if (engine::Object* button = constructButton.Get()) tap.tapPosition = &button->transform();
    tap.isUI = true;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
}

void BuildingCard::DisableActivatedTutorials() {
    engine::UiImage* blocker = touchBlocker.Get();
    // An active blocker is the sign that this card started the tutorial pointer; cards without one
    // leave the pointer and the shared state alone.
    if (!blocker || !blocker->object().ActiveSelf()) return;
    EventDataDisablePointer hide;
    hide.isUI = true;
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, hide);
    // With the section back at 0, the next Refresh doesn't bring the pointer up again.
    TutorialState::Get().selectedSection = 0;
    blocker->object().SetActive(false);
}

void BuildingCard::Toast(const std::string& text) {
    ModalMonitor::Instance()->OpenFloatMessage(text, kToastSeconds);
}

// Also closes the store, so that the building it flies to can be seen.
void BuildingCard::MoveCameraTo(const BuildingItem& building) {
    EventDataMoveCam move;
    move.to = building.transform().Position();
    move.time = kCameraSeconds;
    move.zoom = kCameraZoom;
    move.ease = engine::Ease::InOutQuad;
    EventMonitor& bus = *EventMonitor::Instance();
    bus.TriggerEvent(events::MoveCam, move);
    bus.TriggerEvent(events::CloseBuildingStore);
}

// Finds the first unfinished building of a section, across all its kinds. With none it answers
// null, and the callers then show their message without moving the camera.
BuildingItem* BuildingCard::GetBuidingInConstruction(std::int32_t section) {
    ItemManager::BuildingIndex& index = ItemManager::Instance()->GetBuildingsList();
    const auto found = index.find(section);
    if (found == index.end()) return nullptr;
    for (const auto& [id, list] : found->second)
        for (const auto& record : list)
            if (record && record->buildInProgress) return record->buildingItem.Get();
    return nullptr;
}

// The number of buildings standing is the index of the next cell: with 5 cells and 2 built, index
// 2 is used, the third cell. This works only while cells are filled in list order. Nothing is
// returned when the list is missing or used up.
std::optional<Cell> BuildingCard::NextPosition() const {
    if (!fpConfig) return std::nullopt;
    const auto section = fpConfig->posByTypeBySec.find(sectionID);
    if (section == fpConfig->posByTypeBySec.end()) return std::nullopt;
    if (sectionID == kHouses) {
        // Every house kind draws from one run of cells: the kinds' lists end to end, in the buildings' order.
        ItemManager* found = ItemManager::Instance();
        if (!found) return {};
        ItemManager& registry = *found;
        std::int32_t placed = 0;
        std::vector<glm::ivec3> pool;
        for (const auto& [id, kind] : buildingsConfig->sections.at(kHouses).buildingTypes) {
            // All house kinds are counted before one is placed. With lists of 4 and 6 cells and 2
            // + 1 houses built, the next house of either kind gets pool[3], the last cell of the
            // first list. Changing the order of the kinds or the list lengths would shift the
            // cells still to be given out.
            placed += registry.GetBuildingCount(kHouses, id);
            const auto cells = section->second.find(id);
            if (cells != section->second.end()) pool.insert(pool.end(), cells->second.begin(), cells->second.end());
        }
        if (placed < 0 || static_cast<std::size_t>(placed) >= pool.size()) return std::nullopt;
        return pool[static_cast<std::size_t>(placed)];
    }
    const auto cells = section->second.find(buildingID);
    if (cells == section->second.end()) return std::nullopt;
    const std::int32_t n = ItemManager::Instance()->GetBuildingCount(sectionID, buildingID);
    if (n < 0 || static_cast<std::size_t>(n) >= cells->second.size()) return std::nullopt;
    return cells->second[static_cast<std::size_t>(n)];
}

void BuildingCard::OnClickConstruct() {
    // Comes before the checks, so even a refused tap removes the tutorial pointer and its blocker.
    DisableActivatedTutorials();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    const BuildingType& type = *buildingType;
    const PopulationInfo::Counters& people = PopulationInfo::State();

    // The checks run from coins to population to count, and the first that fails gives the only
    // message. None of them has changed the board by then.
    if (user->coins < type.buildCost) return Toast("Not Enough Coins, Purchase in Shop");
    // When a house is already being built, the camera goes to it, since finishing it is what
    // raises the population; the message appears either way.
    if ((sectionID == kFactories || sectionID == kAnimals) && people.population < type.minPopulationRequired) {
        if (BuildingItem* house = GetBuidingInConstruction(kHouses)) MoveCameraTo(*house);
        return Toast("Population Low. Increase By Building Houses");
    }
    // The same sum that greys the button in Refresh, taken again because the population may have
    // changed since. The two must stay alike, or a normal-looking button would refuse.
    if (sectionID == kHouses && type.populationIncrease != 0 &&
        people.population + people.pendingPopulation + type.populationIncrease > people.populationCap) {
        if (BuildingItem* community = GetBuidingInConstruction(kCommunities)) MoveCameraTo(*community);
        return Toast("Population Capacity Low. Increase By Building Communities");
    }
    // Houses skip this check: what limits them is the population cap above and the shared run of
    // cells below.
    if (sectionID != kHouses && constructed >= maxAvailable) return Toast("Maximum Capacity Reached");
    // During the school step, with no school standing yet, a tap on any other card ends here
    // without a message.
    if (TutorialState::Get().Step(TutorialID::schoolInstall) &&
        ItemManager::Instance()->GetBuildingCount(kCommunities, 1) == 0 &&
        !(sectionID == kCommunities && buildingID == 1))
        return;
    // A kind whose fixed cells are all taken has nowhere to go, whatever the levels allow.
    const std::optional<Cell> position = NextPosition();
    if (!position) return Toast("Maximum Capacity Reached");

    EventMonitor& bus = *EventMonitor::Instance();
    // The store closes only now, after the last refusal, so that a player who was refused can go
    // on choosing.
    bus.TriggerEvent(events::CloseBuildingStore);

    BuildingState state;
    if (sectionID == kFarming) state.cropData = CropData{};                                   // never harvested
    if (sectionID == kFactories || sectionID == kAnimals) state.factoryData = FactoryData{};  // one idle slot
    const auto record =
        TileMonitor::Instance()->GetBuildingDataAndObject(false, *position, sectionID, buildingID, std::move(state));
    BuildingItem* building = record ? record->buildingItem.Get() : nullptr;
    if (!building) return Toast("Error Occured");

    EventDataMoveCam move;
    // Aims two cells further along both axes than the building's own cell, so {10, 4, 0} looks at
    // {12, 6, 0}. The height is then set to 0 for the camera's target.
    move.to = TileMonitor::Instance()->CellToWorld(*position + Cell{2, 2, 0});
    move.to.z = 0.0f;
    move.time = kCameraSeconds;
    move.zoom = kCameraZoom;
    move.ease = engine::Ease::InOutQuad;
    bus.TriggerEvent(events::MoveCam, move);
    building->StartEdit();
}

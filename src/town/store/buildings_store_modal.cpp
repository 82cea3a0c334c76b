/*
 * Builds the store's tabs, pages and cards once, then shows one section at a time and slides the
 * sheet in and out. Initialize settles the section, makes the parts on its first call and ends in
 * RefreshCards, which a tab's click event also reaches through OnTabChange. The maps keyed by
 * section tie a tab, its page and its cards together. Show and Hide share one slide sequence and
 * one back key connection, so each stops the slide the other may have left running.
 */
#include "town/store/buildings_store_modal.h"

#include <algorithm>

#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tweens.h"
#include "town/store/building_card.h"
#include "town/store/building_store_tab.h"

namespace {

constexpr std::int32_t kFarming = 3, kFactories = 4, kAnimals = 5;
// The factories in the order the store offers them, cheapest trade first.
constexpr std::int32_t kFactoryOrder[] = {5, 10, 6, 3, 7, 8, 2};

void ShowObject(const engine::Handle<engine::Object>& o, bool show) {
    if (engine::Object* obj = o.Get()) obj->SetActive(show);
}

}  // namespace

void BuildingsStoreModal::Awake() {
    BaseModal::Awake();
    buildingsConfig = ConfigMonitor::Instance()->GetBuildingsConfig();
    orderOfTabs = {4, 1, 2};
}

void BuildingsStoreModal::OnEnable() {
    Listen(events::BuildingTabClick, &BuildingsStoreModal::OnTabChange);
    Listen(events::CloseBuildingStore, &BuildingsStoreModal::OnCloseStore);
}

void BuildingsStoreModal::Initialize(std::int32_t section) {
    if (section != 0) selectedSection = section;
    if (!initialized) {
        initialized = true;
        CreateCards();
        // Done after CreateCards, so that the tabs are already in the row and the button comes
        // after them.
        if (engine::Object* close = closeButton.Get())
            if (engine::Object* tabs = tabsParent.Get()) close->SetParent(tabs, false);
    }
    // A section the store has no page for (the fields, the animals) opens its last page.
    if (!scrollsBySectionID.contains(selectedSection) && !orderOfTabs.empty()) selectedSection = orderOfTabs.back();
    RefreshCards();
}

void BuildingsStoreModal::CreateCards() {
    engine::World& w = world();
    for (const std::int32_t section : orderOfTabs) {
        if (tabTemplate && tabsParent) {
            engine::Object& tab = tabTemplate(w, *tabsParent);
            if (BuildingStoreTab* t = tab.GetInChildren<BuildingStoreTab>(true)) {
                t->Initialize(section);
                tabsBySectionID[section] = t;
            }
        }
        if (tabPageTemplate && tabPagesParent) scrollsBySectionID[section] = &tabPageTemplate(w, *tabPagesParent);
    }
    for (const auto& [section, config] : buildingsConfig->sections) {
        if (section == kFarming || section == kAnimals) continue;
        const auto page = scrollsBySectionID.find(section);
        if (page == scrollsBySectionID.end() || !page->second) continue;
        engine::Object* content = page->second.Get();
        // Steps from the page down to the object that holds the cards, following first children:
        // scroll, viewport, content. A template with fewer levels ends the walk early, and the
        // cards go into the deepest object reached.
        for (int depth = 0; depth < 3 && content && content->ChildCount() > 0; ++depth) content = &content->Child(0);
        auto& cards = cardByBuildingIDBySectionID[section];
        std::vector<std::int32_t> ids;
        if (section == kFactories) {
            // The cards are made in this order, which the map below does not keep, as it sorts by
            // id. A factory kind missing from the list gets no card.
            ids.assign(std::begin(kFactoryOrder), std::end(kFactoryOrder));
        } else {
            // Counts on the section's ids running from 1 without gaps: four kinds give the ids 1
            // to 4.
            for (std::int32_t id = 1; id <= static_cast<std::int32_t>(config.buildingTypes.size()); ++id)
                ids.push_back(id);
        }
        for (const std::int32_t id : ids) {
            if (!config.buildingTypes.contains(id) || !buildingCardTemplate) continue;
            engine::Object& made = buildingCardTemplate(w, *content);
            if (BuildingCard* card = made.GetInChildren<BuildingCard>(true)) {
                card->Initialize(section, id);
                cards[id] = card;
            }
        }
    }
    RefreshCards();
}

void BuildingsStoreModal::RefreshCards() {
    for (auto& [section, tab] : tabsBySectionID)
        if (BuildingStoreTab* t = tab.Get()) t->Refresh(selectedSection);
    for (auto& [section, page] : scrollsBySectionID) ShowObject(page, section == selectedSection);
    const auto cards = cardByBuildingIDBySectionID.find(selectedSection);
    if (cards == cardByBuildingIDBySectionID.end()) return;
    // Only the shown section's cards are brought up to date. The others wait until their own tab
    // is chosen, which leads back here.
    for (auto& [id, card] : cards->second)
        if (BuildingCard* c = card.Get()) c->Refresh();
}

void BuildingsStoreModal::OnTabChange(const EventDataInt& data) {
    selectedSection = data.value;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    RefreshCards();
}

void BuildingsStoreModal::OnCloseStore() {
    CloseModal(false);
}

void BuildingsStoreModal::Show() {
    object().SetActive(true);
    // A Hide still under way has to stop here, since its last step would call HideDone on a store
    // that is open again.
    slide_.Kill();
    if (engine::Graphic* dim = darkBackground.Get()) {
        glm::vec4 c = dim->Color();
        c.a = 0.0f;
        dim->SetColor(c);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Hide switches the group's input off, so it has to be switched on again at each showing.
        group->alpha = 1.0f;
        group->interactable = true;
    }
    engine::Tweens tweens(*this);
    engine::Sequence slide = tweens.MakeSequence();
    if (engine::Transform* sheet = container.Get()) {
        // Starts the sheet its own height below its resting place at 0. With the template's 440
        // plus 16 it starts at -456, just out of sight, as its pivot is on its bottom edge.
        sheet->SetAnchoredPosition({sheet->AnchoredPosition().x, -sheet->SizeDelta().y});
        slide.Append(tweens.MoveAnchoredY(*sheet, 0.0f, kSlideSeconds).SetEase(engine::Ease::InOutQuad));
    }
    if (engine::Graphic* dim = darkBackground.Get()) slide.Join(tweens.Fade(*dim, kDimAlpha, kDimSeconds));
    slide_ = slide;
    // Listened to only while the store is up; Hide disconnects it.
    if (EventMonitor* bus = EventMonitor::Instance())
        backKey_ = bus->Listen(events::BackBtnPressed, [this] { OnBackBtn(nullptr); });
}

void BuildingsStoreModal::Hide() {
    // Input goes off before the slide starts, so a card can't be pressed on its way out.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    slide_.Kill();
    engine::Tweens tweens(*this);
    engine::Sequence slide = tweens.MakeSequence();
    // The fade and the slide start together, and HideDone waits for the longer one: the fade's 0.5
    // seconds, not the slide's 0.3.
    if (engine::Graphic* dim = darkBackground.Get()) slide.Append(tweens.Fade(*dim, 0.0f, kUndimSeconds));
    if (engine::Transform* sheet = container.Get())
        slide.Join(tweens.MoveAnchoredY(*sheet, -sheet->SizeDelta().y, kSlideSeconds).SetEase(engine::Ease::InOutQuad));
    slide.AppendCallback([this] { HideDone(); });
    slide_ = slide;
    backKey_.Disconnect();
}

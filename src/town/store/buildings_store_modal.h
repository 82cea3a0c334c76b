#pragma once
// The building store: a sheet that slides up from the bottom of the screen with a tab and a page of cards for
// each of the sections Factories, Houses and Communities. Its tabs, pages and cards are made at the first opening
// and refreshed at every later opening and tab change; the modal stack keeps the one instance.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/buildings_config.h"
#include "core/events/event_payloads.h"
#include "core/modals/base_modal.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/sequence.h"

class BuildingCard;
class BuildingStoreTab;

class BuildingsStoreModal : public BaseModal {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kDimSeconds = 0.2f;
    static constexpr float kUndimSeconds = 0.5f;
    static constexpr std::int32_t kFirstSection = 4;

    // Makes one tab, page or card under its parent.
    using PartTemplate = std::function<engine::Object&(engine::World&, engine::Object& parent)>;

    // Set by the template.
    engine::Handle<engine::Object> tabsParent;
    PartTemplate tabTemplate;
    PartTemplate buildingCardTemplate;
    PartTemplate tabPageTemplate;  // its content is the first child of the first child of its first child
    engine::Handle<engine::Object> tabPagesParent;
    engine::Handle<engine::Object> closeButton;  // moved under the tabs at the first opening

    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    std::map<std::int32_t, engine::Handle<engine::Object>> scrollsBySectionID;
    std::map<std::int32_t, std::map<std::int32_t, engine::Handle<BuildingCard>>> cardByBuildingIDBySectionID;
    std::map<std::int32_t, engine::Handle<BuildingStoreTab>> tabsBySectionID;
    bool initialized = false;
    std::int32_t selectedSection = kFirstSection;
    std::vector<std::int32_t> orderOfTabs{4, 1, 2};

    // Shows the store on a section; 0 keeps the one shown last. A section without a page opens the last page.
    void Initialize(std::int32_t section);
    void CreateCards();
    void RefreshCards();
    void OnTabChange(const EventDataInt& data);
    void OnCloseStore();

    // Slides the sheet up from below the screen, or down out of it.
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Sequence slide_;
    engine::Connection backKey_;
};

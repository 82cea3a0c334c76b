#pragma once
// The town's population bar on the HUD, and the one place that holds the population, the capacity and the
// population still being built. Houses raise the population once they are installed, communities the capacity;
// the building store reads the counters to refuse what would not fit. The counters are not saved: each start of
// the board scene rebuilds them from the placed buildings, and every "population-change" moves them after.
//
// The bar shows the population, the capacity once a community stands, and a fill for their ratio; it counts its
// numbers up after a change and lights up for the first house and the first two communities.
#include <cstdint>
#include <memory>

#include "config/buildings_config.h"
#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class BuildingItem;

class PopulationInfo : public GameComponent {
public:
    // Class-wide for the run, rebuilt at each start of the board scene.
    struct Counters {
        std::int32_t population = 0;
        std::int32_t populationCap = 0;
        std::int32_t pendingPopulation = 0;  // of the houses being built or waiting to be opened
    };
    static Counters& State();

    static constexpr float kFillSeconds = 0.6f;
    static constexpr float kGlowHeight = 50.0f;
    static constexpr float kGlowHoldSeconds = 1.0f;

    // Set by the template.
    engine::Handle<engine::Label> popinfo;     // the population
    engine::Handle<engine::Label> popCapInfo;  // "/" and the capacity
    engine::Handle<engine::UiImage> filler;
    engine::Handle<engine::Object> fillImageRect;  // slides with the fill
    engine::Handle<engine::Object> glowMaskRect;   // the highlight frame
    engine::Handle<engine::Object> popBarRect;     // the whole bar
    engine::Handle<engine::UiImage> tutorialMask;  // the dark backdrop behind the highlight
    float barFullWidth = 268.0f;
    std::int32_t defaultPopulation = 20;
    std::int32_t defaultPopulationCap = 30;

    void OnPopulationChange(const EventDataBuilding& e);
    // Moves the fill to the counters and counts the numbers up; lights the bar up for the first house or a
    // community's capacity step when `building` is given.
    void FillBar(const BuildingItem* building);
    void AnimatePopIncrement(std::int32_t newPop, std::int32_t newPopCap);
    void RefreshBar() { FillBar(nullptr); }

    // The layout for the counters: the bar's x, the highlight's width, whether the capacity shows.
    struct Layout {
        float barX = 0.0f;
        float glowWidth = 0.0f;
        bool showCap = true;
    };
    Layout LayoutFor(const Counters& c) const;
    float TargetFill(const Counters& c) const;
    bool Highlighted() const;

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr float kFirstHouseGlow = 90.0f;
    static constexpr float kOneStepGlow = 105.0f;
    static constexpr float kTwoStepsGlow = 125.0f;
    static constexpr float kNoCapBarX = -120.0f;
    static constexpr float kOneStepBarX = -60.0f;
    static constexpr float kFullBarX = 10.0f;
    static constexpr std::int32_t kCapStep = 10;
    static constexpr std::int32_t kGrownTown = 10;  // population above the default by more than this: full layout
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMaskSeconds = 0.5f;
    static constexpr float kFillY = 2.0f;
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchSeconds = 5.0f;
    static constexpr int kPunchVibrato = 3;
    static constexpr float kPunchElasticity = 0.05f;

    void ApplyLayout(const Layout& layout);
    void ShowHighlight(float width);
    engine::Routine CountUp(std::int32_t newPop, std::int32_t newPopCap);

    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    engine::Connection populationChange;  // kept for the bar's whole life, hidden or not
};

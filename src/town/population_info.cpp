/*
 * Keeps the town's population, its cap and the population still under construction, and shows the
 * first two in the bar. Start rebuilds the counters from the saved buildings; after that each
 * population event adjusts them, and a finished building sends the bar through FillBar. FillBar
 * slides the fill, may move the bar and raise a highlight, and starts the count-up of the numbers,
 * which also ends the highlight. The counters live in one static shared by the instances, so they
 * outlast a single bar.
 */
#include "town/population_info.h"

#include <string>

#include "board/building_item.h"
#include "board/item_manager.h"
#include "config/buildings_section_enum.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

// Reads back the number a label shows, after the given count of leading characters: "/25" with a
// skip of 1 gives 25. A missing label, a text too short or one that is no number counts as 0, so
// the count-up then starts from zero.
std::int32_t NumberIn(const engine::Label* label, std::size_t skip) {
    if (!label || label->text.size() <= skip) return 0;
    try {
        return std::stoi(label->text.substr(skip));
    } catch (...) {
        return 0;
    }
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

// Made on the first call and kept until the program ends, so it can be read without a bar at hand.
// Values from an earlier scene stay until Start overwrites them.
PopulationInfo::Counters& PopulationInfo::State() {
    static Counters counters;
    return counters;
}

void PopulationInfo::Awake() {
    // For the bar's whole life, also while the scene hides it at the first levels.
    populationChange = EventMonitor::Instance()->Listen(events::PopulationChange,
                                                        [this](const EventDataBuilding& e) { OnPopulationChange(e); });
}

void PopulationInfo::Start() {
    buildingsConfig = ConfigMonitor::Instance()->GetBuildingsConfig();
    Counters& c = State();
    // Must come before the loop, which adds to the counters; without the reset a second Start
    // would count the buildings twice.
    c = {defaultPopulation, defaultPopulationCap, 0};
    const DateTime now = ZRTime::GetServerTime();
    // A building counts as done when its end time has passed and its progress flag is cleared as
    // well. The time is read once, so the records are judged by the same moment.
    const auto done = [now](const BuildingData& b) { return b.buildEndTime < now && !b.buildInProgress; };
    for (const auto& [sectionID, byBuilding] : ItemManager::Instance()->GetBuildingsList()) {
        if (!buildingsConfig) break;
        const auto section = buildingsConfig->sections.find(sectionID);
        if (section == buildingsConfig->sections.end()) continue;
        for (const auto& [buildingID, records] : byBuilding) {
            const auto kind = section->second.buildingTypes.find(buildingID);
            if (kind == section->second.buildingTypes.end()) continue;
            for (const auto& record : records) {
                if (!record) continue;
                // An unfinished house goes to the pending count, while an unfinished community
                // building adds nothing until it is done.
                if (sectionID == static_cast<std::int32_t>(BuildingsSectionEnum::Houses)) {
                    (done(*record) ? c.population : c.pendingPopulation) += kind->second.populationIncrease;
                } else if (sectionID == static_cast<std::int32_t>(BuildingsSectionEnum::Communities) && done(*record)) {
                    c.populationCap += kind->second.populationCapacityIncrease;
                }
            }
        }
    }
    SetText(popinfo, std::to_string(c.population));
    SetText(popCapInfo, "/" + std::to_string(c.populationCap));
    if (engine::Object* glow = glowMaskRect.Get()) glow->SetActive(false);
    ApplyLayout(LayoutFor(c));
    // Without a building there is no highlight. The labels already hold the final numbers, so the
    // count-up stops at its first check and just the fill moves.
    FillBar(nullptr);
    EventMonitor::Instance()->TriggerEvent(events::NewBuilding);
}

PopulationInfo::Layout PopulationInfo::LayoutFor(const Counters& c) const {
    // Tested first, so a town that has grown enough gets the full bar even when its cap is still
    // the default. Otherwise the cap decides, and its label stays hidden until the cap has left
    // the default.
    if (c.population > defaultPopulation + kGrownTown) return {kFullBarX, kTwoStepsGlow, true};
    if (c.populationCap == defaultPopulationCap) return {kNoCapBarX, kFirstHouseGlow, false};
    if (c.populationCap == defaultPopulationCap + kCapStep) return {kOneStepBarX, kOneStepGlow, true};
    return {kFullBarX, kTwoStepsGlow, true};
}

void PopulationInfo::ApplyLayout(const Layout& layout) {
    if (engine::Object* bar = popBarRect.Get()) bar->transform().SetLocalPosition({layout.barX, 0.0f, 0.0f});
    if (engine::Object* glow = glowMaskRect.Get()) glow->transform().SetSizeDelta({layout.glowWidth, kGlowHeight});
    if (engine::Label* cap = popCapInfo.Get()) cap->object().SetActive(layout.showCap);
}

float PopulationInfo::TargetFill(const Counters& c) const {
    // A cap of zero would divide by zero and counts as full. With a cap above the default, 15 of
    // 20 gives 0.75 and 25 of 20 is held at 1; at the default cap the bar is full whatever the
    // population.
    const float ratio =
        c.populationCap == 0 ? 1.0f : static_cast<float>(c.population) / static_cast<float>(c.populationCap);
    return ratio > 1.0f || c.populationCap == defaultPopulationCap ? 1.0f : ratio;
}

bool PopulationInfo::Highlighted() const {
    const engine::Object* glow = glowMaskRect.Get();
    return glow && glow->ActiveSelf();
}

// Expects one event when a building with build time is placed and one when it is done. A house
// worth 5 first adds 5 to the pending count; the second event takes them off there and adds them
// to the population. Events without a building, a record or a config entry are dropped.
void PopulationInfo::OnPopulationChange(const EventDataBuilding& e) {
    const BuildingItem* building = e.building.Get();
    if (!building || !building->buildingData) return;
    if (!buildingsConfig) buildingsConfig = ConfigMonitor::Instance()->GetBuildingsConfig();
    const BuildingData& record = *building->buildingData;
    const auto section = buildingsConfig->sections.find(record.sectionID);
    if (section == buildingsConfig->sections.end()) return;
    const auto kind = section->second.buildingTypes.find(record.buildingID);
    if (kind == section->second.buildingTypes.end()) return;
    const std::int32_t inc = kind->second.populationIncrease;
    const std::int32_t cap = kind->second.populationCapacityIncrease;
    const bool done = record.buildEndTime <= ZRTime::GetServerTime();
    Counters& c = State();
    if (inc != 0) {
        if (done) {
            c.population += inc;
            // A house without build time never waited: it went straight into the population.
            if (kind->second.buildTime != 0.0f) c.pendingPopulation -= inc;
        } else {
            c.pendingPopulation += inc;
        }
    }
    // A building that raises both cap and population refreshes the bar once, from the cap branch.
    // The counters are changed before FillBar, which reads them for its target and its layout
    // step.
    if (cap != 0) {
        if (done) {
            c.populationCap += cap;
            FillBar(building);
        }
    } else if (inc != 0 && done) {
        FillBar(building);
    }
}

void PopulationInfo::ShowHighlight(float width) {
    if (engine::Object* glow = glowMaskRect.Get()) {
        glow->transform().SetSizeDelta({width, kGlowHeight});
        glow->SetActive(true);
    }
    if (engine::UiImage* mask = tutorialMask.Get()) {
        mask->object().SetActive(true);
        // Starts fully transparent, so the mask fades in from nothing each time, even if it was
        // still dark from the last highlight.
        mask->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        engine::Tweens(*this).Fade(*mask, kMaskAlpha, kMaskSeconds);
    }
}

void PopulationInfo::FillBar(const BuildingItem* building) {
    const Counters& c = State();
    const float target = TargetFill(c);
    engine::Tweens tweens(*this);
    engine::Sequence sequence = tweens.MakeSequence();
    bool layoutChanged = false;
    if (building && building->buildingData) {
        const std::int32_t section = building->buildingData->sectionID;
        // Only while the count is exactly 1, so further houses do not raise this highlight again.
        if (section == static_cast<std::int32_t>(BuildingsSectionEnum::Houses) &&
            ItemManager::Instance()->GetBuildingCount(1, 1) == 1)
            ShowHighlight(kFirstHouseGlow);
        if (section == static_cast<std::int32_t>(BuildingsSectionEnum::Communities)) {
            // One move of the bar to its next layout: highlight, slide and the cap label popping
            // in. It runs only when the new cap is exactly one or two steps above the default. The
            // widths and positions are the pairs LayoutFor uses, so change them in both places or
            // the bar will jump after the next Start.
            const auto step = [&](float width, float barX) {
                ShowHighlight(width);
                layoutChanged = true;
                if (engine::Object* bar = popBarRect.Get())
                    sequence.Join(
                        tweens.MoveLocalX(bar->transform(), barX, kFillSeconds).SetEase(engine::Ease::Linear));
                if (engine::Label* capText = popCapInfo.Get()) {
                    capText->object().SetActive(true);
                    sequence.Join(tweens.PunchScale(capText->transform(), glm::vec3(kPunch), kPunchSeconds,
                                                    kPunchVibrato, kPunchElasticity));
                }
            };
            if (c.populationCap == defaultPopulationCap + kCapStep) step(kOneStepGlow, kOneStepBarX);
            if (c.populationCap == defaultPopulationCap + 2 * kCapStep) step(kTwoStepsGlow, kFullBarX);
        }
    }
    if (engine::UiImage* fill = filler.Get()) {
        const float current = fill->FillAmount();
        if (engine::Object* slide = fillImageRect.Get()) {
            // The fill picture is slid as well as filled: its x is 0 when full and one full width
            // to the left when empty. With a width of 200, going from 0.25 to 0.75 moves it from
            // -150 to -50, in the same time as the fill amount.
            slide->transform().SetLocalPosition({barFullWidth * (current - 1.0f), kFillY, 0.0f});
            sequence.Join(tweens.MoveLocalX(slide->transform(), (target - 1.0f) * barFullWidth, kFillSeconds)
                              .SetEase(engine::Ease::Linear));
        }
        sequence.Join(tweens.Fill(*fill, target, kFillSeconds).SetEase(engine::Ease::Linear));
    }
    if (layoutChanged) sequence.SetEase(engine::Ease::InQuad);
    AnimatePopIncrement(c.population, c.populationCap);
}

// Stops a count still running before starting the next, or two routines would write different
// numbers to the same labels. The new one starts from what the labels show at that moment.
void PopulationInfo::AnimatePopIncrement(std::int32_t newPop, std::int32_t newPopCap) {
    StopRoutine("CountUp");
    StartRoutine(CountUp(newPop, newPopCap), "CountUp");
}

engine::Routine PopulationInfo::CountUp(std::int32_t newPop, std::int32_t newPopCap) {
    std::int32_t currentPop = NumberIn(popinfo.Get(), 0);
    std::int32_t currentCap = NumberIn(popCapInfo.Get(), 1);
    // The wait shrinks as the distance grows, so a count takes less than a second. From 10 to 15
    // with an unchanged cap gives 5 + 10 = 15 steps of 1/15 second, and five passes last a third
    // of a second. The fallback covers labels so far above the targets that the sum is not
    // positive.
    const std::int32_t steps = newPop + newPopCap - currentPop - currentCap + 10;
    const double step = steps > 0 ? 1.0 / steps : 0.1;
    while (true) {
        // Both numbers climb in the same pass, and the loop ends once neither is below its target.
        if (currentPop < newPop) {
            ++currentPop;
        } else if (currentCap >= newPopCap) {
            break;
        }
        SetText(popinfo, std::to_string(currentPop));
        if (currentCap < newPopCap) ++currentCap;
        SetText(popCapInfo, "/" + std::to_string(currentCap));
        co_await engine::Seconds(step);
    }
    // The highlight is taken down here and nowhere else after Start. If this routine is replaced
    // during the hold, the glow is still active and the next count clears it.
    if (Highlighted()) {
        co_await engine::Seconds(kGlowHoldSeconds);
        if (engine::Object* glow = glowMaskRect.Get()) glow->SetActive(false);
        if (engine::UiImage* mask = tutorialMask.Get()) mask->object().SetActive(false);
    }
}

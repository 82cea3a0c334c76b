// The population bar belongs to its board scene: once the scene has gone, no building event reaches it.
#include <gtest/gtest.h>

#include "core/events/events.h"
#include "town/population_info.h"
#include "town_run.h"

namespace {

TEST(Population, TheBarStopsListeningWhenItsSceneEnds) {
    TownRun run("population-scene-end");
    run.Open();
    ASSERT_NE(run.World().FindByName("Population"), nullptr);
    const PopulationInfo::Counters before = PopulationInfo::State();

    run.World().RegisterScene("Elsewhere", [](engine::World&) {});
    run.World().LoadSceneNow("Elsewhere");
    run.H().Frames(2);
    EXPECT_EQ(run.World().FindByName("Population"), nullptr);
    // The bar's handler would read a building from this payload and move the counters.
    EventMonitor::Instance()->TriggerEvent(events::PopulationChange, EventDataBuilding{});
    run.H().Frames(1);
    EXPECT_EQ(PopulationInfo::State().population, before.population);
    EXPECT_EQ(PopulationInfo::State().pendingPopulation, before.pendingPopulation);
}

}  // namespace

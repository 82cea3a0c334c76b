// The clouds over the map's areas: a locked area answers a tap with the level that opens it, a ready one opens at
// a tap, its cells registered before its locked boxes are placed, and its clouds blow away.
#include <gtest/gtest.h>

#include <cstdlib>

#include <glm/geometric.hpp>

#include "core/events/events.h"
#include "support/screen_shots.h"
#include "town/areas/cloud_anim.h"
#include "town_run.h"

namespace {

CloudAnim& Clouds(TownRun& run, std::int32_t area) {
    return *run.Scene().lockedTilemaps.at(static_cast<std::size_t>(area))->Get<CloudAnim>();
}

glm::vec2 ScreenOfClouds(TownRun& run, const CloudAnim& clouds) {
    const engine::Object& puff = clouds.object().Child(0);
    return run.Screen(puff.transform().Position() + glm::vec3(0.0f, 0.25f, 0.0f));
}

TEST(Areas, ALockedAreaNamesItsLevelAndAReadyOneOpensAtATap) {
    TownRun run("areas");
    const bool shots = std::getenv("VM_SHOTS") != nullptr;
    if (shots) run.LoadPictures();
    run.User().areasReadyToUnlock.insert(2);
    run.Open();

    CloudAnim& locked = Clouds(run, 3);
    EXPECT_EQ(locked.levelText->text, std::to_string(CloudAnim::OpeningLevel(3)));
    EXPECT_TRUE(locked.locked->ActiveSelf());
    TouchMonitor::SetCam(locked.transform().Position().x, locked.transform().Position().y, 4.0f);
    run.H().Frames(2);
    run.H().Tap(ScreenOfClouds(run, locked));
    run.H().Frames(2);
    EXPECT_TRUE(run.Shows("Reach level 6 to unlock this area"));
    EXPECT_TRUE(locked.scaling);
    run.H().Advance(0.4);
    EXPECT_FALSE(locked.scaling);

    // A drag that starts on the clouds moves the camera, and is no tap: no wiggle (nor its toast).
    const glm::vec3 camBefore = TouchMonitor::State().cam->transform().Position();
    const glm::vec2 from = ScreenOfClouds(run, locked);
    run.H().Drag(from, from + glm::vec2(-200.0f, -120.0f), 0.4);
    run.H().Frames(2);
    EXPECT_GT(glm::distance(TouchMonitor::State().cam->transform().Position(), camBefore), 0.3f);
    EXPECT_FALSE(locked.scaling);
    EXPECT_FALSE(locked.dragging);

    CloudAnim& ready = Clouds(run, 2);
    EXPECT_TRUE(ready.unlocked->ActiveSelf());
    EXPECT_FALSE(ready.locked->ActiveSelf());
    if (shots) testing_support::WriteShot(run.H(), "town-shots", "clouds");
    // The cells come first: when the board registers them, no box of the area has been placed yet.
    const auto boxes = [&run] {
        int n = 0;
        for (const auto& [cell, item] : run.User().tileData) n += item && item->itemType == ItemType::Locked;
        return n;
    };
    const int boxesBefore = boxes();
    int boxesAtUnlock = -1;
    const engine::Connection order =
        EventMonitor::Instance()->Listen(events::AreaUnlock, [&] { boxesAtUnlock = boxes(); });
    TouchMonitor::SetCam(ready.transform().Position().x, ready.transform().Position().y, 4.0f);
    run.H().Frames(2);
    run.H().Tap(ScreenOfClouds(run, ready));
    run.H().Frames(2);
    EXPECT_EQ(boxesAtUnlock, boxesBefore);
    EXPECT_TRUE(run.User().unlockedAreas.contains(2));
    EXPECT_FALSE(run.User().areasReadyToUnlock.contains(2));
    EXPECT_TRUE(ready.object().ActiveSelf());
    run.H().Advance(3.0);
    EXPECT_FALSE(ready.object().ActiveSelf());
    EXPECT_GT(boxes(), boxesBefore);
}

}  // namespace

// The board scene: it opens on the map with the board and its items, follows the selection with its marker,
// slides the panels and answers taps on bare ground.
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/info_context.h"
#include "core/modals/modal_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/save/local_data_manager.h"
#include "core/time/zr_time.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/ui/event_system.h"
#include "support/board_run.h"
#include "support/log_capture.h"

namespace {

// Both lookups are dereferenced unchecked, so the scene has to be loaded before this is called.
MergeBoardScene& Scene(BoardRun& run) {
    return *run.World().FindByName("MergeBoardScene")->Get<MergeBoardScene>();
}

TEST(BoardScene, OpensOnTheMapWithTheSavedItemsOnTheirCells) {
    BoardRun run("open");
    run.LoadPictures();
    // The items are put into the saved game before Open, and the scene has to build their objects
    // from it.
    run.Put({0, 0, 0}, "27-1");
    run.Put({3, 3, 0}, "52-3");
    run.Put({6, 6, 0}, "37-2");
    run.Open();
    EXPECT_EQ(run.World().ActiveScene(), "MergeBoardScene");
    EXPECT_TRUE(MergeBoardScene::State().sceneInitialized);
    ASSERT_EQ(run.Objects().size(), 3u);
    for (BaseMergeItem* item : run.Objects()) {
        // Goes from each object back to the saved data: the cell it names must hold its own item,
        // and its position must be that cell's place in the world. An object on the wrong cell
        // fails one or the other.
        EXPECT_EQ(run.At(item->cellPosition), item->itemData);
        EXPECT_NE(item->spriteRend->CurrentSprite(), nullptr) << item->spriteRend->sprite.Path();
        EXPECT_EQ(item->transform().Position(), TileMonitor::Instance()->CellToWorld(item->cellPosition));
    }
    // The opened areas' cells are on the board and drawn; a closed area's are neither.
    EXPECT_TRUE(Scene(run).tilemap->HasTile({6, 6, 0}));
    EXPECT_FALSE(Scene(run).tilemap->HasTile({7, 0, 0}));
    EXPECT_FALSE(Scene(run).lockedTilemaps[0]->ActiveSelf());
    EXPECT_TRUE(Scene(run).lockedTilemaps[2]->ActiveSelf());
    // The picture of the scene, for whoever checks its look.
    if (const char* shots = std::getenv("VM_SCREENSHOTS"))
        run.H().Screenshot(std::filesystem::path(shots) / "board.png");
}

// Pictures of the scene for whoever checks its look against the mock-up: at rest, and with an item dragged onto
// its match. Taken only when VM_SCREENSHOTS names a folder.
TEST(BoardScene, Pictures) {
    const char* folder = std::getenv("VM_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VM_SCREENSHOTS names no folder";
    BoardRun run("pictures");
    run.LoadPictures();
    // The two "27-3" items on neighbouring cells are the matching pair that is dragged together
    // below.
    const std::pair<Cell, const char*> items[] = {{{0, 0, 0}, "27-1"}, {{1, 0, 0}, "27-2"}, {{2, 1, 0}, "27-3"},
                                                  {{3, 1, 0}, "27-3"}, {{2, 3, 0}, "27-4"}, {{3, 4, 0}, "27-5"},
                                                  {{4, 2, 0}, "52-2"}, {{5, 2, 0}, "53-1"}, {{1, 5, 0}, "52-4"},
                                                  {{6, 6, 0}, "37-2"}, {{5, 5, 0}, "37-4"}, {{0, 6, 0}, "52-3"}};
    for (const auto& [cell, id] : items) run.Put(cell, id);
    run.Open();
    // Selects an item so that the marker is in the picture, then waits a second for its animation
    // to come to rest.
    run.H().Tap(run.ScreenOf({2, 3, 0}));
    run.H().Advance(1.0);
    const std::filesystem::path shots(folder);
    EXPECT_TRUE(run.H().Screenshot(shots / "board_rest.png"));
    run.H().Press(run.ScreenOf({2, 1, 0}));
    // The pointer goes first about 32 units away from the press and then onto the match, so the
    // drag is under way before it reaches the other item.
    run.H().MoveTo(run.ScreenOf({2, 1, 0}) + glm::vec2(30.0f, 10.0f));
    run.H().MoveTo(run.ScreenOf({3, 1, 0}));
    run.H().Advance(0.3);
    EXPECT_TRUE(run.H().Screenshot(shots / "board_drag.png"));
    run.H().Release(run.ScreenOf({3, 1, 0}));
    // Only eight frames pass after the release, to catch the merge while it is still playing.
    run.H().Frames(8);
    EXPECT_TRUE(run.H().Screenshot(shots / "board_merge.png"));
}

TEST(BoardScene, ASavedItemOnAnOpenedAreaStaysWhenALowerAreaIsStillClosed) {
    BoardRun run("areas");
    // Area 2 is left out between opened ones, so counting the opened areas, or taking the highest
    // as the limit, would give a wrong answer for one of the two items.
    run.User().unlockedAreas = {0, 1, 3};
    run.Put({2, 7, 0}, "52-1");  // area 3, above closed area 2
    run.Put({7, 2, 0}, "52-2");  // area 2, closed
    // Set up before Open, because the event is raised while the scene opens.
    RaiseCount queued(events::QueueReward);
    run.Open();
    EXPECT_EQ(run.IdAt({2, 7, 0}), "52-1");
    ASSERT_NE(run.ItemAt({2, 7, 0}), nullptr);
    EXPECT_EQ(run.At({7, 2, 0}), nullptr);
    // The item on the closed area is not lost: it leaves its cell and is queued once as a reward,
    // while the item on area 3 queues nothing.
    EXPECT_EQ(queued.count, 1);
}

TEST(BoardScene, TheMarkerFollowsTheSelectionWithOnePunchAtATime) {
    BoardRun run("marker");
    run.Open();
    engine::Object& marker = *Scene(run).selectObject.Get();
    EventDataVector3 at;
    at.value = {1.0f, 1.0f, 0.0f};
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, at);
    EXPECT_TRUE(marker.ActiveSelf());
    run.H().Frames(6);
    EXPECT_TRUE(Scene(run).selectAnimPlaying);
    // The second selection comes while the first punch is still playing. The marker must jump to
    // the new place at once, with no frame in between.
    at.value = {2.0f, 0.5f, 0.0f};
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, at);
    EXPECT_EQ(marker.transform().LocalPosition(), at.value);
    run.H().Advance(0.6);
    EXPECT_FALSE(Scene(run).selectAnimPlaying);
    // Two overlapping punches could leave the marker at a scale taken in mid-animation; it must
    // end at exactly the scale the scene keeps for it.
    EXPECT_EQ(marker.transform().LocalScale(), Scene(run).selectObjectScale);
    // Destroying another item's object leaves the marker; destroying the one under it hides it.
    EventDataVector3 elsewhere;
    elsewhere.value = {5.0f, 5.0f, 0.0f};
    EventMonitor::Instance()->TriggerEvent(events::ObjectDestroyed, elsewhere);
    EXPECT_TRUE(marker.ActiveSelf());
    // The variable still holds the second selected position, which is where the marker stands now.
    EventMonitor::Instance()->TriggerEvent(events::ObjectDestroyed, at);
    EXPECT_FALSE(marker.ActiveSelf());
}

TEST(BoardScene, HiddenPanelsComeBackOnlyAsFarAsTheyWereSentAtATime) {
    BoardRun run("panels");
    run.Open();
    engine::Object& top = *Scene(run).topUI.front().Get();
    const float y = top.transform().LocalPosition().y;
    EventMonitor::Instance()->TriggerEvent(events::HideUi);
    EventMonitor::Instance()->TriggerEvent(events::HideUi);
    // Each hide moves the panel up by 500 at once, so two give 1000. The single unhide then slides
    // back 500 of them over time, which is why only that check needs frames to pass and a
    // tolerance.
    EXPECT_FLOAT_EQ(top.transform().LocalPosition().y, y + 1000.0f);
    EventMonitor::Instance()->TriggerEvent(events::UnhideUi);
    run.H().Advance(1.2);
    EXPECT_NEAR(top.transform().LocalPosition().y, y + 500.0f, 1e-3f);
}

TEST(BoardScene, ATapOnBareGroundIsATapAndADragThereIsAPan) {
    BoardRun run("taps");
    run.Open();
    RaiseCount tapped(events::Tapped);
    RaiseCount shown(events::ShowInfo);
    // Bare ground: a point where nothing takes a touch (the clouds over closed areas do).
    glm::vec2 ground{-1.0f};
    // The search goes over a grid in steps of 20. A point counts only if the one 160 to its right
    // is free as well, because the drag below ends there.
    const auto& touches = run.World().GetSystem<engine::EventSystem>();
    for (float y = 600.0f; y > 40.0f && ground.x < 0.0f; y -= 20.0f)
        for (float x = 140.0f; x < 900.0f && ground.x < 0.0f; x += 20.0f)
            if (touches.RaycastAll({x, y}).empty() && touches.RaycastAll({x + 160.0f, y}).empty()) ground = {x, y};
    ASSERT_GE(ground.x, 0.0f);
    run.H().Tap(ground);
    EXPECT_EQ(tapped.count, 1);
    EXPECT_EQ(shown.count, 1);
    run.H().Drag(ground, ground + glm::vec2(160.0f, 0.0f));
    // The drag raises Tapped a second time but not ShowInfo, so ShowInfo is the event that tells a
    // real tap from a pan.
    EXPECT_EQ(tapped.count, 2);
    EXPECT_EQ(shown.count, 1);
}

TEST(BoardScene, APinchOrAWheelTurnIsNoTapAndLeavesTheSelection) {
    BoardRun run("pinch-keeps");
    run.Put({2, 2, 0}, "52-1");
    run.Open();
    run.H().Tap(run.ScreenOf({2, 2, 0}));
    const engine::Object& marker = *Scene(run).selectObject.Get();
    ASSERT_TRUE(marker.ActiveSelf());
    // The fingers move apart from 200 to 400. Taken as a tap on bare ground, the gesture would
    // clear the selection and hide the marker.
    run.H().Pinch({300.0f, 500.0f}, 200.0f, 400.0f);
    EXPECT_TRUE(marker.ActiveSelf());
    for (int i = 0; i < 3; ++i) {
        run.World().input().Wheel(-1.0f, {150.0f, 540.0f});
        run.H().Frames(6);
    }
    // A further second brings out a tap that is only recognised with a delay.
    run.H().Advance(1.0);
    EXPECT_TRUE(marker.ActiveSelf());
}

TEST(BoardScene, AfterARestartTheBoardIsAsItWasLeft) {
    BoardRun run("restart");
    run.Put({1, 1, 0}, "52-1");
    run.Put({3, 1, 0}, "52-1");
    run.Put({5, 5, 0}, "27-3");
    run.Open();
    // The first drag joins two equal items, so "52-2" is expected on the target cell; the second
    // only moves an item to an empty cell. Three items thus become two.
    run.H().Drag(run.ScreenOf({1, 1, 0}), run.ScreenOf({3, 1, 0}));
    run.H().Drag(run.ScreenOf({5, 5, 0}), run.ScreenOf({2, 4, 0}));
    // Gives the merge and the move time to finish before the game is restarted.
    run.H().Advance(1.0);
    run.Restart();
    run.OpenSaved();
    EXPECT_EQ(run.IdAt({3, 1, 0}), "52-2");
    EXPECT_EQ(run.IdAt({2, 4, 0}), "27-3");
    EXPECT_EQ(run.At({1, 1, 0}), nullptr);
    EXPECT_EQ(run.At({5, 5, 0}), nullptr);
    EXPECT_EQ(run.Objects().size(), 2u);
}

TEST(BoardScene, ThePhonesBackKeyClosesTheTopModal) {
    BoardRun run("back-key");
    run.Open();
    ModalMonitor& modals = *ModalMonitor::Instance();
    modals.OpenInfoModal(InfoContext::None, "Title", "A message", "OK");
    run.H().Advance(0.5);
    ASSERT_TRUE(modals.IsModalOpen());
    // The modal must have been seen open first, or the check at the end would also pass if it had
    // not opened at all.
    run.H().Back();
    run.H().Advance(1.0);
    EXPECT_FALSE(modals.IsModalOpen());
}

TEST(BoardScene, ANewGameClearsAPendingResetAndWritesItOut) {
    BoardRun run("reset-flag");
    ZRPlayerPrefs::SetBool("game_reset", true);
    run.Open();
    // The default passed is true, so a key that was merely removed would fail too: a stored false
    // is required.
    EXPECT_FALSE(ZRPlayerPrefs::GetBool("game_reset", true));
}

TEST(BoardScene, TheFirstFactoryStandsAtItsPlaceFromTheFirstStartAndIsNotBuiltAgain) {
    BoardRun run("first-factory");
    run.World().LoadSceneNow(MergeBoardScene::kSceneName);  // no saved game: a new one
    run.H().Frames(3);
    // The place comes from the configuration, by section 4 and building 5, and not from a number
    // in the test. Its z is replaced by 0 below, as the cells of the land data are keyed with z 0.
    const glm::ivec3 place = ConfigMonitor::Instance()->GetFixedPositionsConfig()->posByTypeBySec.at(4).at(5).front();
    const auto factory = run.User().landData.at(Cell{place.x, place.y, 0});
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->sectionID, 4);
    EXPECT_EQ(factory->buildingID, 5);
    EXPECT_FALSE(factory->buildInProgress);
    EXPECT_TRUE(factory->factoryData);

    // Written out explicitly, so that the second start finds a saved game with the factory in it
    // and has a reason not to build another.
    LocalDataManager::Instance()->WriteGamePlayData();
    run.Restart();
    run.OpenSaved();
    // A second factory placed elsewhere would leave the cell checked below as it was; only the
    // count shows it.
    EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(4, 5), 1);
    EXPECT_EQ(run.User().landData.at(Cell{place.x, place.y, 0})->buildingID, 5);
}

// With the truck repaired and nobody waiting, the first customer comes 10 s in after a long absence, after the
// rest of the 25 s when the last one came lately, and after the whole 25 s when the clock stands before it; none
// is queued with the truck locked or with a customer restored.
TEST(BoardScene, TheNextCustomerIsQueuedByWhenTheLastOneCame) {
    struct Case {
        double secondsAgo;
        bool truckUnlocked;
        bool customerWaiting;
        float wait;  // below 0: no customer is queued
    };
    // The wait is what is left of 25 s: 5 s ago leaves 20. For 40 s ago nothing is left, and the
    // 10 s apply. A last customer 30 s in the future would give 55 and is held to 25.
    for (const Case c : {Case{40.0, true, false, 10.0f}, Case{5.0, true, false, 20.0f}, Case{-30.0, true, false, 25.0f},
                         Case{600.0, false, false, -1.0f}, Case{600.0, true, true, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.secondsAgo << " s ago, truck " << c.truckUnlocked << ", customer "
                                        << c.customerWaiting);
        BoardRun run("next-customer");
        run.User().truckUnlocked = c.truckUnlocked;
        if (c.customerWaiting) run.User().npcByWalkInPosition[0] = WalkInTaskPos{"Baker", TaskID{3, 2}};
        run.User().lastAuxTasksSpawnTime =
            ZRTime::GetServerTime() - std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(c.secondsAgo));
        // The wait is read from the log, so the capture has to be in place before the scene opens.
        LogCapture log;
        run.Open();
        float queued = -1.0f;
        for (const std::string& line : log.Lines()) {
            const std::size_t at = line.find("Queued next customer for: ");
            // 26 is the length of the searched text, so the number starts right behind it, and
            // std::stof stops where the number ends. Changing the logged wording means changing
            // both.
            if (at != std::string::npos) queued = std::stof(line.substr(at + 26));
        }
        // If no line is found, queued stays at -1, which is just what the cases without a customer
        // expect.
        EXPECT_NEAR(queued, c.wait, 0.2f);
        EXPECT_EQ(log.Contains("True : atleastOneCustomerPreset"), c.customerWaiting);
    }
}

TEST(BoardScene, TheTestControlQueuesALevelUpModalForLater) {
    BoardRun run("test-control");
    run.Open();
    // The waitlist has to be running for the queued modal to be let through later.
    WaitlistMonitor::Instance()->Resume();
    Scene(run).Test(3);
    run.H().Advance(4.0);
    // Still closed after 4 s and open after 8 s, so the modal must come between the two and not at
    // once.
    EXPECT_FALSE(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kLevelUpModal));
    run.H().Advance(4.0);
    EXPECT_TRUE(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kLevelUpModal));
}

TEST(BoardScene, AFlightArcsOverTheStraightWayAndEndsOnItsMark) {
    BoardRun run("flight");
    run.Put({1, 1, 0}, "52-1");
    run.Open();
    BaseMergeItem* item = run.ItemAt({1, 1, 0});
    int before = 0, after = 0;
    EventDataFlyAnimation flight;
    flight.flyingObj = item;
    flight.startPos = {0.0f, 0.0f, 0.0f};
    flight.endPos = {4.0f, 0.0f, 0.0f};
    flight.flyTime = 1.0f;
    flight.precall = [&] { ++before; };
    flight.postcall = [&] { ++after; };
    // Read before the flight starts, because the order is raised by one while the item is in the
    // air and must return to this value.
    const int order = item->itemSortGroup->sortingOrder;
    EventMonitor::Instance()->TriggerEvent(events::StartFlyAnimation, flight);
    // The first callback has run before the trigger returns, without a frame in between.
    EXPECT_EQ(before, 1);
    run.H().Advance(0.5);
    EXPECT_NEAR(item->transform().Position().y, 0.5f, 0.05f);  // the bend lifts the middle by half its height
    EXPECT_EQ(item->itemSortGroup->sortingOrder, order + 1);
    EXPECT_EQ(after, 0);
    // Together with the first half second this makes 1.1 s, just past the flight time of 1 s. The
    // item must then stand exactly on its mark, and the second callback must have run once.
    run.H().Advance(0.6);
    EXPECT_EQ(item->transform().Position(), flight.endPos);
    EXPECT_EQ(item->itemSortGroup->sortingOrder, order);
    EXPECT_EQ(after, 1);
}

}  // namespace

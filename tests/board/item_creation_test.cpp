/*
 * Makes, restores and removes items on a board model and checks that three places agree: the cell
 * map of the user data, the item registry and the objects on the board. Make goes the whole way
 * from an id to record, object and event, while GetItemData enters a record without announcing it
 * and GetItemObject adds the object to a record already there. EventLog listens from the moment it
 * is built, so each test builds it after the steps it wants left out and before the ones it
 * measures. The fly-in tests move an object with the frame clock and compare its position on the
 * way and at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "board_model_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "player/analytics/analytics_event_manager.h"
#include "support/log_capture.h"

namespace {

// Counts the places where the text starts in the whole file. The search goes on one character
// after each hit, so overlapping hits count too: "aa" is found twice in "aaa". A file that cannot
// be opened reads as empty and gives 0 for a non-empty text.
int Occurrences(const std::filesystem::path& file, std::string_view text) {
    std::ifstream in(file);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int count = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
}

// What the listeners of the item events saw, in order, with the record the cell held at the time.
struct EventLog {
    // Both listeners keep the address of this log, and the first also a reference to the run. The
    // log must therefore stay where it was built, and the run must be declared before it so that
    // it is destroyed after it.
    explicit EventLog(BoardModelRun& run) {
        changes = EventMonitor::Instance()->Listen(events::ItemChange, [this, &run](const EventDataItemChange* e) {
            // The count is signed: 1 when an item appears, -1 when it goes, as in "item-change
            // 27-2 -1".
            lines.push_back("item-change " + e->itemID + " " + std::to_string(e->count));
            // The cell is read inside the callback, not after the call under test. That is what
            // lets a test prove the order of linking, clearing and announcing.
            seenObjects.push_back(run.ObjectAt(watched));
            // The check comes first because at() throws for a missing key. A null entry here can
            // mean a missing cell or an empty one.
            seenRecords.push_back(run.user().tileData.contains(watched) ? run.user().tileData.at(watched) : nullptr);
        });
        destroyed = EventMonitor::Instance()->Listen(events::ObjectDestroyed, [this](const EventDataVector3* e) {
            lines.push_back("object-destroyed");
            where = e->value;
        });
    }
    // Has to be set before the step under test, since the listener reads it while the event runs.
    // Left alone, it is the cell at the origin.
    Cell watched{0};
    std::vector<std::string> lines;
    std::vector<RecordingItem*> seenObjects;
    std::vector<std::shared_ptr<ItemData>> seenRecords;
    // Starts at -1 in each component, so a listener that never ran does not pass for one that
    // reported the origin.
    glm::vec3 where{-1.0f};
    // Declared last and so destroyed first, before the vectors that the listeners write to.
    engine::Connection changes, destroyed;
};

TEST(ItemCreation, MakesTheRecordFromTheChainLinksItsObjectAndThenTellsTheBoard) {
    BoardModelRun run;
    run.SetUpBoard();
    EventLog events(run);
    events.watched = {2, 1, 0};
    const auto item = run.Make({2, 1, 0}, "27-4");
    ASSERT_TRUE(item);

    // The two parts of "27-4" become family and level; the remaining fields are looked up from
    // them in the chain.
    EXPECT_EQ(item->family, ItemFamily::Wheat);
    EXPECT_EQ(item->orderInChain, 4);
    EXPECT_EQ(item->itemType, ItemType::BasicItem);
    EXPECT_EQ(item->familyName, "Wheat");
    EXPECT_EQ(item->itemName, "Flour Sack");
    EXPECT_EQ(item->spawnXpID, "4-1");
    // Shared pointers compare by address, so the map and the registry must hold this very record,
    // not an equal copy.
    EXPECT_EQ(run.user().tileData.at({2, 1, 0}), item);
    EXPECT_EQ(run.registry().GetItemList("27-4"), ItemManager::ItemList{item});
    EXPECT_TRUE(run.user().unlockedItems.contains("27-4"));

    RecordingItem* object = run.ObjectAt({2, 1, 0});
    ASSERT_TRUE(object);
    EXPECT_EQ(object->itemData, item);
    EXPECT_EQ(object->cellPosition, (Cell{2, 1, 0}));
    EXPECT_EQ(object->initialized, 1);
    EXPECT_EQ(object->object().Parent(), run.itemsLayer);
    EXPECT_EQ(object->spriteRend->sprite.Path(), "Sprites/Items/wheat_4");
    // The listeners meet the item whole.
    EXPECT_EQ(events.lines, std::vector<std::string>{"item-change 27-4 1"});
    // The object was already found in its cell during the callback, so the event comes after the
    // linking.
    EXPECT_EQ(events.seenObjects, std::vector<RecordingItem*>{object});
}

TEST(ItemCreation, OutsideTheBoardSceneMakesTheRecordAlone) {
    BoardModelRun run;
    run.SetUpBoard();
    run.LeaveBoard();
    EventLog events(run);
    const auto item = run.Make({0, 0, 0}, "27-2");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->mergeItem);
    EXPECT_EQ(run.registry().GetItemCount("27-2"), 1);
    EXPECT_TRUE(run.user().unlockedItems.contains("27-2"));
    // Leaving the scene costs the item its object and nothing else: it is still counted, unlocked
    // and announced.
    EXPECT_EQ(events.lines, std::vector<std::string>{"item-change 27-2 1"});
}

TEST(ItemCreation, AMissingTemplateLeavesTheRecordSaysSoOnceAndTellsNobody) {
    BoardModelRun run;
    run.SetUpBoard();
    EventLog events(run);
    LogCapture log;
    EXPECT_FALSE(run.Make({0, 0, 0}, "14-1"));  // no chest template in this run
    EXPECT_FALSE(run.Make({1, 0, 0}, "14-1"));
    // Make returned nothing both times, yet both records stay in their cells and are counted. A
    // null result here does not mean that the cell is empty.
    EXPECT_EQ(run.registry().GetItemCount("14-1"), 2);
    EXPECT_TRUE(run.user().tileData.at({0, 0, 0}));
    EXPECT_FALSE(run.user().unlockedItems.contains("14-1"));
    EXPECT_TRUE(events.lines.empty());
    // Two attempts, one message: the second failure on the same template is silent.
    EXPECT_EQ(log.Count("Failed to read the resource"), 1u);
}

TEST(ItemCreation, AnIdTheChainsLackMakesNothing) {
    BoardModelRun run;
    run.SetUpBoard();
    // The wheat chain has levels 1 to 7, so 8 is one past its end and 0 one before its start; 63
    // is a family without a chain.
    for (const char* id : {"27-8", "27-0", "63-1"}) {
        EXPECT_FALSE(run.Make({0, 0, 0}, id)) << id;
        EXPECT_FALSE(run.board().GetItemData({0, 0, 0}, id)) << id;
    }
    // The cell itself must still be there, because at() would throw without its key; it just holds
    // no record.
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
    EXPECT_TRUE(run.registry().GetItemIndex().empty());
}

TEST(ItemCreation, TheSavedGameEntersRecordsWithTheirStateAndNoObjectOrEvent) {
    BoardModelRun run;
    EventLog events(run);
    // The board is not set up yet, so the cell map has no entry for these cells before the call.
    const auto producer =
        run.board().GetItemData({7, 7, 0}, "26-2", {.producerProductIDs = std::vector<std::string>{"27-1", "27-1"}});
    const auto box =
        run.board().GetItemData({8, 7, 0}, "21-1", {.lockedItemID = "27-3", .lockedLevel = LockLevel::Box});
    ASSERT_TRUE(producer && box);
    EXPECT_TRUE(run.user().tileData.contains({7, 7, 0}));  // the key is entered on the way
    EXPECT_EQ(producer->producerProductIDs, (std::vector<std::string>{"27-1", "27-1"}));
    EXPECT_EQ(box->lockedItemID, "27-3");
    EXPECT_EQ(box->lockedLevel, LockLevel::Box);
    EXPECT_FALSE(producer->mergeItem);
    EXPECT_TRUE(run.user().unlockedItems.contains("26-2"));
    EXPECT_TRUE(events.lines.empty());

    // In play the pool is drawn on first use, never handed in.
    run.SetUpBoard();
    // The same state field that GetItemData kept above is dropped by Make, so the optional stays
    // without a value.
    const auto fresh = run.Make({0, 0, 0}, "26-1", {.producerProductIDs = std::vector<std::string>{"27-1"}});
    EXPECT_FALSE(fresh->producerProductIDs);
}

TEST(ItemCreation, ACellTakesOneRecordAndTheRegistryFollows) {
    BoardModelRun run;
    run.SetUpBoard();
    run.board().GetItemData({0, 0, 0}, "27-1");
    // The second record takes the place of the first. If the registry kept the old one, it would
    // count an item that no cell holds.
    run.board().GetItemData({0, 0, 0}, "27-2");
    EXPECT_EQ(run.registry().GetItemCount("27-1"), 0);
    EXPECT_EQ(run.registry().GetItemCount("27-2"), 1);
}

TEST(ItemCreation, RestoredRecordsGetTheirObjectsInTheBoardSceneAndAreAnnouncedEverywhere) {
    BoardModelRun run;
    // Entered before the board is set up, as with a saved game, so the record has no object when
    // GetItemObject receives it.
    const auto item = run.board().GetItemData({0, 0, 0}, "27-2");
    run.SetUpBoard();
    EventLog events(run);
    BaseMergeItem* object = run.board().GetItemObject({0, 0, 0}, item);
    ASSERT_TRUE(object);
    EXPECT_EQ(item->mergeItem, object);
    EXPECT_EQ(events.lines, std::vector<std::string>{"item-change 27-2 1"});

    run.LeaveBoard();
    const auto away = run.board().GetItemData({1, 0, 0}, "27-3");
    EXPECT_EQ(run.board().GetItemObject({1, 0, 0}, away), nullptr);
    // GetItemData raises no event, so the second line comes from GetItemObject, which announces
    // the item even when it returns null.
    EXPECT_EQ(events.lines.size(), 2u);
}

TEST(ItemCreation, AConsumableShineIsCutToItsPictureAndAnItemWithoutOneHasNoMask) {
    BoardModelRun run;
    run.SetUpBoard();
    // The cast is unchecked and relies on this run making its objects as RecordingItem. Make's
    // result is used at once, so a failed creation would crash here instead of failing an
    // expectation.
    RecordingItem* coin = static_cast<RecordingItem*>(run.Make({0, 0, 0}, "1-1")->mergeItem.Get());
    EXPECT_TRUE(coin->shinyAnim->ActiveSelf());
    // The mask takes the same sprite as the picture, which keeps the shine inside the outline of
    // the coin.
    EXPECT_EQ(coin->spriteMask->sprite, coin->spriteRend->sprite);
    EXPECT_TRUE(coin->spriteMask->Enabled());

    RecordingItem* energy = static_cast<RecordingItem*>(run.Make({1, 0, 0}, "3-1")->mergeItem.Get());
    EXPECT_FALSE(energy->spriteMask->Enabled());
    RecordingItem* wheat = static_cast<RecordingItem*>(run.Make({2, 0, 0}, "27-1")->mergeItem.Get());
    EXPECT_TRUE(wheat->spriteMask->Enabled());  // only consumables are masked
}

TEST(ItemRemoval, ListenersSeeTheRecordStillInPlaceAndTheCellStaysABoardCell) {
    BoardModelRun run;
    run.SetUpBoard();
    const auto item = run.Make({3, 1, 0}, "27-2");
    RecordingItem* object = run.ObjectAt({3, 1, 0});
    // Built after Make, so the log holds the removal alone.
    EventLog events(run);
    events.watched = {3, 1, 0};

    run.board().DestroyMergeItem({3, 1, 0});
    EXPECT_EQ(events.lines, (std::vector<std::string>{"object-destroyed", "item-change 27-2 -1"}));
    // Only item-change stores a record, hence one entry for two events. It is the removed item, so
    // the cell is cleared after the listeners have run.
    EXPECT_EQ(events.seenRecords, std::vector<std::shared_ptr<ItemData>>{item});
    EXPECT_EQ(events.where, run.board().CellToWorld({3, 1, 0}));
    EXPECT_TRUE(run.user().tileData.contains({3, 1, 0}));
    // The key stays with a null record. Code that walks the map must expect null entries.
    EXPECT_FALSE(run.user().tileData.at({3, 1, 0}));
    EXPECT_EQ(run.registry().GetItemCount("27-2"), 0);
    // The object is switched off at once but destroyed only with the next frame. The handle
    // notices that, whereas the plain pointer must not be used after the frame has run.
    EXPECT_FALSE(object->object().ActiveSelf());
    engine::Handle<RecordingItem> gone(object);
    run.Frames(1);
    EXPECT_FALSE(gone);
}

TEST(ItemRemoval, AnEmptyOrForeignCellRemovesNothing) {
    BoardModelRun run;
    run.SetUpBoard();
    EventLog events(run);
    run.board().DestroyMergeItem({0, 0, 0});
    run.board().DestroyItemData({50, 50, 0});
    EXPECT_TRUE(events.lines.empty());
    // Asking for a cell outside the board must not create it, as an operator[] lookup in the map
    // would.
    EXPECT_FALSE(run.user().tileData.contains({50, 50, 0}));
}

TEST(ItemRemoval, TheRecordAloneLeavesTheObjectToItsCaller) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    RecordingItem* object = run.ObjectAt({0, 0, 0});
    EventLog events(run);
    // Raises the same two events and empties the cell, but the object stays active until its
    // caller passes it to DestroyMergeObject.
    run.board().DestroyItemData({0, 0, 0});
    EXPECT_FALSE(run.user().tileData.at({0, 0, 0}));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"object-destroyed", "item-change 27-2 -1"}));
    engine::Handle<RecordingItem> kept(object);
    run.Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->object().ActiveSelf());

    run.board().DestroyMergeObject(*kept);
    run.Frames(1);
    EXPECT_FALSE(kept);
}

TEST(ItemRemoval, AListenerThatFillsTheCellKeepsWhatItPutThere) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-2");
    std::shared_ptr<ItemData> replacement;
    auto connection = EventMonitor::Instance()->Listen(events::ObjectDestroyed, [&](const EventDataVector3*) {
        // The guard lets the listener fill the cell once, however often the event is raised.
        if (!replacement) replacement = run.board().GetItemData({0, 0, 0}, "27-3");
    });
    run.board().DestroyMergeItem({0, 0, 0});
    // Clearing comes after the listeners, so a removal that cleared the cell without regard to
    // what it now holds would wipe the new record.
    EXPECT_EQ(run.user().tileData.at({0, 0, 0}), replacement);
}

TEST(ItemDiscovery, TheLastLevelOfAChainIsReportedTheFirstTimeOnly) {
    BoardModelRun run;
    AnalyticsEventManager::Instance()->Initialize();
    run.SetUpBoard();
    run.Make({0, 0, 0}, "27-7");
    run.Make({1, 0, 0}, "27-7");
    run.Make({2, 0, 0}, "27-6");
    // Taken after the first 27-6, so the second one must add no entry.
    const auto unlockedBefore = run.user().unlockedItems.size();
    run.Make({3, 0, 0}, "27-6");
    EXPECT_EQ(run.user().unlockedItems.size(), unlockedBefore);
    // Level 7 ends the wheat chain: two items of it give one report, and level 6 gives none.
    EXPECT_EQ(Occurrences(run.analytics->Path(), "chain_complete"), 1);
}

TEST(FlyIn, FollowsTheHeightProfileAndLandsWithAPunch) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "4-1");
    RecordingItem* xp = run.ObjectAt({0, 0, 0});
    // The curve is flat at 1, so the lift is the full height of 2 for the whole flight and y does
    // not depend on the exact frame.
    xp->spawnAnimCurve = engine::AnimationCurve::Line(0.0f, 1.0f, 1.0f, 1.0f);
    xp->spawnAnimCurveDuration = 1.0f;
    xp->spawnAnimCurveHeight = 2.0f;
    xp->glitter = &xp->object().Add<engine::ParticleSystem>();
    // Stopped by hand, so that a playing glitter later can only have been started by the landing.
    xp->glitter->Stop(true);
    const glm::vec3 start{0.0f, 0.0f, 0.0f}, end{4.0f, 0.0f, 0.0f};
    run.board().StartSpawnAnimation(start, end, *xp, true);
    run.Frames(30);  // about half way, lifted by the whole height
    const glm::vec3 midway = xp->transform().Position();
    // Half of the one-second flight from x 0 to 4 is 2. At 60 frames a second one frame moves it
    // by about 0.07, so the tolerance covers a frame or two of offset.
    EXPECT_NEAR(midway.x, 2.0f, 0.2f);
    EXPECT_NEAR(midway.y, 2.0f, 0.01f);
    EXPECT_FALSE(xp->glitter->IsPlaying());
    run.Frames(35);
    EXPECT_TRUE(xp->glitter->IsPlaying());
    // By now 65 frames have passed the end of the flight; these let the landing play out before
    // the position is compared exactly.
    run.Frames(30);
    EXPECT_EQ(xp->transform().Position(), end);
}

TEST(FlyIn, WithoutDurationGoesStraightToTheLanding) {
    BoardModelRun run;
    run.SetUpBoard();
    run.Make({0, 0, 0}, "4-1");
    RecordingItem* xp = run.ObjectAt({0, 0, 0});
    xp->glitter = &xp->object().Add<engine::ParticleSystem>();
    xp->glitter->Stop(true);
    run.board().StartSpawnAnimation({1.0f, 1.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, *xp, true);
    // No frame has run since the call, so the landing starts inside StartSpawnAnimation itself.
    EXPECT_TRUE(xp->glitter->IsPlaying());
    run.Frames(20);
    EXPECT_EQ(xp->transform().Position(), (glm::vec3{3.0f, 0.0f, 0.0f}));
}

}  // namespace

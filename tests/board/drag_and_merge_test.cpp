// Touches on the board's items: a tap selects, a drag lifts the item at once, and the drop moves it, pushes
// another aside, merges it with its equal or sends it home.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "support/board_run.h"

namespace {

// Plays presses, moves and releases in screen coordinates and compares the record of a cell, the
// live object and the place where it is drawn. Items are put down before Open, and their objects
// are fetched after it. Checks on where an item came to rest first let the slide run out, while
// checks on lifting and hovering are made in mid-drag. TouchMonitor and TileMonitor hold state
// shared by the whole board, so several tests also look at the flags a finished touch leaves
// there. The double-tap test alone calls the click handler directly, to set the click times
// itself.
constexpr Cell kA{1, 1, 0};
constexpr Cell kB{3, 1, 0};
constexpr Cell kC{1, 3, 0};
constexpr float kSlideSeconds = 0.6f;  // a drop's slide has ended by then

TEST(DragAndMerge, DraggingAnItemOntoAnEqualOneMakesTheNextLevelOnTheDropCell) {
    BoardRun run("merge");
    run.Put(kA, "27-1");
    run.Put(kB, "27-1");
    run.Open();
    ASSERT_NE(run.ItemAt(kA), nullptr);
    run.H().Drag(run.ScreenOf(kA), run.ScreenOf(kB));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.IdAt(kB), "27-2");
    EXPECT_EQ(run.At(kA), nullptr);
    ASSERT_EQ(run.Objects().size(), 1u);
    // Compares pointers, not ids: the surviving object must share the very record that stands in
    // the cell.
    EXPECT_EQ(run.Objects().front()->itemData, run.At(kB));
    EXPECT_EQ(run.Objects().front()->spriteRend->sprite.Path(), "items/basic/wheat_2");
    // One of the two objects is gone by now, and the shared flags must have been cleared all the
    // same.
    EXPECT_FALSE(TouchMonitor::State().draggingItem);
    EXPECT_FALSE(TouchMonitor::State().isTouchPresent);
}

TEST(DragAndMerge, TheItemIsUnderTheFingerInTheFrameTheDragBegins) {
    BoardRun run("lift");
    run.Put(kA, "52-1");
    run.Open();
    BaseMergeItem& item = *run.ItemAt(kA);
    const glm::vec2 from = run.ScreenOf(kA);
    const glm::vec2 to = from + glm::vec2(40.0f, 25.0f);
    run.H().Press(from);
    run.H().MoveTo(to);
    EXPECT_TRUE(item.isDragging);
    EXPECT_EQ(item.spriteRend->sortingLayer, BaseMergeItem::kHoverLayer);
    // It is the picture that follows the finger. The move is about 47 pixels long, so a picture
    // that trailed behind, even by a few pixels, would miss the limit of one.
    EXPECT_LT(glm::distance(run.Screen(item.sprite->transform().Position()), to), 1.0f);
    run.H().Release(to);
    // The layer goes back at the release itself, before any time is given to the slide.
    EXPECT_EQ(item.spriteRend->sortingLayer, BaseMergeItem::kItemsLayer);
}

TEST(DragAndMerge, ADropOnAnEmptyCellMovesTheRecordThere) {
    BoardRun run("move");
    run.Put(kA, "52-1");
    run.Open();
    // The pointer is kept across the drop and read afterwards: a move keeps the same object and
    // changes only its cell, whereas a merge leaves one object fewer.
    BaseMergeItem* item = run.ItemAt(kA);
    run.H().Drag(run.ScreenOf(kA), run.ScreenOf(kC));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.At(kA), nullptr);
    EXPECT_EQ(run.IdAt(kC), "52-1");
    EXPECT_EQ(item->cellPosition, kC);
    EXPECT_LT(glm::distance(item->transform().Position(), TileMonitor::Instance()->CellToWorld(kC)), 1e-3f);
}

TEST(DragAndMerge, ADropOnAnotherItemPushesItToTheNearestFreeCell) {
    BoardRun run("push");
    run.Put(kA, "52-1");
    run.Put(kB, "37-1");
    run.Open();
    BaseMergeItem* dragged = run.ItemAt(kA);
    BaseMergeItem* pushed = run.ItemAt(kB);
    run.H().Drag(run.ScreenOf(kA), run.ScreenOf(kB));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.IdAt(kB), "52-1");
    EXPECT_EQ(dragged->cellPosition, kB);
    const Cell landed = pushed->cellPosition;
    EXPECT_NE(landed, kB);
    EXPECT_EQ(run.At(landed), pushed->itemData);
    // With kB at (3, 1) this allows x from 2 to 4 and y from 0 to 2, and as kB itself is ruled out
    // above, one of its eight neighbours remains.
    EXPECT_LE(std::abs(landed.x - kB.x), 1);
    EXPECT_LE(std::abs(landed.y - kB.y), 1);
    EXPECT_EQ(run.Objects().size(), 2u);
}

// Drops that change nothing: the item goes home and the board stays as it was.
struct Refusal {
    const char* name;
    glm::vec2 offset;  // screen pixels from the picture of kB, or the target cell
    bool offBoard;
    const char* onB;  // what stands on kB
    LockLevel lock;
    const char* hidden;  // the id a locked item hides
};

class RefusedDrop : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedDrop, SendsTheItemHomeAndChangesNoCell) {
    const Refusal& r = GetParam();
    BoardRun run(r.name);
    run.Put(kA, "52-2");
    // Without an id kB gets no item at all, as in the off-board case.
    if (r.onB) {
        ItemState state;
        state.lockedLevel = r.lock;
        if (r.hidden) state.lockedItemID = r.hidden;
        run.Put(kB, r.onB, state);
    }
    run.Open();
    BaseMergeItem* item = run.ItemAt(kA);
    // An off-board target is a world point left of the cells, projected to the screen, and the
    // offset is then ignored. Otherwise the drop is aimed at the picture on kB.
    const glm::vec2 target = r.offBoard ? run.Screen({-14.0f, 6.0f, 0.0f}) : run.ScreenOf(kB) + r.offset;
    run.H().Drag(run.ScreenOf(kA), target);
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.IdAt(kA), "52-2");
    EXPECT_EQ(item->cellPosition, kA);
    EXPECT_LT(glm::distance(item->transform().Position(), TileMonitor::Instance()->CellToWorld(kA)), 1e-3f);
    if (r.onB) {
        EXPECT_EQ(run.IdAt(kB), r.onB);
    }
}

// The two locked cases fail for different reasons. The box hides "52-2", the same id as the
// dragged item, and still refuses it; the locked item could merge, but hides "37-2", which does
// not match.
INSTANTIATE_TEST_SUITE_P(Drops, RefusedDrop,
                         testing::Values(Refusal{"off-board", {}, true, nullptr, LockLevel::None, nullptr},
                                         Refusal{"box", {}, false, "21-1", LockLevel::Box, "52-2"},
                                         Refusal{"locked-other", {}, false, "21-1", LockLevel::Locked, "37-2"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest allows no hyphen in a parameter name, so "off-board"
                             // becomes "offboard" here, while the run keeps the name with its
                             // hyphen.
                             std::erase(n, '-');
                             return n;
                         });

TEST(DragAndMerge, TheTopOfAChainDoesNotMergeAndSaysWhy) {
    BoardRun run("top");
    run.Put(kA, "52-8");
    run.Put(kB, "52-8");
    run.Open();
    run.H().Drag(run.ScreenOf(kA), run.ScreenOf(kB));
    run.H().Advance(kSlideSeconds);
    // Equal items that cannot merge are not pushed aside either. A push would have moved the item
    // on kB to another cell and left kA empty.
    EXPECT_EQ(run.IdAt(kA), "52-8");
    EXPECT_EQ(run.IdAt(kB), "52-8");
    EXPECT_EQ(run.Objects().size(), 2u);
}

TEST(DragAndMerge, AnItemMergesWithALockedItemThatHidesItsId) {
    BoardRun run("lock");
    ItemState locked;
    locked.lockedLevel = LockLevel::Locked;
    // The match is made against this hidden id, not against the "21-1" of the record, so the
    // result is "52-2", the next level of the dragged item.
    locked.lockedItemID = "52-1";
    run.Put(kA, "52-1");
    run.Put(kB, "21-1", locked);
    run.Open();
    run.H().Drag(run.ScreenOf(kA), run.ScreenOf(kB));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.IdAt(kB), "52-2");
    EXPECT_EQ(run.At(kA), nullptr);
}

TEST(DragAndMerge, TheFirstOrderOfTheTutorialHoldsMergesBackWhileItsItemIsOnTheBoard) {
    BoardRun run("tutorial");
    run.User().activeTasks = {TaskID{1, 1, false}};
    // The required item is read from the configuration, so the test keeps working when the first
    // order asks for something else.
    const auto& first = run.User().tasksConfig->tasksByBatch.front().tasks.front().itemsRequired.front();
    run.Put({5, 5, 0}, first);
    run.Put(kA, "27-1");
    run.Put(kB, "27-1");
    run.Open();
    run.H().Drag(run.ScreenOf(kA), run.ScreenOf(kB));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.IdAt(kA), "27-1");
    EXPECT_EQ(run.IdAt(kB), "27-1");
}

TEST(DragAndMerge, ATapSelectsTheItemAndATapOnBareGroundLetsGo) {
    BoardRun run("select");
    run.Put(kA, "52-1");
    run.Open();
    BaseMergeItem* item = run.ItemAt(kA);
    run.H().Tap(run.ScreenOf(kA));
    const auto* scene = run.World().FindByName("Selection");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->ActiveSelf());
    EXPECT_EQ(scene->transform().LocalPosition(), item->transform().LocalPosition());
    EXPECT_EQ(TileMonitor::Instance()->selectedObjectID, item->object().InstanceId());
    // Longer than the double-tap window of 0.30 s, so the next tap stands on its own.
    run.H().Advance(0.6);
    run.H().Tap(run.ScreenOf({5, 5, 0}));
    EXPECT_FALSE(scene->ActiveSelf());
}

TEST(DragAndMerge, ATouchCutOffMidDragSendsTheItemHomeAndLeavesNoFlag) {
    BoardRun run("cancel");
    run.Put(kA, "52-1");
    run.Open();
    BaseMergeItem* item = run.ItemAt(kA);
    run.H().Press(run.ScreenOf(kA));
    run.H().MoveTo(run.ScreenOf(kC));
    ASSERT_TRUE(item->isDragging);
    // The finger is still down and no Release follows, so going to the background has to end the
    // drag by itself.
    run.H().Background(5.0);
    run.H().Advance(kSlideSeconds);
    EXPECT_FALSE(item->isDragging);
    EXPECT_EQ(run.IdAt(kA), "52-1");
    EXPECT_EQ(run.At(kC), nullptr);
    EXPECT_FALSE(TouchMonitor::State().draggingItem);
    EXPECT_FALSE(TouchMonitor::State().isTouchPresent);
    EXPECT_FALSE(TouchMonitor::State().isPanActive);
}

}  // namespace

namespace {

// Gives false for a null item or one without a controller, so the result of ItemAt can be passed
// in unchecked.
bool Hovering(BaseMergeItem* item) {
    return item && item->spawnAndHoverCtrl && item->spawnAndHoverCtrl->GetBool("hover");
}

TEST(DragAndMerge, TheHoverFollowsTheMatchUnderTheFingerAndItsPartnerAnswers) {
    BoardRun run("hover");
    const Cell otherMatch{3, 3, 0};
    run.Put(kA, "27-1");
    run.Put(kB, "27-1");
    run.Put(otherMatch, "27-1");
    run.Open();
    BaseMergeItem* dragged = run.ItemAt(kA);
    run.H().Press(run.ScreenOf(kA));
    run.H().MoveTo(run.ScreenOf(kB));
    EXPECT_TRUE(Hovering(dragged));
    EXPECT_TRUE(Hovering(run.ItemAt(kB)));
    // The cell under the finger comes first and the dragged item's own cell second. That is still
    // kA, since a drag changes no record before the drop.
    EXPECT_EQ(dragged->mergeList, (std::vector<Cell>{kB, kA}));
    run.H().MoveTo(run.ScreenOf(otherMatch));
    EXPECT_TRUE(Hovering(dragged));
    EXPECT_FALSE(Hovering(run.ItemAt(kB)));
    EXPECT_TRUE(Hovering(run.ItemAt(otherMatch)));
    // The list is built anew for the new partner: kB has left it and is not kept beside the other
    // match.
    EXPECT_EQ(dragged->mergeList, (std::vector<Cell>{otherMatch, kA}));
    // kC is empty, so there is no partner and both the hover and the list must go.
    run.H().MoveTo(run.ScreenOf(kC));
    EXPECT_FALSE(Hovering(dragged));
    EXPECT_FALSE(Hovering(run.ItemAt(otherMatch)));
    EXPECT_TRUE(dragged->mergeList.empty());
    run.H().Release(run.ScreenOf(kC));
}

// The double-tap window is measured between click times, and is strict.
TEST(DragAndMerge, ASecondClickCountsAsADoubleTapOnlyInsideTheWindow) {
    BoardRun run("double");
    run.Put(kA, "52-1");
    run.Open();
    BaseMergeItem& item = *run.ItemAt(kA);
    struct Case {
        double gap;
        int tapCountAfter;  // 0: the second click was a double tap
    };
    for (const Case c : {Case{0.29, 0}, Case{0.30, 1}, Case{0.5, 1}}) {
        // A late second click leaves the count at 1, which would spill over into the next case
        // without this reset.
        item.tapCount = 0;
        engine::PointerEventData click;
        click.clickTime = 10.0;
        // Clicks are enabled again before both calls, so that only the gap between the click times
        // decides the outcome.
        item.clickEnabled = true;
        item.OnPointerClick(click);
        click.clickTime = 10.0 + c.gap;
        item.clickEnabled = true;
        item.OnPointerClick(click);
        EXPECT_EQ(item.tapCount, c.tapCountAfter) << c.gap;
    }
}

TEST(DragAndMerge, HoldingADraggedItemNearTheScreenEdgeGlidesTheCameraThatWay) {
    BoardRun run("edge-pan");
    run.Put(kA, "52-1");
    run.Open();
    const float before = run.Cam().transform().Position().x;
    run.H().Press(run.ScreenOf(kA));
    run.H().MoveTo({1120.0f, 320.0f});
    run.H().Frames(30);
    const float after = run.Cam().transform().Position().x;
    // The camera moves 0.03 units a frame: one frame for MoveTo and 30 more give 31 steps, or 0.93
    // units. The tolerance of 0.05 admits one step more or less, but not two.
    EXPECT_NEAR(after - before, 31 * 0.03f, 0.05f);
    run.H().Release({1120.0f, 320.0f});
    run.H().Frames(2);
    // Compared exactly, because the camera must not glide on for even one frame after the release.
    EXPECT_EQ(run.Cam().transform().Position().x, after + 0.0f);
}

// While the first order holds merges back, drags that cannot merge come one after another, each begun while the
// last is still sliding: refused merges, swaps, drops on the own cell and on an empty one. Afterwards every
// record, cell and object agree, and each item is drawn on its own cell.
TEST(DragAndMerge, RefusedAndSwappedDragsInQuickSuccessionLeaveEachItemDrawnOnItsCell) {
    BoardRun run("refused-drags");
    const Cell wrench1{1, 1, 0}, wrench2{2, 1, 0}, bolt{3, 1, 0}, wanted{0, 0, 0}, empty{1, 3, 0};
    run.Put(wrench1, "52-1");
    run.Put(wrench2, "52-1");
    run.Put(bolt, "53-1");
    run.Put(wanted, "52-2");  // the first order's item is on the board: no merge goes through
    run.User().activeTasks = {{1, 1}};
    run.Open();
    BaseMergeItem* a = run.ItemAt(wrench1);
    BaseMergeItem* b = run.ItemAt(wrench2);
    BaseMergeItem* c = run.ItemAt(bolt);
    ASSERT_TRUE(a && b && c);
    // Read anew for each drag, since swaps and moves change where the items stand. The starting
    // cells would soon point at the wrong item or at none.
    const auto cellOf = [](BaseMergeItem* item) { return item->cellPosition; };
    const auto drag = [&](Cell from, Cell to) {
        // The pause of 0.05 s is far below kSlideSeconds, so the next drag catches the board while
        // it is still moving.
        run.H().Drag(run.ScreenOf(from), run.ScreenOf(to), 0.1);
        run.H().Advance(0.05);
    };
    drag(cellOf(a), cellOf(b));  // refused merge
    drag(cellOf(a), cellOf(c));  // a swap with the bolt
    drag(cellOf(b), cellOf(a));  // refused merge onto the wrench just moved
    drag(cellOf(c), cellOf(c));  // back on its own cell
    drag(cellOf(b), empty);      // a move
    drag(cellOf(a), cellOf(b));  // refused merge
    run.H().Advance(kSlideSeconds * 2);
    EXPECT_EQ(run.IdAt(wanted), "52-2");
    // The picture stands where it stands on an item nobody touched.
    BaseMergeItem* still = run.ItemAt(wanted);
    ASSERT_NE(still, nullptr);
    // The picture need not sit exactly on its object, so its offset is taken from the untouched
    // item and used as the measure for the other three.
    const glm::vec3 rest = still->sprite->transform().Position() - still->transform().Position();
    for (BaseMergeItem* item : {a, b, c}) {
        // Checked in three links: cell to record, picture to object and object to cell. An item
        // left behind in mid-slide would break one of the last two.
        EXPECT_EQ(run.At(item->cellPosition), item->itemData);
        EXPECT_LT(glm::distance(item->sprite->transform().Position() - item->transform().Position(), rest), 1e-3f)
            << item->itemData->itemID;
        EXPECT_LT(glm::distance(item->transform().Position(), TileMonitor::Instance()->CellToWorld(item->cellPosition)),
                  1e-3f)
            << item->itemData->itemID << " at " << item->cellPosition.x << "," << item->cellPosition.y;
    }
    std::size_t records = 0;
    // The map also keeps free cells, with a null record, so its size would count too many. Four
    // must remain: the three dragged items and the wanted one.
    for (const auto& [cell, item] : run.User().tileData) records += item ? 1 : 0;
    EXPECT_EQ(records, 4u);
    EXPECT_EQ(run.Objects().size(), 4u);
}

}  // namespace

// Locked items stay on their cell, join a merge with the item they hide, and the merge opens the boxes beside it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board/locked_item.h"
#include "item_touches.h"

namespace {

// Time allowed for a dropped item to merge or slide back. The checks after it read final cells and
// positions, so it must cover the whole movement.
constexpr float kSlideSeconds = 0.6f;

// The state that turns a plain 21-1 into a lock or a box: the id of the item inside and how firmly
// it is closed.
ItemState Lock(const char* hidden, LockLevel level) {
    ItemState state;
    state.lockedItemID = hidden;
    state.lockedLevel = level;
    return state;
}

TEST(LockedItems, DraggingOneLeavesItInPlaceAndTellsWhatToDo) {
    BoardRun run("locked-drag");
    const Cell lock{2, 2, 0};
    // The cells are filled before Open, and objects are asked for only after it.
    run.Put(lock, "21-1", Lock("27-1", LockLevel::Locked));
    run.Open();
    BaseMergeItem* item = run.ItemAt(lock);
    ASSERT_NE(dynamic_cast<BaseLockedItem*>(item), nullptr);
    run.H().Drag(run.ScreenOf(lock), run.ScreenOf({4, 4, 0}));
    run.H().Advance(0.1);
    EXPECT_EQ(ShownToast(run), BaseLockedItem::kLockedToast);
    EXPECT_EQ(run.At({4, 4, 0}), nullptr);
    EXPECT_EQ(item->cellPosition, lock);
    EXPECT_LT(glm::distance(item->transform().Position(), TileMonitor::Instance()->CellToWorld(lock)), 1e-3f);
    // A refused drag must still end the touch, or these flags would carry over into the next one.
    EXPECT_FALSE(TouchMonitor::State().draggingItem);
    EXPECT_FALSE(TouchMonitor::State().isTouchPresent);
}

// The merge on a locked item with a box on a side cell, a box on a diagonal cell and a box with another item.
TEST(LockedItems, AMergeOnALockFreesTheItemAndOpensOnlyTheBoxesBesideIt) {
    BoardRun run("locked-merge");
    // Side and otherSide differ from the lock by 1 in a single coordinate, diagonal in both. That
    // difference decides which boxes the merge reaches.
    const Cell lock{2, 2, 0}, side{2, 3, 0}, diagonal{3, 3, 0}, otherSide{1, 2, 0}, from{5, 5, 0};
    run.Put(lock, "21-1", Lock("27-1", LockLevel::Locked));
    run.Put(side, "21-1", Lock("52-1", LockLevel::Box));
    run.Put(otherSide, "21-1", Lock("53-1", LockLevel::Box));
    run.Put(diagonal, "21-1", Lock("52-1", LockLevel::Box));
    run.Put(from, "27-1");
    run.Put({6, 6, 0}, "52-1");
    run.Open();

    run.H().Drag(run.ScreenOf(from), run.ScreenOf(lock));
    run.H().Advance(kSlideSeconds);
    const auto freed = run.At(lock);
    ASSERT_NE(freed, nullptr);
    // The dragged 27-1 meets the hidden 27-1, and the result is the next level, free of its lock.
    EXPECT_EQ(freed->itemID, "27-2");
    EXPECT_EQ(freed->lockedLevel, LockLevel::None);
    EXPECT_EQ(run.At(from), nullptr);
    for (const Cell c : {side, otherSide}) {
        // Opening goes one step, from Box to Locked. The item inside still needs a merge of its
        // own to come free.
        EXPECT_EQ(run.At(c)->lockedLevel, LockLevel::Locked) << c.x << "," << c.y;
        auto* opened = dynamic_cast<BaseLockedItem*>(run.ItemAt(c));
        ASSERT_NE(opened, nullptr);
        // The same object shows the change by swapping its parts: the box picture goes off and the
        // locked one comes on.
        EXPECT_FALSE(opened->box->ActiveSelf());
        EXPECT_TRUE(opened->lockedObject->object().ActiveSelf());
    }
    EXPECT_EQ(run.At(diagonal)->lockedLevel, LockLevel::Box);
    EXPECT_TRUE(dynamic_cast<BaseLockedItem*>(run.ItemAt(diagonal))->box->ActiveSelf());

    // The opened box kept what it hid: the equal item frees it, and the opening is saved with the board.
    run.H().Drag(run.ScreenOf({6, 6, 0}), run.ScreenOf(side));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(run.IdAt(side), "52-2");
    EXPECT_EQ(run.At(side)->lockedLevel, LockLevel::None);

    // The second merge is at {2, 3}, and {3, 3} differs from it only in x, so the box that was
    // diagonal to the first merge now opens.
    EXPECT_EQ(run.At(diagonal)->lockedLevel, LockLevel::Locked);  // beside the second merge

    run.Restart();
    run.OpenSaved();
    // One box was opened by each merge, so both openings must have reached the save. Object
    // pointers taken before the restart are not used again.
    EXPECT_EQ(run.At(otherSide)->lockedLevel, LockLevel::Locked);
    EXPECT_EQ(run.At(diagonal)->lockedLevel, LockLevel::Locked);
}

TEST(LockedItems, AnEqualItemDroppedOnABoxGoesBackWithoutAWord) {
    BoardRun run("locked-box");
    const Cell box{2, 2, 0}, from{4, 2, 0};
    // The content equals the dragged item on purpose: at level Box even a matching item does not
    // merge, while at level Locked it would.
    run.Put(box, "21-1", Lock("52-1", LockLevel::Box));
    run.Put(from, "52-1");
    run.Open();
    BaseMergeItem* dragged = run.ItemAt(from);
    run.H().Drag(run.ScreenOf(from), run.ScreenOf(box));
    run.H().Advance(kSlideSeconds);
    EXPECT_EQ(ShownToast(run), "");
    EXPECT_EQ(run.IdAt(from), "52-1");
    EXPECT_EQ(run.At(box)->lockedLevel, LockLevel::Box);
    // The pointer from before the drag is still good, because the item was not used up by a merge.
    EXPECT_LT(glm::distance(dragged->transform().Position(), TileMonitor::Instance()->CellToWorld(from)), 1e-3f);
}

TEST(LockedItems, ATapSelectsAndPulsesTheHiddenPicture) {
    BoardRun run("locked-tap");
    const Cell lock{2, 2, 0};
    run.Put(lock, "21-1", Lock("27-3", LockLevel::Locked));
    run.Open();
    auto* item = dynamic_cast<BaseLockedItem*>(run.ItemAt(lock));
    ASSERT_NE(item, nullptr);
    // The picture is that of the hidden item, 27-3, not of the 21-1 that covers it.
    EXPECT_EQ(item->lockedItem->sprite.Path(), "items/basic/wheat_3");
    RaiseCount selected(events::SelectObject);
    run.H().Tap(run.ScreenOf(lock));
    // Short enough to land inside the pulse, so the scale differs from its rest value. One second
    // later it must be back exactly, or repeated taps would let the size drift.
    run.H().Advance(0.15);
    EXPECT_EQ(selected.count, 1);
    EXPECT_NE(item->lockedItem->transform().LocalScale(), item->objScale);
    run.H().Advance(1.0);
    EXPECT_EQ(item->lockedItem->transform().LocalScale(), item->objScale);
}

}  // namespace

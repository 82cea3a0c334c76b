#include <gtest/gtest.h>

#include "board/board_model_run.h"
#include "config/config_monitor.h"
#include "downloaded_config.h"

namespace {

// The board model run with the fixture's locked items for areas 0 and 1.
class LockedRun : public BoardModelRun {
public:
    LockedRun() {
        LayDownloadedConfig(DataFolder(), "locked_items_position_config", "locked_items",
                            "locked_items_positions_config.bin");
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        configs.forceReadAgain = true;
        configs.GetLockedItemsPositionConfig();
        configs.forceReadAgain = false;
        SetUpBoard();
    }
    void Open(std::int32_t area) { UserMonitor::Instance()->AddLockedItemsOnAreaUnlock(area); }
};

TEST(LockedItems, AnOpeningAreaFillsTheCellsOfEachLockLevelInOrder) {
    LockedRun run;
    run.Open(0);

    struct Expected {
        Cell cell;
        const char* lockedItemID;
        LockLevel level;
    };
    // Locked items take the first list of lock level 1; the item without a lock level and the boxes share the
    // list of level 2.
    for (const Expected& e :
         {Expected{{0, 0, 0}, "27-2", LockLevel::Locked}, Expected{{1, 1, 0}, "27-2", LockLevel::Locked},
          Expected{{2, 0, 0}, "", LockLevel::None}, Expected{{3, 0, 0}, "35-1", LockLevel::Box},
          Expected{{3, 1, 0}, "35-1", LockLevel::Box}}) {
        const auto& item = run.user().tileData.at(e.cell);
        ASSERT_TRUE(item) << e.cell.x << "," << e.cell.y;
        EXPECT_EQ(item->itemID, "21-1");
        EXPECT_EQ(item->lockedItemID, e.lockedItemID);
        EXPECT_EQ(item->lockedLevel, e.level);
        EXPECT_EQ(item->chestOpenEndTime, kMinDateTime);
        EXPECT_FALSE(item->chestRewards);
        RecordingItem* object = run.ObjectAt(e.cell);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->transform().Position(), run.board().CellToWorld(e.cell));
    }
    EXPECT_FALSE(run.user().tileData.at(Cell{1, 0, 0}));  // the second list of lock level 1 is not used
    EXPECT_FALSE(run.user().tileData.at(Cell{2, 1, 0}));
    EXPECT_EQ(run.registry().GetItemCount("21-1"), 5);
}

TEST(LockedItems, AnAreaWithoutItemsOrWithoutAnEntryPlacesNothing) {
    LockedRun run;
    run.Open(1);
    run.Open(2);
    run.Open(-1);
    EXPECT_EQ(run.registry().GetItemCount("21-1"), 0);
}

}  // namespace

/*
 * Checks which pair of items the board hints at for a merge, and when that choice changes. Needs
 * sets the order, Place fills the cells and clears earlier hints, and Tick asks for one choice and
 * returns the pair as ids. The board remembers the items it has shown, so successive ticks move on
 * through the candidates and the order of calls matters.
 */
#include <gtest/gtest.h>

#include "board_model_run.h"
#include "core/modals/base_modal.h"
#include "core/modals/modal_monitor.h"
#include "engine/ui/canvas.h"
#include "orders/task_monitor.h"

namespace {

// A board whose objects are all made before the first choice, so each test chooses on a full board.
class Hints : public ::testing::Test {
protected:
    void SetUp() override { run.SetUpBoard(); }

    void Needs(std::vector<std::string> items) {
        auto tasks = std::make_shared<TasksConfig>();
        // One batch with one task; the active pair {1, 1} set below refers to this entry at index
        // 0 of both lists.
        tasks->tasksByBatch.resize(1);
        tasks->tasksByBatch[0].tasks.resize(1);
        tasks->tasksByBatch[0].tasks[0].itemsRequired = std::move(items);
        TaskMonitor::Instance()->tasksConfig = tasks;
        run.user().activeTasks = {{1, 1}};
    }
    void Place(std::vector<std::pair<Cell, std::string>> items) {
        for (const auto& [cell, id] : items) run.Make(cell, id);
        // Stopping the hint and clearing the memory are separate steps. With the memory left
        // filled, the next tick would pass over pairs already shown.
        run.board().StopMergeableAnim();
        run.board().mergeAnimShownItems.clear();
    }
    // The ids of the hinted pair after a tick of the routine, "" when none plays.
    std::string Tick() {
        run.board().CheckMergeableAnim(true, false);
        return Hinted();
    }
    std::string Hinted() {
        const auto& pair = run.board().pair1;
        if (pair.empty()) return "";
        // A hint is either no items or exactly two, and both must be pulsing whenever it is read.
        EXPECT_EQ(pair.size(), 2u);
        for (const auto& item : pair) EXPECT_TRUE(static_cast<RecordingItem*>(item.Get())->pulsing);
        return pair[0]->itemData->itemID + "+" + pair[1]->itemData->itemID;
    }

    BoardModelRun run;
};

TEST_F(Hints, CoinsFirstThenTowardsTheOrdersOneLevelBelowFirst) {
    Needs({"27-4"});
    Place({{{0, 0, 0}, "27-2"},
           {{1, 0, 0}, "27-2"},
           {{2, 0, 0}, "27-3"},
           {{3, 0, 0}, "27-3"},
           {{0, 1, 0}, "1-1"},
           {{1, 1, 0}, "1-1"}});
    // The order wants 27-4. Coins come before anything else, then 27-3, whose merge gives the
    // wanted item directly, then 27-2, which is two levels away.
    EXPECT_EQ(Tick(), "1-1+1-1");
    EXPECT_EQ(Tick(), "27-3+27-3");
    EXPECT_EQ(Tick(), "27-2+27-2");
    // Every candidate hinted: the memory is cleared and the order-related pairs start again.
    EXPECT_EQ(Tick(), "27-3+27-3");
}

TEST_F(Hints, ALockedBoxPairsWithAFreeItemOfItsContent) {
    Needs({"27-3"});
    // Made apart from Place, which takes no state. Place then clears whatever hint this may have
    // started.
    run.Make({0, 0, 0}, "21-1", {.lockedItemID = "27-2", .lockedLevel = LockLevel::Locked});
    Place({{{3, 1, 0}, "27-2"}});
    EXPECT_EQ(Tick(), "21-1+27-2");
}

TEST_F(Hints, AnyOtherPlainPairOnlyWhenNoOrderWantsItAndNeverAtTheTopOfAChain) {
    Needs({"43-1"});
    // Neither pair may be hinted: 27-7 is the last of its chain, and merging two 43-1 would use up
    // what the order asks for.
    Place({{{0, 0, 0}, "27-7"}, {{1, 0, 0}, "27-7"}, {{2, 0, 0}, "43-1"}, {{3, 0, 0}, "43-1"}});
    EXPECT_EQ(Tick(), "");
    Place({{{0, 1, 0}, "27-1"}, {{1, 1, 0}, "27-1"}});
    EXPECT_EQ(Tick(), "27-1+27-1");
}

TEST_F(Hints, ANewItemLeavesThePairAndARemovedOneMovesItAtOnce) {
    Place({{{0, 0, 0}, "27-1"}, {{3, 1, 0}, "27-1"}});
    EXPECT_EQ(Tick(), "27-1+27-1");
    // Both pointers are taken while the pair plays; the first is read only to find its cell before
    // that item is removed.
    auto* first = static_cast<RecordingItem*>(run.board().pair1[0].Get());
    auto* second = static_cast<RecordingItem*>(run.board().pair1[1].Get());
    run.Make({1, 0, 0}, "43-2");
    run.Make({2, 0, 0}, "43-2");
    EXPECT_EQ(Hinted(), "27-1+27-1");

    run.board().DestroyMergeItem(first->cellPosition);
    EXPECT_FALSE(second->pulsing);
    EXPECT_FALSE(second->playMergeSequence);
    // No tick was asked for. The removal itself made the new choice, and with a single 27-1 left
    // only the 43-2 pair remains.
    EXPECT_EQ(Hinted(), "43-2+43-2");
}

TEST_F(Hints, TheRoutineChoosesEveryFifteenSeconds) {
    Place({{{0, 0, 0}, "27-1"}, {{1, 0, 0}, "27-1"}, {{2, 0, 0}, "1-1"}, {{3, 0, 0}, "1-1"}});
    EXPECT_EQ(Hinted(), "");
    // At 60 frames a second this is 16 seconds, enough for one choice after 15 and too short for a
    // second.
    run.Frames(60 * 16);
    EXPECT_EQ(Hinted(), "1-1+1-1");
}

TEST_F(Hints, AModalStopsTheHintAndItsClosingLooksForOneAgain) {
    // The name after the last slash is the one GetModal is given, so the template has to be
    // registered before that call.
    ObjectTemplates::Register("Prefabs/Modals/Quiet", [](engine::World& world) -> engine::Object& {
        engine::Object& root = world.CreateObject("Quiet");
        auto& modal = root.Add<BaseModal>();
        modal.modalType = ModalType::Blocking;
        modal.container = &world.CreateObject("Panel", &root).transform();
        modal.canvasGroup = &root.Add<engine::CanvasGroup>();
        return root;
    });
    run.world().CreateObject("ModalLayer").SetTag(std::string(ModalMonitor::kModalLayerTag));
    Place({{{0, 0, 0}, "27-1"}, {{1, 0, 0}, "27-1"}});
    EXPECT_EQ(Tick(), "27-1+27-1");

    ModalMonitor& modals = *ModalMonitor::Instance();
    engine::Object* quiet = modals.GetModal("Quiet");
    ASSERT_TRUE(quiet);
    modals.ShowModal(*quiet, true);
    EXPECT_EQ(Hinted(), "");
    EXPECT_EQ(Tick(), "");  // nothing changes while it is open
    modals.CloseModal(*quiet->Get<BaseModal>());
    // One second is far less than the 15 of the routine, so the returning hint comes from the
    // closing.
    run.Frames(60);
    EXPECT_EQ(Hinted(), "27-1+27-1");
}

}  // namespace

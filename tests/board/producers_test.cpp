// Producers: two taps in a row launch one item for one energy onto the nearest free cell, and a producer that
// runs dry vanishes after its last item has landed.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board/producer_item.h"
#include "item_touches.h"

namespace {

constexpr Cell kProducer{3, 3, 0};
constexpr int kSide = 7;           // the opening board is 7 x 7
constexpr double kLanded = 1.0;    // the flight and its landing have ended by then
constexpr double kVanished = 1.6;  // and the producer's picture has gone

ItemState Products(std::vector<std::string> ids) {
    ItemState state;
    state.producerProductIDs = std::move(ids);
    return state;
}

constexpr std::int32_t kEnergy = 50;

std::vector<std::shared_ptr<ItemData>> Launched(BoardRun&, const std::string& id) {
    return ItemManager::Instance()->GetItemList(id);
}

TEST(Producers, TheSecondTapLaunchesAnItemForOneEnergyOntoANeighbouringCell) {
    BoardRun run("produce");
    run.Put(kProducer, "54-1", Products({"52-1", "52-1", "52-1"}));
    run.User().energy = kEnergy;
    run.Open();
    // The tap hint shows on the producer's canvas once it has settled on the board.
    auto* producer = dynamic_cast<BaseProducerSpawner*>(run.ItemAt(kProducer));
    ASSERT_NE(producer, nullptr);
    EXPECT_FALSE(producer->tapIcon->ActiveInHierarchy());
    run.H().Advance(1.1);
    EXPECT_TRUE(producer->tapIcon->ActiveInHierarchy());
    const std::int32_t energy = run.User().energy;
    run.H().Tap(run.ScreenOf(kProducer));
    EXPECT_TRUE(Launched(run, "52-1").empty());
    run.H().Advance(0.5);
    run.H().Tap(run.ScreenOf(kProducer));
    EXPECT_EQ(run.User().energy, energy - 1);
    const auto made = Launched(run, "52-1");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(run.At(kProducer)->producerProductIDs->size(), 2u);
    BaseMergeItem* flown = made.front()->mergeItem.Get();
    ASSERT_NE(flown, nullptr);
    EXPECT_LE(std::abs(flown->cellPosition.x - kProducer.x), 1);
    EXPECT_LE(std::abs(flown->cellPosition.y - kProducer.y), 1);
    run.H().Advance(kLanded);
    EXPECT_LT(glm::distance(flown->transform().Position(), TileMonitor::Instance()->CellToWorld(flown->cellPosition)),
              1e-3f);
    run.H().Tap(run.ScreenOf(kProducer));  // a steady rhythm launches on every tap
    EXPECT_EQ(Launched(run, "52-1").size(), 2u);
}

TEST(Producers, OnlyASecondTapWithinTwoSecondsOnTheSameProducerLaunches) {
    struct Case {
        const char* name;
        double gap;
        bool tapOtherBetween;
        bool launches;
    };
    for (const Case c :
         {Case{"quick", 0.5, false, true}, Case{"slow", 2.1, false, false}, Case{"other-between", 0.5, true, false}}) {
        SCOPED_TRACE(c.name);
        BoardRun run(std::string("second-tap-") + c.name);
        run.Put(kProducer, "54-1", Products({"52-1", "52-1"}));
        run.Put({0, 0, 0}, "27-1");
        run.User().energy = kEnergy;
        run.Open();
        run.H().Tap(run.ScreenOf(kProducer));
        if (c.tapOtherBetween) run.H().Tap(run.ScreenOf({0, 0, 0}));
        run.H().Advance(c.gap);
        run.H().Tap(run.ScreenOf(kProducer));
        EXPECT_EQ(Launched(run, "52-1").size(), c.launches ? 1u : 0u);
    }
}

// Quick double taps in a row, each starting while the item of the one before is still leaving the producer:
// every tap after the first launches, none is caught by the item in flight.
TEST(Producers, DoubleTapsInQuickSuccessionLaunchOnEveryTapAfterTheFirst) {
    BoardRun run("double-taps");
    run.Put(kProducer, "54-1", Products({"52-1", "52-1", "52-1", "52-1", "52-1"}));
    run.User().energy = kEnergy;
    run.Open();
    for (int pair = 0; pair < 2; ++pair) {
        run.H().Tap(run.ScreenOf(kProducer));
        run.H().Advance(0.12);
        run.H().Tap(run.ScreenOf(kProducer));
        run.H().Advance(0.12);
    }
    EXPECT_EQ(Launched(run, "52-1").size(), 3u);
    EXPECT_EQ(run.User().energy, kEnergy - 3);
}

TEST(Producers, ARunDryProducerVanishesAfterTheLandingAndLeavesWhatStandsOnItsCell) {
    BoardRun run("run-dry");
    run.Put(kProducer, "54-1", Products({"53-1"}));
    run.Put({0, 0, 0}, "27-1");
    run.User().energy = kEnergy;
    run.Open();
    auto* producer = dynamic_cast<BaseProducerSpawner*>(run.ItemAt(kProducer));
    ASSERT_NE(producer, nullptr);
    const std::int32_t energy = run.User().energy;
    TapTwice(run, kProducer);
    EXPECT_EQ(run.User().energy, energy - 1);  // the energy bar shows the spend at once
    ASSERT_EQ(Launched(run, "53-1").size(), 1u);
    // The spent producer has left the board; its picture stays until the item lands.
    EXPECT_EQ(run.At(kProducer), nullptr);
    EXPECT_TRUE(Launched(run, "54-1").empty());
    EXPECT_EQ(run.Objects().size(), 3u);
    // Meanwhile the player moves an item onto the cell it frees.
    run.H().Drag(run.ScreenOf({0, 0, 0}), run.ScreenOf(kProducer), 0.1);
    run.H().Advance(kLanded);
    EXPECT_TRUE(producer->glow->object().ActiveSelf());
    run.H().Advance(kVanished);
    EXPECT_EQ(run.IdAt(kProducer), "27-1");
    ASSERT_NE(run.ItemAt(kProducer), nullptr);
    EXPECT_EQ(run.Objects().size(), 2u);
}

TEST(Producers, OneSavedWhileItVanishesDoesNotComeBackFull) {
    BoardRun run("run-dry-saved");
    run.Put(kProducer, "54-1", Products({"53-1"}));
    run.User().energy = kEnergy;
    run.Open();
    TapTwice(run, kProducer);
    run.H().Advance(0.2);
    run.Restart();
    run.OpenSaved();
    EXPECT_TRUE(Launched(run, "54-1").empty());
    EXPECT_EQ(Launched(run, "53-1").size(), 1u);
}

TEST(Producers, ALaunchThatCannotHappenSpendsNoEnergy) {
    struct Case {
        const char* name;
        std::int32_t energy;
        bool fullBoard;
        std::vector<std::string> products;
        const char* toast;
        bool energyModal;
        std::size_t left;  // products left afterwards
    };
    const Case cases[] = {
        {"no-energy", 0, false, {"52-1"}, "", true, 1},
        {"no-space", 50, true, {"52-1"}, "Not enough space, consider selling or collecting items!", false, 1},
        {"no-such-level", 50, false, {"52-99"}, "Item Not Present", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardRun run(std::string("no-launch-") + c.name);
        run.Put(kProducer, "54-1", Products(c.products));
        if (c.fullBoard) {
            for (int x = 0; x < kSide; ++x)
                for (int y = 0; y < kSide; ++y)
                    if (Cell{x, y, 0} != kProducer) run.Put({x, y, 0}, "27-1");
        }
        run.User().energy = c.energy;
        run.Open();
        const std::size_t items = run.Objects().size();
        run.H().Tap(run.ScreenOf(kProducer));
        EXPECT_FALSE(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kBuyEnergyModal));
        run.H().Advance(0.5);
        run.H().Tap(run.ScreenOf(kProducer));
        run.H().Advance(0.1);
        EXPECT_EQ(run.User().energy, c.energy);
        EXPECT_EQ(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kBuyEnergyModal), c.energyModal);
        EXPECT_EQ(ShownToast(run), c.toast);
        EXPECT_EQ(run.At(kProducer)->producerProductIDs->size(), c.left);
        EXPECT_EQ(run.Objects().size(), items);
    }
}

// While the first order (a Hammer) leads, a producer gives nothing once the board holds a Hammer or a pair that
// merges towards it.
TEST(Producers, TheFirstOrderHoldsProducersBackOnceItsItemIsWithinReach) {
    struct Case {
        const char* name;
        std::vector<std::pair<Cell, std::string>> items;
        bool lockedWrench;
        bool holds;
    };
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"one-wrench", {{{0, 0, 0}, "52-1"}}, false, false},
        {"hammer", {{{0, 0, 0}, "52-2"}}, false, true},
        {"two-wrenches", {{{0, 0, 0}, "52-1"}, {{6, 0, 0}, "52-1"}}, false, true},
        {"wrench-and-locked-wrench", {{{0, 0, 0}, "52-1"}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardRun run(std::string("brake-") + c.name);
        run.Put(kProducer, "54-1", Products({"53-1", "53-1"}));
        for (const auto& [cell, id] : c.items) run.Put(cell, id);
        if (c.lockedWrench) {
            ItemState lock;
            lock.lockedItemID = "52-1";
            lock.lockedLevel = LockLevel::Locked;
            run.Put({6, 6, 0}, "21-1", lock);
        }
        run.User().activeTasks = {TaskID{1, 1}};
        run.User().energy = kEnergy;
        run.Open();
        auto* producer = dynamic_cast<BaseProducerSpawner*>(run.ItemAt(kProducer));
        ASSERT_NE(producer, nullptr);
        EXPECT_EQ(producer->CheckTutorialPhase(), c.holds);
        producer->Tap();
        producer->Tap();
        EXPECT_EQ(Launched(run, "53-1").size(), c.holds ? 0u : 1u);
    }
}

TEST(Producers, TheIdleBounceLoopsUntilStoppedAndLeavesTheRestScale) {
    BoardRun run("bounce");
    run.Put(kProducer, "54-1");
    run.Open();
    auto* producer = dynamic_cast<BaseProducerSpawner*>(run.ItemAt(kProducer));
    ASSERT_NE(producer, nullptr);
    producer->PlayerIdleBounce();
    run.H().Advance(0.5);
    EXPECT_NE(producer->transform().LocalScale(), producer->parentScale);
    run.H().Advance(5.0);  // into its second round
    EXPECT_TRUE(producer->playerIdleSeq.IsActive());
    producer->StopPlayerIdleBounce();
    EXPECT_FALSE(producer->playerIdleSeq.IsActive());
    producer->idleAnim.Kill();
    producer->transform().SetLocalScale(producer->parentScale);
    run.H().Advance(0.5);
    EXPECT_EQ(producer->transform().LocalScale(), producer->parentScale);
}

// A player stuck on a full board with nothing to merge is shown the producer whose items an order needs: it
// bounces while they stay idle, its taps only tell them the board is full, and a touch stops the bounce.
TEST(Producers, OnAFullBoardWithNothingToMergeTheNeededProducerBouncesForAnIdlePlayer) {
    BoardRun run("bounce-full-board");
    run.Put(kProducer, "54-1", Products({"53-1"}));
    // One item of each of many levels, so that no two are alike.
    const std::pair<int, int> chains[] = {{27, 7}, {37, 7}, {35, 7}, {43, 7}, {45, 6}, {50, 7}, {41, 6}, {55, 7}};
    std::vector<std::string> fillers;
    for (const auto& [family, levels] : chains)
        for (int level = 1; level <= levels; ++level)
            fillers.push_back(std::to_string(family) + "-" + std::to_string(level));
    std::size_t next = 0;
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y)
            if (Cell{x, y, 0} != kProducer) run.Put({x, y, 0}, fillers.at(next++));
    run.User().activeTasks = {TaskID{4, 3}};  // asks for hardware, which the toolbox gives
    run.User().energy = kEnergy;
    run.Open();
    auto* producer = dynamic_cast<BaseProducerSpawner*>(run.ItemAt(kProducer));
    ASSERT_NE(producer, nullptr);

    run.H().Advance(2.5);
    EXPECT_FALSE(producer->playerIdleSeq.IsActive());  // not idle long enough yet
    run.H().Advance(1.0);
    ASSERT_TRUE(producer->playerIdleSeq.IsActive());
    run.H().Advance(0.4);
    EXPECT_NE(producer->transform().LocalScale(), producer->parentScale);

    TapTwice(run, kProducer);
    EXPECT_EQ(ShownToast(run), "Not enough space, consider selling or collecting items!");
    EXPECT_EQ(run.User().energy, kEnergy);
    EXPECT_EQ(run.At(kProducer)->producerProductIDs->size(), 1u);
    run.H().Advance(2.5);  // the watcher's next look sees the touch
    EXPECT_FALSE(producer->playerIdleSeq.IsActive());
}

}  // namespace

// The board scene's watch over an idle player, and its fly animation.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board/idle_watcher.h"
#include "board/producer_item.h"
#include "core/events/events.h"
#include "core/modals/info_context.h"
#include "core/modals/modal_monitor.h"
#include "support/board_run.h"

namespace {

constexpr Cell kA{1, 1, 0};
constexpr Cell kB{3, 1, 0};

TEST(IdleWatcher, AnIdlePlayerIsReportedStuckEveryPassFromTheSecondOn) {
    BoardRun run("idle-stuck");
    run.Put(kA, "27-1");
    run.Put(kB, "27-1");
    run.Open();
    RaiseCount stuck(events::OnUserStuck);
    EXPECT_TRUE(idle_watcher::AnyMergePossible());
    run.H().Advance(2.0);
    EXPECT_EQ(stuck.count, 0);
    run.H().Advance(8.0);
    EXPECT_GE(stuck.count, 2);
    // A touch puts it off again.
    const int before = stuck.count;
    run.H().Tap(run.ScreenOf(kA));
    run.H().Advance(2.5);
    EXPECT_EQ(stuck.count, before);
}

TEST(IdleWatcher, OnlyPairsBelowTheTopOfAChainCountAsAMerge) {
    BoardRun run("idle-merge-check");
    run.Put(kA, "52-8");
    run.Put(kB, "52-8");
    run.Open();
    EXPECT_FALSE(idle_watcher::AnyMergePossible());
    // Without an order nothing is needed, so no producer is picked.
    EXPECT_EQ(idle_watcher::FindNeededProducer(), nullptr);
}

// With nothing to merge, the producer that makes what the head order needs bounces at every second look while the
// player stays idle; not while the tutorial's first batches lead, and neither it nor the stuck signal while a
// blocking modal is open.
TEST(IdleWatcher, TheNeededProducerBouncesEverySecondLookUnlessTheTutorialLeadsOrAModalBlocks) {
    struct Case {
        const char* name;
        std::int32_t batch;
        bool modal;
        bool bounces;
        bool stuck;
    };
    for (const Case c : {Case{"idle-bounce", 4, false, true, true}, Case{"idle-guided", 3, false, false, true},
                         Case{"idle-modal", 4, true, false, false}}) {
        SCOPED_TRACE(c.name);
        BoardRun run(c.name);
        run.Put(kA, "54-1");  // the toolbox, which gives the hardware of order (4, 3)
        run.User().activeTasks = {TaskID{c.batch, 3}};
        run.Open();
        if (c.modal) ModalMonitor::Instance()->OpenInfoModal(InfoContext::None, "Title", "A message", "OK");
        RaiseCount stuck(events::OnUserStuck);
        auto* producer = dynamic_cast<BaseProducerSpawner*>(run.ItemAt(kA));
        ASSERT_NE(producer, nullptr);
        run.H().Advance(3.5);
        EXPECT_EQ(producer->playerIdleSeq.IsActive(), c.bounces);
        run.H().Advance(3.0);
        EXPECT_FALSE(producer->playerIdleSeq.IsActive());
        run.H().Advance(3.0);
        EXPECT_EQ(producer->playerIdleSeq.IsActive(), c.bounces);
        EXPECT_EQ(stuck.count > 0, c.stuck);
    }
}

struct Flight {
    const char* name;
    float flyTime;
};

class FlyAnimation : public testing::TestWithParam<Flight> {};

TEST_P(FlyAnimation, RunsItsCallbacksInOrderAndEndsExactlyOnTheEnd) {
    BoardRun run(GetParam().name);
    run.Put(kA, "52-1");
    run.Open();
    BaseMergeItem& item = *run.ItemAt(kA);
    const int order = item.itemSortGroup->sortingOrder;
    std::vector<std::string> calls;
    EventDataFlyAnimation e;
    e.flyingObj = item;
    e.startPos = TileMonitor::Instance()->CellToWorld(kA);
    e.endPos = e.startPos + glm::vec3(2.0f, 1.0f, 0.0f);
    e.flyTime = GetParam().flyTime;
    e.precall = [&] { calls.push_back("pre"); };
    e.postcall = [&] { calls.push_back("post"); };
    EventMonitor::Instance()->TriggerEvent(events::StartFlyAnimation, e);
    EXPECT_EQ(calls, std::vector<std::string>{"pre"});
    EXPECT_EQ(item.itemSortGroup->sortingOrder, order + 1);
    if (e.flyTime > 0.0f) {
        run.H().Advance(e.flyTime * 0.5);
        // Halfway the curve stands above the straight way.
        const glm::vec3 straight = (e.startPos + e.endPos) * 0.5f;
        EXPECT_GT(item.transform().Position().y, straight.y + 0.2f);
    }
    run.H().Advance(e.flyTime + 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "post"}));
    EXPECT_LT(glm::distance(item.transform().Position(), e.endPos), 1e-4f);
    EXPECT_EQ(item.itemSortGroup->sortingOrder, order);
}

INSTANTIATE_TEST_SUITE_P(Flights, FlyAnimation, testing::Values(Flight{"fly-at-once", 0.0f}, Flight{"fly-curve", 1.0f}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::erase(n, '-');
                             return n;
                         });

}  // namespace

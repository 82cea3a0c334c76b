/*
 * Checks the queue of actions that wait for their scene, their time and the absence of a blocking
 * modal. Queue adds an entry whose action writes its name into ran, Resume lets the polling start,
 * and frames then drive the passes, so ran shows what was run and in which order. ModalStage
 * supplies the scene and the modals that hold entries back. Nothing runs until Resume has been
 * called.
 */
#include "core/waitlist/waitlist_monitor.h"

#include <gtest/gtest.h>

#include "core/modals/modal_stage.h"

namespace {

using Ran = std::vector<std::string>;

struct WaitlistRun : ::testing::Test {
    CoreRun run;
    // The stage is built on run, so run has to stay declared above it.
    ModalStage stage{run};
    WaitlistMonitor& waitlist = *WaitlistMonitor::Instance();
    Ran ran;

    // The defaults make an entry that may run at the first pass on the board scene: no start time,
    // no wait and normal priority. It still asks that no blocking modal is open.
    void Queue(std::string name, WaitlistType type = WaitlistType::None, std::int64_t startTime = 0,
               std::int64_t wait = 0, Priority priority = Priority::NORMAL) {
        waitlist.AddNewWaitlist([this, name] { ran.push_back(name); }, type, ModalStage::kBoard, startTime, wait, true,
                                priority);
    }
    // Frames of a quarter second, so that the game time moves in exact steps.
    void Seconds(double seconds) { run.Frames(static_cast<int>(seconds * 4.0 + 0.5), 0.25); }
};

// The start time is in milliseconds and the wait in seconds. Game time counts in whole seconds and
// must be greater than start plus wait: with 2000 and 1 the limit is 3, so 3.75 s still counts as
// 3 and fails, and 4.0 s passes.
TEST_F(WaitlistRun, TheConditionsOfAnEntry) {
    struct Case {
        const char* what;
        std::string scene;
        std::int64_t startTime;
        std::int64_t wait;
        double gameSeconds;
        bool blockingModal;
        bool checkNoModal;
        bool valid;
    };
    const Case cases[] = {
        {"any scene", "", 0, 0, 0, false, true, true},
        {"its scene", ModalStage::kBoard, 0, 0, 0, false, true, true},
        {"another scene", ModalStage::kOther, 0, 0, 0, false, true, false},
        {"no start time ignores the wait", "", 0, 5, 0, false, true, true},
        {"the wait has not passed", "", 2000, 1, 3.75, false, true, false},
        {"exactly the wait is not enough", "", 2000, 1, 3.0, false, true, false},
        {"more than the wait", "", 2000, 1, 4.0, false, true, true},
        {"a blocking modal holds it", "", 0, 0, 0, true, true, false},
        {"unless it does not ask", "", 0, 0, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage starts over for each case, so neither the game time nor an open modal carries
        // over from the case before.
        stage.Restart();
        run.Frames(static_cast<int>(c.gameSeconds * 4.0 + 0.5), 0.25);
        if (c.blockingModal) stage.Open("A");
        const Waitlist entry(WaitlistType::None, {c.scene, c.startTime, c.wait, c.checkNoModal}, [] {});
        EXPECT_EQ(entry.CheckValid(), c.valid);
    }
}

// Time alone does not start the queue: two seconds pass and the entry stays where it is, with no
// polling, until Resume.
TEST_F(WaitlistRun, NothingRunsBeforeResumeAndThenAtTheFirstPass) {
    Queue("reward");
    Seconds(2.0);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(waitlist.IsPolling());
    waitlist.Resume();
    run.Frames(1);
    EXPECT_EQ(ran, (Ran{"reward"})) << "the first pass comes on the next frame";
    EXPECT_FALSE(waitlist.IsPolling()) << "an empty list stops polling";
}

TEST_F(WaitlistRun, ATimedEntryRunsAtTheFirstPassPastItsWait) {
    waitlist.Resume();
    Seconds(2.0);
    // The entry starts at the current game time of 2 s with a wait of 1 s. It is still held at 3.5
    // s, which counts as 3, and has run by 4.5 s.
    Queue("hint", WaitlistType::None, WaitlistMonitor::GameTimeMillis(), 1);
    Seconds(1.5);
    EXPECT_TRUE(ran.empty()) << "three whole seconds are not past two and one";
    Seconds(1.0);
    EXPECT_EQ(ran, (Ran{"hint"}));
}

TEST_F(WaitlistRun, ABlockingModalHoldsEverythingUntilItClosesThenFrontFirst) {
    waitlist.Resume();
    BaseModal& modal = stage.Open("A");
    Queue("second");
    // A HIGH entry goes to the front of the queue, ahead of what was queued earlier, so the order
    // of running is the reverse of the order of queueing here.
    Queue("first", WaitlistType::None, 0, 0, Priority::HIGH);
    Seconds(2.0);
    EXPECT_TRUE(ran.empty());
    stage.Modals().CloseModal(modal);
    Seconds(1.5);
    EXPECT_EQ(ran, (Ran{"first", "second"}));
}

// Running a RewardCollect entry sets the pause itself, in the middle of the pass, so the level up
// behind it stays queued although its own conditions hold. It runs only after SetPause(false).
TEST_F(WaitlistRun, APausingKindStopsThePassAndEverythingAfterUntilCleared) {
    waitlist.Resume();
    Queue("reward", WaitlistType::RewardCollect);
    Queue("level up", WaitlistType::Levelup);
    Seconds(2.0);
    EXPECT_EQ(ran, (Ran{"reward"}));
    EXPECT_TRUE(waitlist.IsWaitlistPaused());
    waitlist.SetPause(false);
    Seconds(0.5);
    EXPECT_EQ(ran, (Ran{"reward", "level up"}));
}

// The list grows while the pass walks over it, so the pass must not rely on iterators or a length
// taken before the action ran. Two frames are enough because the inner entry does not wait for
// another pass.
TEST_F(WaitlistRun, ActionsMayQueueMoreWhichTheSamePassLooksAt) {
    waitlist.Resume();
    waitlist.AddNewWaitlist(
        [this] {
            ran.push_back("outer");
            Queue("inner");
        },
        WaitlistType::None, ModalStage::kBoard, 0, 0, true, Priority::NORMAL);
    run.Frames(2);
    EXPECT_EQ(ran, (Ran{"outer", "inner"}));
}

// The conditions are checked again just before each entry, not once for the whole pass. The count
// of 1 shows that the entry that opened the modal has left the list and the held one has stayed.
TEST_F(WaitlistRun, AnActionThatOpensAModalHoldsBackTheRestOfThePass) {
    waitlist.Resume();
    waitlist.AddNewWaitlist([this] { stage.Open("A"); }, WaitlistType::None, "", 0, 0, true, Priority::NORMAL);
    Queue("later");
    Seconds(1.0);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(waitlist.Count(), 1u);
}

TEST_F(WaitlistRun, ReloadDropsEverythingAndPollingStops) {
    waitlist.Resume();
    // The open modal keeps both entries waiting, which keeps the polling alive until Reload.
    // Closing it afterwards shows that the entries are gone and not merely held.
    stage.Open("A");
    Queue("a");
    Queue("b");
    run.Frames(2);
    EXPECT_TRUE(waitlist.IsPolling());
    waitlist.Reload();
    Seconds(1.0);
    EXPECT_FALSE(waitlist.IsPolling());
    stage.Modals().CloseTopModal();
    Seconds(1.0);
    EXPECT_TRUE(ran.empty());
}

TEST_F(WaitlistRun, QueriesOverTheQueue) {
    Queue("a", WaitlistType::Levelup);
    Queue("b", WaitlistType::Task1Items);
    Queue("c", WaitlistType::Levelup);
    Queue("d", WaitlistType::HouseInstall, 0, 0, Priority::HIGH);
    EXPECT_TRUE(waitlist.AnyHighPriorityWaitlist(WaitlistType::HouseInstall));
    EXPECT_EQ(waitlist.GetCountByType(WaitlistType::Levelup), 2);
    // Only one entry survives although two have the Levelup type: the one queued last, c. The
    // entry a is dropped together with the other types.
    waitlist.RemoveAllExcept(WaitlistType::Levelup);
    EXPECT_EQ(waitlist.Count(), 1u);
    waitlist.Resume();
    run.Frames(2);
    EXPECT_EQ(ran, (Ran{"c"}));
}

}  // namespace

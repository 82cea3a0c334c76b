// Duplicate bubbles played by touches: burst for gems into the copy they hold, or left to expire into a coin.
#include <gtest/gtest.h>

#include <chrono>

#include "board/board_touches.h"
#include "board/duplicate_bubble_item.h"
#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/time/zr_time.h"

namespace {

using board_touches::TapPart;
using board_touches::Toast;

// Places a bubble whose age is set through the stored spawn time, opens the board and follows the
// bubble to its burst or its expiry. PutBubble has to run before Open, because the remaining time
// and the first-time popup are settled from what it stores. The countdown is read from the
// bubble's own timer and runs on with Advance, so the steps of a test add up.
constexpr Cell kBubble{2, 1, 0};
constexpr const char* kBubbleID = "23-1";
constexpr const char* kCopy = "27-4";
constexpr double kPopupSeconds = 0.5;

// A bubble offering a copy, made `age` seconds ago, with the first-bubble popup already seen.
void PutBubble(BoardRun& run, double age, bool seenBefore = true) {
    // Written for each bubble, so that no test depends on what another one left in the
    // preferences.
    ZRPlayerPrefs::SetBool(std::string(Prefs::GamePrefs::DuplicateBubbleItem), seenBefore);
    run.User().lastBubbleSpawnTime =
        ZRTime::DeviceUtcNow() - std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(age));
    ItemState state;
    // The record's own id stays that of the bubble; the copy it offers is kept beside it in the
    // state.
    state.duplicateBubbleID = kCopy;
    run.Put(kBubble, kBubbleID, state);
}

// Gives null when the cell is empty or holds something other than a bubble, for example the copy
// after a burst.
DuplicateBubbleItem* BubbleAt(BoardRun& run) {
    BaseMergeItem* item = run.ItemAt(kBubble);
    return item ? dynamic_cast<DuplicateBubbleItem*>(item) : nullptr;
}

TEST(DuplicateBubble, BurstWithExactlyItsPriceGivesTheCopyAndLeavesNoGems) {
    BoardRun run("bubble-burst");
    PutBubble(run, 10.0);
    run.User().gems = run.User().duplicateBubbleGemCost;
    run.Open();
    DuplicateBubbleItem* bubble = BubbleAt(run);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->bubblePopup->ActiveSelf());
    // A bubble lives 60 s, so one made 10 s ago has about 50 left.
    EXPECT_NEAR(bubble->duplicateItemBubbleTimer, 50.0f, 1.0f);
    EXPECT_EQ(bubble->duplicateItemSprite->sprite.Path(), "items/basic/wheat_4");
    engine::Object* visual = run.World().FindByName(DuplicateBubbleItem::kVisualName);
    ASSERT_NE(visual, nullptr);
    const engine::Object* bubbleObject = &bubble->object();  // compared only, once the bubble has gone
    EXPECT_EQ(visual->Parent(), bubbleObject);

    run.H().Tap(run.ScreenOf(kBubble));
    run.H().Advance(kPopupSeconds);
    ASSERT_TRUE(bubble->bubblePopup->ActiveSelf());
    board_touches::LookAt(run, "bubble");
    // The burst replaces the bubble, so its pointer is not followed after this tap.
    TapPart(*bubble, run, "Popups/BubblePopup/Burst");
    run.H().Advance(kPopupSeconds);
    EXPECT_EQ(run.IdAt(kBubble), kCopy);
    EXPECT_EQ(run.User().gems, 0);
    EXPECT_NE(run.ItemAt(kBubble), nullptr);
    // The film has let go of the bubble and stays for the next one.
    EXPECT_NE(visual->Parent(), bubbleObject);
}

TEST(DuplicateBubble, BurstShortOfGemsSaysSoAndKeepsTheBubble) {
    BoardRun run("bubble-short");
    PutBubble(run, 10.0);
    // One gem short is the closest case that must fail, and it must take none of the gems.
    run.User().gems = run.User().duplicateBubbleGemCost - 1;
    run.Open();
    run.H().Tap(run.ScreenOf(kBubble));
    run.H().Advance(kPopupSeconds);
    TapPart(*BubbleAt(run), run, "Popups/BubblePopup/Burst");
    EXPECT_EQ(Toast(run), DuplicateBubbleItem::kNoGemsToast);
    EXPECT_EQ(run.IdAt(kBubble), kBubbleID);
    EXPECT_EQ(run.User().gems, run.User().duplicateBubbleGemCost - 1);
    EXPECT_GT(BubbleAt(run)->duplicateItemBubbleTimer, 0.0f);
}

TEST(DuplicateBubble, OneRestoredAfterItsLifetimeExpiresASecondLaterIntoACoin) {
    BoardRun run("bubble-expire");
    PutBubble(run, 61.0);
    run.Open();
    ASSERT_NE(BubbleAt(run), nullptr);
    // At 61 s the bubble is already overdue, yet it is given one more second instead of vanishing
    // on opening.
    EXPECT_NEAR(BubbleAt(run)->duplicateItemBubbleTimer, 1.0f, 0.1f);
    run.H().Advance(0.5);
    EXPECT_EQ(run.IdAt(kBubble), kBubbleID);
    run.H().Advance(1.0);
    const std::string left = run.IdAt(kBubble);
    // Either coin is accepted, as the test does not fix which of the two is left.
    EXPECT_TRUE(left == "1-2" || left == "1-3") << left;
}

TEST(DuplicateBubble, TheVeryFirstBubbleOpensItsPopupByItself) {
    BoardRun run("bubble-first");
    PutBubble(run, 1.0, false);
    run.Open();
    run.H().Advance(kPopupSeconds);
    EXPECT_TRUE(BubbleAt(run)->bubblePopup->ActiveSelf());
    // The fallback is false, so true can only come from a stored value, and PutBubble stored
    // false.
    EXPECT_TRUE(ZRPlayerPrefs::GetBool(std::string(Prefs::GamePrefs::DuplicateBubbleItem), false));
}

TEST(DuplicateBubble, BackFromALongerBackgroundStayOneSecondRemains) {
    BoardRun run("bubble-background");
    PutBubble(run, 10.0);
    run.Open();
    run.H().Background(120.0);
    // About 50 s were left and 120 s passed, so the time ran out while away and the same last
    // second is granted.
    EXPECT_NEAR(BubbleAt(run)->duplicateItemBubbleTimer, 1.0f, 0.1f);
}

}  // namespace

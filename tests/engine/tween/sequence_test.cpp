/*
 * Plays sequences frame by frame and checks when their items run, what they write and which
 * callbacks are heard. Each test builds its sequence completely before the first Step, because a
 * playing sequence takes no more items. Steps last a quarter second, so the expected values can be
 * read straight off the timeline, and callbacks leave their names in the log of the TweenRun.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/tween/tween_run.h"

using namespace engine;

namespace {

// Open at 0; a [0, 1] with b [0, 0.5] beside it and c [0.25, 0.5] put in; a note at 0.75; a pause to 1.5; close.
Sequence Storyboard(TweenRun& t) {
    auto tw = t.Make();
    Transform& a = t.Target();
    Sequence seq = tw.MakeSequence();
    seq.AppendCallback(t.Note("open"));
    // Append puts an item at the current end, so this one fills 0 to 1. Join below shares its
    // start, and Insert names a time of its own; neither makes the sequence longer here.
    seq.Append(tw.MoveLocalX(a, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(t.Note("a")));
    seq.Join(tw.ScaleY(a, 2.0f, 0.5f).OnComplete(t.Note("b")));
    seq.Insert(0.25f, tw.RotateZ(a, 90.0f, 0.25f).OnStart(t.Note("c starts")));
    seq.AppendInterval(0.5f);
    // Sits at 1.5, after the pause. The callback put in next lands at 0.75 and runs first, so time
    // decides the order and not the order of these calls.
    seq.AppendCallback(t.Note("close"));
    seq.InsertCallback(0.75f, t.Note("middle"));
    seq.OnComplete(t.Note("done"));
    return seq;
}

}  // namespace

TEST(Sequence, RunsItsItemsAndCallbacksAtTheirTimes) {
    TweenRun t;
    Sequence seq = Storyboard(t);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 7; ++i) {
        t.Step();
        // Takes the log and leaves it empty, so each entry of frames holds only what that one step
        // caused.
        frames.push_back(std::exchange(t.log, {}));
    }
    // The first step covers 0 to 0.25 with both ends included, so it opens the sequence and also
    // starts c. The fifth, to 1.25, falls in the pause, and the seventh comes after the end.
    const std::vector<std::vector<std::string>> expected = {{"open", "c starts"}, {"b"}, {"middle"}, {"a"}, {},
                                                            {"close", "done"},    {}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(t.Target().LocalPosition().x, 1.0f);
    EXPECT_EQ(t.Target().LocalScale().y, 2.0f);
    EXPECT_EQ(t.Target().LocalEuler().z, 90.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, CompletingRunsWhatIsLeftInTheOrderOfItsTimes) {
    TweenRun t;
    Sequence seq = Storyboard(t);
    t.Step();
    t.log.clear();
    seq.Complete();
    // At 0.25 the opening and the start of c are already past and are not heard again. The rest
    // follows by time: b at 0.5, middle at 0.75, a at 1, then the close and the sequence's own
    // end.
    EXPECT_EQ(t.log, (std::vector<std::string>{"b", "middle", "a", "close", "done"}));
    EXPECT_EQ(t.Target().LocalEuler().z, 90.0f);
    EXPECT_FALSE(seq.IsActive());

    TweenRun quiet;
    Sequence other = Storyboard(quiet);
    quiet.Step();
    quiet.log.clear();
    // Passing false silences the callbacks but still brings each target to its end value.
    other.Complete(false);
    EXPECT_TRUE(quiet.log.empty());
    EXPECT_EQ(quiet.Target().LocalPosition().x, 1.0f);
    EXPECT_EQ(quiet.Target().LocalScale().y, 2.0f);
}

TEST(Sequence, EachTweenStartsFromWhereTheOneBeforeLeftIt) {
    TweenRun t;
    auto tw = t.Make();
    Transform& truck = t.Target();
    Sequence drive = tw.MakeSequence();
    drive.Append(tw.Move(truck, {2.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        truck.SetLocalEuler({0.0f, 0.0f, -10.0f});
    }));
    drive.Append(tw.Move(truck, {2.0f, 3.0f, 0.0f}, 1.0f).SetEase(Ease::Linear));
    t.Step(6);
    // Six steps are 1.5 seconds, half way through the second move. Had that move taken its start
    // when it was made, at x = 0, x would now be 1 and not 2.
    EXPECT_EQ(truck.Position(), glm::vec3(2.0f, 1.5f, 0.0f));
    EXPECT_EQ(truck.LocalEuler().z, -10.0f);
}

TEST(Sequence, EndlessPulseRestartsEachRoundFromRestAndPausesThere) {
    TweenRun t;
    const glm::vec3 rest(0.6f, 0.6f, 1.0f);
    t.Target().SetLocalScale(rest);
    auto tw = t.Make();
    Transform& picture = t.Target();
    Sequence pulse = tw.MakeSequence();
    pulse.Append(tw.Scale(picture, rest * 0.85f, 0.25f).SetEase(Ease::InOutQuad));
    pulse.Append(tw.Scale(picture, rest * 1.1f, 0.25f).SetEase(Ease::InOutQuad));
    pulse.Append(tw.Scale(picture, rest * 0.9f, 0.25f).SetEase(Ease::InOutQuad));
    pulse.Append(tw.Scale(picture, rest, 0.25f).SetEase(Ease::InOutQuad));
    pulse.AppendInterval(0.5f);
    pulse.SetLoops(-1);
    // One round is four quarter-second tweens and a half-second pause, six steps in all, which the
    // three calls below add up to.
    for (int round = 0; round < 3; ++round) {
        t.Step();
        EXPECT_EQ(picture.LocalScale(), rest * 0.85f);
        t.Step(3);
        EXPECT_EQ(picture.LocalScale(), rest);
        t.Step(2);
        EXPECT_EQ(picture.LocalScale(), rest);
    }
    t.run.Frames(1, 0.125);  // half way down from rest in a later round
    EXPECT_EQ(picture.LocalScale(), rest + (rest * 0.85f - rest) * 0.5f);

    pulse.Pause();
    picture.SetLocalScale(rest);
    t.Step(3);
    EXPECT_EQ(picture.LocalScale(), rest);
    // Restart also sets the paused sequence going again, so one step without a call to Play
    // reaches the first target.
    pulse.Restart();
    t.Step();
    EXPECT_EQ(picture.LocalScale(), rest * 0.85f);
}

TEST(Sequence, PausedFromItsOwnCallbackHoldsAndGoesOnFromThere) {
    TweenRun t;
    const glm::vec3 rest(1.0f);
    auto tw = t.Make();
    bool spawning = false;
    int rounds = 0;
    Sequence idle = tw.MakeSequence();
    idle.AppendCallback([&] {
        // The pause takes hold inside the frame that is running: the shake that follows at the
        // same time must not get to write.
        if (spawning) idle.Pause();
    });
    idle.Append(tw.ShakeScale(t.Target(), 1.0f, glm::vec3(0.06f), 4, 90.0f, true, 11).SetEase(Ease::Linear));
    idle.AppendCallback([&] {
        t.Target().SetLocalScale(rest);
        ++rounds;
    });
    idle.SetLoops(-1);
    t.Step(4);
    EXPECT_EQ(rounds, 1);
    // This takes effect in the very next step, because the frame that ended the round has not yet
    // run the opening callback of the new one.
    spawning = true;
    t.Step();
    EXPECT_FALSE(idle.IsPlaying());
    const float held = idle.Elapsed();
    t.Step(8);
    EXPECT_EQ(idle.Elapsed(), held);
    EXPECT_EQ(t.Target().LocalScale(), rest);  // paused before the shake moved
    spawning = false;
    idle.Play();
    t.Step();
    EXPECT_NE(t.Target().LocalScale(), rest);
    // With the step above, these make four, a whole round: the frame that was paused at the
    // opening used up none of its time.
    t.Step(3);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(t.Target().LocalScale(), rest);
}

TEST(Sequence, KilledFromItsOwnCallbackWhenWhatItAnimatesHasGone) {
    TweenRun t;
    auto tw = t.Make();
    Object& glare = t.run.world.CreateObject("glare", &t.object);
    Handle<Object> shine = &glare;
    Sequence shineSeq = tw.MakeSequence();
    shineSeq.AppendCallback([&] {
        // The handle is empty once the object is gone, while the reference would dangle. The early
        // return keeps the line below from reaching through the empty handle.
        if (!shine) {
            shineSeq.Kill();
            t.log.push_back("killed");
            return;
        }
        shine->transform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    });
    shineSeq.Append(tw.MoveLocalX(glare.transform(), 1.0f, 0.5f));
    shineSeq.AppendInterval(0.5f);
    shineSeq.SetLoops(-1);
    t.Step(3);
    glare.Destroy();  // half way through a round: the move stops writing, the round goes on
    // The first of these steps ends the round at 1.0, and the second opens a new one, whose
    // callback finds the object gone.
    t.Step(2);
    EXPECT_EQ(t.log, (std::vector<std::string>{"killed"}));
    t.Step(4);
    EXPECT_EQ(t.log.size(), 1u);
    EXPECT_FALSE(shineSeq.IsActive());
    EXPECT_EQ(t.Live(), 0u);
}

TEST(Sequence, NestsWithPrependedPausesAndYoyoRounds) {
    TweenRun t;
    auto tw = t.Make();
    Sequence inner = tw.MakeSequence();
    inner.AppendCallback(t.Note("inner"));
    inner.Append(tw.MoveLocalX(t.Target(), 1.0f, 0.5f).SetEase(Ease::Linear));
    inner.SetLoops(2, LoopType::Yoyo);
    Sequence outer = tw.MakeSequence();
    outer.Append(inner);
    // Pushes what is already there back by half a second: the inner sequence, two rounds of 0.5,
    // now fills 0.5 to 1.5.
    outer.PrependInterval(0.5f);
    outer.AppendCallback(t.Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    inner.Pause();  // driven by the outer sequence, not on its own
    t.Step(1);
    EXPECT_TRUE(t.log.empty());
    t.Step(1);  // the inner sequence begins at the end of the pause
    EXPECT_EQ(t.log, (std::vector<std::string>{"inner"}));
    EXPECT_EQ(t.Target().LocalPosition().x, 0.0f);
    t.Step(2);
    EXPECT_EQ(t.Target().LocalPosition().x, 1.0f);
    t.Step();
    EXPECT_EQ(t.Target().LocalPosition().x, 0.5f);
    t.Step();
    EXPECT_EQ(t.Target().LocalPosition().x, 0.0f);
    // The backward round returns to time 0, where the inner callback sits, yet the note is heard
    // only once.
    EXPECT_EQ(t.log, (std::vector<std::string>{"inner", "outer"}));
}

TEST(Sequence, RefusesItemsOnceItPlays) {
    TweenRun t;
    auto tw = t.Make();
    Sequence seq = tw.MakeSequence();
    seq.Append(tw.MoveLocalX(t.Target(), 1.0f, 1.0f));
    Tween started = tw.MoveLocalY(t.Target(), 1.0f, 1.0f);
    t.Step();
    seq.Append(tw.MoveLocalX(t.Target(), 5.0f, 1.0f));  // too late: the sequence plays; the tween goes alone
    Sequence late = tw.MakeSequence();
    late.Append(started);  // too late: the tween plays
    late.Append(late);     // never itself
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
    EXPECT_TRUE(started.IsPlaying());
    t.Step(4);
    // Both tweens write x. The sequence ends one step before the lone tween, which therefore has
    // the last word with 5.
    EXPECT_EQ(t.Target().LocalPosition(), glm::vec3(5.0f, 1.0f, 0.0f));
}

TEST(Sequence, ItsOwnEaseBendsItsWholeTimeline) {
    TweenRun t;
    auto tw = t.Make();
    Sequence seq = tw.MakeSequence();
    seq.Append(tw.MoveLocalX(t.Target(), 1.0f, 1.0f).SetEase(Ease::Linear));
    seq.InsertCallback(0.25f, t.Note("quarter"));
    seq.SetEase(Ease::InQuad);
    t.Step();
    EXPECT_TRUE(t.log.empty());
    // In-quad turns a quarter of the time into 0.25 * 0.25 = 0.0625 of the way, still short of the
    // callback at 0.25.
    EXPECT_EQ(t.Target().LocalPosition().x, 0.0625f);
    t.Step();  // half the time is a quarter of the way on in-quad
    EXPECT_EQ(t.log, (std::vector<std::string>{"quarter"}));
    EXPECT_EQ(t.Target().LocalPosition().x, 0.25f);
    t.Step(2);
    EXPECT_EQ(t.Target().LocalPosition().x, 1.0f);
}

TEST(Sequence, EndsInTheFrameItsTimeIsUpOverFramesThatDoNotAddUpExactly) {
    TweenRun t;
    auto tw = t.Make();
    int frames = 0;
    int closedAt = 0;
    Sequence toast = tw.MakeSequence();
    toast.Append(tw.MoveLocalY(t.Target(), 175.0f, 1.0f).SetEase(Ease::OutQuart));
    toast.AppendInterval(2.0f);
    toast.AppendCallback([&] { closedAt = frames; });
    // The callback reads this same counter, so closedAt is the frame it ran in. Three seconds are
    // 180 frames, and a sum of sixtieths that falls a hair short of 3 must not push it to 181.
    for (frames = 1; frames <= 200; ++frames) t.run.Frames(1, 1.0 / 60.0);
    EXPECT_EQ(closedAt, 180);
    EXPECT_EQ(t.Target().LocalPosition().y, 175.0f);
}

/*
 * Tests how sequences place, run, loop, complete and kill the tweens and callbacks put into them.
 * A test builds a sequence, calls Play, and moves time on with Step, which keeps its own running
 * clock beside the manager's frames. Callbacks made by Mark write their name and that clock's time
 * to a shared log, so one comparison checks both order and timing. The logged time is the end of
 * the frame in which a callback ran, so step sizes are part of the expected values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace Engine::Tweening::Testing {
namespace {

class SequenceTest : public TweenFixture {
 protected:
  // Sequence time as measured by the frames run so far.
  float now = 0.0f;
  void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame runs, so a callback is logged with the time at the end of
      // its frame. An element starting at 0 is therefore logged at 0.25 when steps are 0.25.
      now += dt;
      Frame(dt);
    }
  }
  std::vector<std::pair<std::string, float>> log;
  TweenCallback Mark(std::string name) {
    // The name is copied into the callback, while the clock and log are reached through the
    // fixture when the callback runs.
    return [this, name] { log.emplace_back(name, now); };
  }
};

TEST_F(SequenceTest, InsertionPointsOfAppendJoinInsert) {
  float a = 0, b = 0, c = 0, d = 0;
  Sequence s = DOTween::Sequence();
  s.Append(Linear(a, 1, 1.0f).OnStart(Mark("a")))                   // 0 .. 1
      .Join(Linear(b, 1, 0.5f).SetDelay(0.25f).OnStart(Mark("b")))  // 0.25 .. 0.75 (own delay moves it)
      .Append(Linear(c, 1, 1.0f).OnStart(Mark("c")))                // 1 .. 2
      .Insert(0.5f, Linear(d, 1, 2.0f).OnStart(Mark("d")))          // 0.5 .. 2.5
      .OnComplete(Mark("done"));
  // The inserted tween d ends last, at 0.5 + 2 = 2.5, beyond the end of c at 2.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  s.Play();
  // At 0.5 s, a is half done, b is 0.25 s into its 0.5 s, and d is just starting.
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(d, 0.0f);
  Step(0.25f, 8);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{
                     {"a", 0.25f}, {"b", 0.25f}, {"d", 0.5f}, {"c", 1.0f}, {"done", 2.5f}}));
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FLOAT_EQ(d, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachJoinedDelayMovesTheInsertionPointOn) {
  // Pieces joined with a delay d each start k x d after the sequence starts.
  std::vector<float> v(3, 0.0f);
  Sequence s = DOTween::Sequence();
  for (int k = 0; k < 3; ++k) {
    // A join lands where the previous piece starts, its delay included: 0.5, 1.0 and 1.5. The last
    // piece then ends at 2.5. The tweens hold references into v, so it must not be resized.
    s.Join(Linear(v[static_cast<std::size_t>(k)], 1, 1.0f).SetDelay(0.5f).OnStart(Mark("p" + std::to_string(k))));
  }
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  s.Play();
  Step(0.5f, 5);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"p0", 0.5f}, {"p1", 1.0f}, {"p2", 1.5f}}));
}

TEST_F(SequenceTest, BuiltPausedAndAnEmptySequenceCompletesOnItsFirstUpdate) {
  float a = 0;
  Sequence s = DOTween::Sequence().Append(Linear(a, 1, 1.0f));
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FALSE(s.IsPlaying());
  int done = 0;
  Sequence empty = DOTween::Sequence().OnComplete([&] { ++done; });
  empty.Play();
  // Play alone does not complete even an empty sequence; that waits for the next frame.
  EXPECT_EQ(done, 0);
  Step(0.01f);
  EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, StartDelayIsAppliedOnceAcrossLoops) {
  float a = 0;
  int steps = 0;
  Sequence s = DOTween::Sequence().Append(Linear(a, 1, 1.0f)).SetDelay(0.5f).SetLoops(2).OnStepComplete([&] {
    ++steps;
  });
  s.OnComplete(Mark("done"));
  s.Play();
  // Ten steps make 2.5 s: the 0.5 s delay once plus two loops of 1 s. A delay repeated per loop
  // would end at 3 s, after the last step.
  Step(0.25f, 10);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"done", 2.5f}}));
  EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, RestartLoopsReplayNestedCallbacksEveryPass) {
  float a = 0;
  int callbacks = 0, nestedCompletes = 0;
  Sequence s = DOTween::Sequence()
                   .AppendCallback([&] { ++callbacks; })
                   .Append(Linear(a, 4, 1.0f).OnComplete([&] { ++nestedCompletes; }))
                   .SetLoops(3);
  s.Play();
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 2.0f);
  Step(0.75f);  // into the second pass: the value snaps back to the start
  EXPECT_FLOAT_EQ(a, 1.0f);
  // This single step runs from 1.25 to 3.25 s and crosses two loop ends. The callbacks of the
  // passes in between must still run, which brings both counts to 3.
  Step(2.0f);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(nestedCompletes, 3);
  EXPECT_FLOAT_EQ(a, 4.0f);
}

TEST_F(SequenceTest, CompletingAYoyoSequenceLandsOnItsFinalPose) {
  for (int loops : {2, 3}) {
    float a = 0, b = 0;
    Sequence s = DOTween::Sequence().Append(Linear(a, 1, 1.0f)).Append(Linear(b, 1, 1.0f)).SetLoops(loops, LoopType::Yoyo);
    s.Play();
    // One pass lasts 2 s, so 2.5 s is 1.5 s on the timeline when going back: b is at a half and a
    // is still at its end.
    Step(2.5f);  // half way back through the second element
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    s.Complete();
    // An even number of yoyo loops ends where it began, an odd number at the far end.
    float expected = loops % 2 == 0 ? 0.0f : 1.0f;
    EXPECT_FLOAT_EQ(a, expected) << loops;
    EXPECT_FLOAT_EQ(b, expected) << loops;
  }
}

TEST_F(SequenceTest, TimeScaleChangedMidRunSpeedsUpTheRest) {
  float a = 0;
  Sequence s = DOTween::Sequence().Append(Linear(a, 1, 1.0f));
  s.OnComplete(Mark("done"));
  s.Play();
  Step(0.25f);
  s.SetTimeScale(3.0f);  // a tap: the running step goes three times faster
  // 0.125 s at triple speed adds 0.375 to the 0.25 already run. One more such step reaches 1.0 at
  // a clock time of 0.5, as the clock itself is not scaled.
  Step(0.125f);
  EXPECT_FLOAT_EQ(a, 0.625f);
  Step(0.125f);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"done", 0.5f}}));
}

TEST_F(SequenceTest, KillWithoutCompletingRunsNoCompletionStep) {
  float a = 0, b = 0;
  int completes = 0, nested = 0;
  Sequence s = DOTween::Sequence()
                   .Append(Linear(a, 1, 1.0f))
                   .Append(Linear(b, 1, 1.0f).OnComplete([&] { ++nested; }))
                   .OnComplete([&] { ++completes; });
  s.Play();
  Step(0.5f);
  s.Kill();
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(nested, 0);
  // A further frame must not move a killed sequence: a stays where it was and b never starts.
  Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.0f);

  float c = 0, d = 0;
  Sequence t = DOTween::Sequence()
                   .Append(Linear(c, 1, 1.0f))
                   .Append(Linear(d, 1, 1.0f).OnComplete([&] { ++nested; }))
                   .OnComplete([&] { ++completes; });
  t.Play();
  Step(0.5f);
  // Killing with completion first jumps to the end, running the nested and outer completions. Both
  // counters were still 0 after the first half, so 1 belongs to this call.
  t.Kill(true);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(nested, 1);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FLOAT_EQ(d, 1.0f);
}

TEST_F(SequenceTest, ClearedCompletionBackwardsCompleteFinishesWithoutIt) {
  float a = 0;
  int outer = 0, inner = 0;
  Sequence s = DOTween::Sequence().Append(Linear(a, 1, 1.0f).OnComplete([&] { ++inner; })).OnComplete([&] { ++outer; });
  s.Play();
  Step(0.5f);
  // Clears the outer completion only. Complete then goes to the end at 1, although the sequence
  // was set to play backwards just before.
  s.OnComplete(nullptr);
  s.PlayBackwards();
  s.Complete();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(outer, 0);
  EXPECT_EQ(inner, 1);  // the nested element's own completion still runs
}

TEST_F(SequenceTest, JoinCallbackRunsWhenTheLastElementStarts) {
  float a = 0, b = 0;
  Sequence s = DOTween::Sequence()
                   .Append(Linear(a, 1, 1.0f))
                   .Append(Linear(b, 1, 1.0f).OnStart(Mark("b")))
                   .JoinCallback(Mark("joined"))
                   .Join(DOTween::Sequence().OnStart(Mark("empty joined")));  // the same, built by hand
  s.Play();
  Step(0.5f, 3);
  // The callback joins the start of b at 1.0, not its end at 2.0. As a callback has no length, the
  // empty sequence joined after it lands at the same time, and ties run in the order they were
  // added.
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"b", 1.0f}, {"joined", 1.0f}, {"empty joined", 1.0f}}));
}

TEST_F(SequenceTest, IntervalsAndInsertedCallbacks) {
  float a = 0;
  Sequence s = DOTween::Sequence()
                   .Append(Linear(a, 1, 1.0f).OnStart(Mark("a")))
                   .AppendInterval(0.5f)
                   .AppendCallback(Mark("after interval"))
                   .PrependInterval(0.25f)
                   .InsertCallback(0.0f, Mark("at zero"));
  // The tween and interval make 1.5 s, and the prepended 0.25 s moves everything already present
  // back. The callback at 0 is inserted after that and so is not moved.
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
  s.Play();
  Step(0.25f, 7);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{
                     {"at zero", 0.25f}, {"a", 0.25f}, {"after interval", 1.75f}}));
}

TEST_F(SequenceTest, NestedSequencesAndSequenceEase) {
  float a = 0, b = 0;
  Sequence inner = DOTween::Sequence().Append(Linear(b, 1, 1.0f));
  Sequence outer = DOTween::Sequence().Append(Linear(a, 1, 1.0f)).Append(inner).SetEase(Ease::InQuad);
  outer.Play();
  Step(1.0f);  // eased: 0.5 of 2 s -> 0.25 of the timeline -> 0.5 s in
  EXPECT_FLOAT_EQ(a, 0.5f);
  // The nested sequence begins 1 s into the outer timeline, and easing has brought the timeline
  // only to 0.5 s.
  EXPECT_FLOAT_EQ(b, 0.0f);
  Step(0.5f);  // 0.75 -> 0.5625 of 2 s = 1.125 s
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.125f);
  inner.Kill();  // refused: the outer sequence controls it
  Step(1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, ElementsCannotBeAddedOnceStarted) {
  float a = 0, b = 0;
  Sequence s = DOTween::Sequence().Append(Linear(a, 1, 1.0f));
  s.Play();
  Step(0.25f);
  Tween late = Linear(b, 1, 1.0f);
  // Appending to a started sequence is refused, so the duration stays 1 and the late tween remains
  // independent.
  s.Append(late);
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);  // runs on its own
}

TEST_F(SequenceTest, YoyoRunsCallbacksBothWaysAndRestartReplaysThem) {
  float a = 0;
  Sequence s = DOTween::Sequence()
                   .Append(Linear(a, 1, 1.0f))
                   .InsertCallback(0.5f, Mark("half"))
                   .SetLoops(2, LoopType::Yoyo)
                   .SetAutoKill(false);
  s.Play();
  Step(0.75f, 3);  // 0.75 forward, 1.5 = 0.5 on the way back, 2.25 -> end
  // The second step lands exactly on 0.5 while going back, and the callback does not run there. It
  // runs in the next step, which moves past that point, hence 2.25.
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"half", 0.75f}, {"half", 2.25f}}));
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_TRUE(s.IsComplete());
  log.clear();
  s.Restart();
  // Restart replays from the beginning while the clock runs on from 2.25, so the callback is
  // logged at 3.0.
  Step(0.75f);
  EXPECT_EQ(log, (std::vector<std::pair<std::string, float>>{{"half", 3.0f}}));
}

TEST_F(SequenceTest, ManySkippedLoopsCompleteQuickly) {
  float a = 0;
  int steps = 0;
  Sequence s = DOTween::Sequence().Append(Linear(a, 1, 0.3f)).SetLoops(2147483647).OnStepComplete([&] { ++steps; });
  s.Play();
  Step(0.1f);
  // Completing must not walk through the billions of loops left, and the whole jump reports a
  // single step.
  s.Complete();
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace Engine::Tweening::Testing

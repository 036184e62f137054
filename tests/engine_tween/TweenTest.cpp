/*
 * Tests single tweens from creation to kill: delays, loops, callbacks, time scales, update phases,
 * targets and the specialised kinds for text, rotation, paths, punch and shake. A tween reads and
 * writes a local variable through a getter and setter, and the fixture's manager advances it when
 * a frame is run. A new tween waits for the next BeginFrame, which is why a test calls Frame, or
 * BeginFrame and Update by hand, before expecting movement. Returned handles may be dropped, since
 * the manager keeps its tweens running.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace Engine::Tweening::Testing {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, StartsOnTheFrameAfterCreationAndReadsStartAfterDelay) {
  float v = 0.0f;
  int starts = 0;
  Tween t = Linear(v, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
  // Calls Update without BeginFrame, so the manager is still in the frame that created the tween
  // and even the delay must not advance.
  manager.Update(UpdateType::Normal, 0.25f, 0.25f);  // same frame as creation: nothing
  EXPECT_EQ(t.ElapsedDelay(), 0.0f);
  Frame(0.25f);
  v = 6.0f;  // changed during the delay: the tween starts from here
  // The second 0.25 s uses up the delay. The tween starts now and reads its start value, 6, so
  // half its duration later it stands at 8, halfway to 10.
  Frame(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(v, 6.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(v, 8.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(v, 10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, CallbackOrderAndStepCompletePerLoop) {
  float v = 0.0f;
  std::vector<std::string> log;
  Linear(v, 1.0f, 0.5f)
      .SetLoops(3)
      .OnStart([&] { log.push_back("start"); })
      .OnStepComplete([&] { log.push_back("step"); })
      .OnComplete([&] { log.push_back("complete"); })
      .OnKill([&] { log.push_back("kill"); });
  // Six frames make exactly the three loops of 0.5 s. The last loop reports its step before
  // completion, and the automatic kill comes last.
  Frames(6, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, LoopTypes) {
  struct Row {
    LoopType type;
    float at[4];  // after 0.5, 1.25, 1.5 (end of loop 2), and when done (3 loops of 1 s)
  };
  // At 1.25 s a tween is a quarter into its second loop: Restart gives 2.5, Yoyo runs back from 10
  // to 7.5, and Incremental adds to the 10 already gained for 12.5.
  const Row rows[] = {
      {LoopType::Restart, {5.0f, 2.5f, 5.0f, 10.0f}},
      {LoopType::Yoyo, {5.0f, 7.5f, 5.0f, 10.0f}},
      {LoopType::Incremental, {5.0f, 12.5f, 15.0f, 30.0f}},
  };
  for (const Row& r : rows) {
    float v = 0.0f;
    Linear(v, 10.0f, 1.0f).SetLoops(3, r.type);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(v, r.at[0]) << static_cast<int>(r.type);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(v, r.at[1]) << static_cast<int>(r.type);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, r.at[2]) << static_cast<int>(r.type);
    // Goes far past the end at 3 s, and the value must still stop at the final pose. Incremental
    // ends at 3 * 10 = 30.
    Frame(5.0f);
    EXPECT_FLOAT_EQ(v, r.at[3]) << static_cast<int>(r.type);
  }
}

TEST_F(TweenTest, CompleteLandsOnTheFinalPoseOfYoyoLoops) {
  float even = 0.0f, odd = 0.0f;
  Tween a = Linear(even, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
  Tween b = Linear(odd, 10.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
  Frame(0.25f);
  // Complete skips the remaining loops. Two yoyo loops finish back at the start, 0, and three
  // finish at 10.
  a.Complete();
  b.Complete();
  EXPECT_FLOAT_EQ(even, 0.0f);
  EXPECT_FLOAT_EQ(odd, 10.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  float a = 0.0f, b = 0.0f;
  int completes = 0, kills = 0;
  Tween ta = Linear(a, 4.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tween tb = Linear(b, 4.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frame(0.25f);
  // A plain kill leaves the value where it is, a quarter of 4. Killing with completion moves it to
  // the end and runs OnComplete, while OnKill runs in both cases.
  ta.Kill();
  tb.Kill(true);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 4.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 2);
  // Stopping what has ended does nothing.
  ta.Complete();
  tb.Kill(true);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 2);
  // A frame after the kill must not move the value any further.
  Frame(1.0f);
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(TweenTest, CompleteWithoutAutoKillStaysAndRunsCompletionOnce) {
  float v = 0.0f;
  int completes = 0;
  Tween t = Linear(v, 1.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
  Frame(2.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  // The tween is still active because automatic kill is off, but completing it a second time must
  // not run the callback again.
  t.Complete();
  EXPECT_EQ(completes, 1);
  t.Restart();
  // Restart puts the start value back at once, without waiting for a frame, and lets completion
  // run a second time.
  EXPECT_FLOAT_EQ(v, 0.0f);
  Frame(2.0f);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, CompleteWhilePlayingBackwardsJumpsToTheEnd) {
  float v = 0.0f;
  int completes = 0;
  Tween t = Linear(v, 8.0f, 1.0f).OnComplete([&] { ++completes; });
  Frame(0.5f);
  // Passing nullptr removes the callback, so the counter stays at 0 when the tween completes.
  t.OnComplete(nullptr);
  t.PlayBackwards();
  t.Complete();
  // Complete goes to the end value, 8, whatever direction the tween was playing in.
  EXPECT_FLOAT_EQ(v, 8.0f);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PlayBackwardsRewindsAndPauses) {
  float v = 0.0f;
  int rewinds = 0;
  Tween t = Linear(v, 8.0f, 1.0f).OnRewind([&] { ++rewinds; });
  Frame(0.5f);
  t.PlayBackwards();
  Frame(0.25f);
  EXPECT_FLOAT_EQ(v, 2.0f);
  // Only 0.25 s is left on the way back, so the value stops at 0. Reaching the start pauses the
  // tween and reports one rewind; unlike reaching the end, it does not kill it.
  Frame(0.5f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_EQ(rewinds, 1);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, TimeScaleScaledAndUnscaledTime) {
  float scaled = 0.0f, real = 0.0f, fast = 0.0f;
  Linear(scaled, 1.0f, 1.0f);
  // SetUpdate(true) makes the tween follow the unscaled time, the second value given to Frame.
  Linear(real, 1.0f, 1.0f).SetUpdate(true);
  Tween f = Linear(fast, 1.0f, 1.0f);
  Frame(0.0f, 0.25f);  // game time stopped
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(real, 0.25f);
  Frame(0.25f);
  f.SetTimeScale(3.0f);  // changed mid-run
  Frame(0.125f);
  // 0.25 s at normal speed, then 0.125 s at triple speed. The new scale affects only the time
  // after it is set.
  EXPECT_FLOAT_EQ(fast, 0.25f + 0.375f);
  EXPECT_FLOAT_EQ(scaled, 0.375f);
}

TEST_F(TweenTest, EachPhaseAdvancesOnlyItsOwnTweens) {
  float normal = 0.0f, late = 0.0f, fixed = 0.0f;
  Linear(normal, 1.0f, 1.0f);
  Linear(late, 1.0f, 1.0f).SetUpdate(UpdateType::Late);
  Linear(fixed, 1.0f, 1.0f).SetUpdate(UpdateType::Fixed);
  // The fixture's Frame runs no Fixed phase, so the phases are called one by one here, under a
  // single BeginFrame.
  manager.BeginFrame();
  manager.Update(UpdateType::Fixed, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(fixed, 0.5f);
  EXPECT_FLOAT_EQ(normal, 0.0f);
  manager.Update(UpdateType::Normal, 0.25f, 0.25f);
  EXPECT_FLOAT_EQ(normal, 0.25f);
  EXPECT_FLOAT_EQ(late, 0.0f);
  manager.Update(UpdateType::Late, 0.25f, 0.25f);
  EXPECT_FLOAT_EQ(late, 0.25f);
}

TEST_F(TweenTest, APhaseChangeKeepsCreationOrderWithinThePhase) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  std::string order;
  Tween ta = Linear(a, 1.0f, 1.0f).OnUpdate([&] { order += 'a'; });
  Linear(b, 1.0f, 1.0f).SetUpdate(UpdateType::Late).OnUpdate([&] { order += 'b'; });
  Tween tc = Linear(c, 1.0f, 1.0f).SetUpdate(UpdateType::Fixed).OnUpdate([&] { order += 'c'; });
  // Both tweens join the Late phase after b was already there. They must still run in the order of
  // creation, a, b, c, and not in the order they moved.
  ta.SetUpdate(UpdateType::Late);
  tc.SetUpdate(UpdateType::Late);
  manager.BeginFrame();
  manager.Update(UpdateType::Normal, 0.25f, 0.25f);
  manager.Update(UpdateType::Fixed, 0.25f, 0.25f);
  // Neither the Normal nor the Fixed update may touch a tween that has moved to another phase.
  EXPECT_EQ(order, "");
  manager.Update(UpdateType::Late, 0.25f, 0.25f);
  EXPECT_EQ(order, "abc");
  ta.SetUpdate(UpdateType::Normal);
  ta.SetUpdate(UpdateType::Late);  // back before any update: still listed once
  manager.BeginFrame();
  manager.Update(UpdateType::Late, 0.25f, 0.25f);
  EXPECT_EQ(order, "abcabc");
  // Two late updates of 0.25 give 0.5. A tween listed twice would have advanced further and added
  // another letter to the order.
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(manager.TotalActiveTweens(), 3);
}

TEST_F(TweenTest, ACallbackThatReplacesItselfFinishesItsRun) {
  float v = 0.0f;
  std::vector<std::string> log;
  Tween t = Linear(v, 1.0f, 1.0f);
  std::string name = "first";
  // The callback holds its own copy of the name and replaces itself while running. The running
  // callable has to stay alive until it returns, or the name read after the replacement would
  // already be destroyed.
  t.OnUpdate([&, t, name]() mutable {
    t.OnUpdate([&] { log.push_back("second"); });
    log.push_back(name);  // reads its own capture after being replaced
  });
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, DelayedCallsFireOnALaterFrameAndCanBeKilledOrCompleted) {
  int fired = 0, cancelled = 0, forced = 0;
  DOVirtual::DelayedCall(0.01f, [&] { ++fired; });
  EXPECT_EQ(fired, 0);
  Tween cancel = DOVirtual::DelayedCall(0.01f, [&] { ++cancelled; });
  Tween force = DOVirtual::DelayedCall(10.0f, [&] { ++forced; });
  // Scheduled from inside a frame's tween update: still waits for the next frame.
  int nested = 0;
  // The outer call fires in the first frame below and creates the inner one during that update.
  // The inner one must wait for the second frame, even with a delay of 0.
  DOVirtual::DelayedCall(0.0f, [&] { DOVirtual::DelayedCall(0.0f, [&] { ++nested; }); });
  cancel.Kill();
  // Completing a delayed call runs it at once, with no frame needed and most of its 10 s still to
  // go.
  force.Complete();
  EXPECT_EQ(forced, 1);
  Frame(1.0f / 60.0f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(nested, 0);
  Frame(1.0f / 60.0f);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, UnscaledDelayedCallRunsWhileGameTimeIsStopped) {
  int scaled = 0, real = 0;
  DOVirtual::DelayedCall(0.5f, [&] { ++scaled; });
  DOVirtual::DelayedCall(0.5f, [&] { ++real; }, true);
  // Without a second argument, Frame uses the same 0 for unscaled time, so neither call moves
  // here. The next frame passes 0.5 s of unscaled time alone, which fires just the second call.
  Frames(4, 0.0f);
  Frame(0.0f, 0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, WholeNumbersAreCutTowardsZero) {
  std::uint64_t money = 1;
  int size = 1;
  DOTween::To([&] { return money; }, [&](std::uint64_t v) { money = v; }, std::uint64_t{10}, 1.0f)
      .SetEase(Ease::Linear);
  DOTween::To([&] { return size; }, [&](int v) { size = v; }, -9, 1.0f).SetEase(Ease::Linear);
  Frame(0.5f);
  EXPECT_EQ(money, 5u);  // 5.5
  EXPECT_EQ(size, -4);   // -4.0 exactly at 0.5; next step checks truncation of negatives
  Frame(0.05f);
  // Cutting towards zero turns -4.5 into -4, where rounding down would give -5.
  EXPECT_EQ(size, -4);   // -4.5
  EXPECT_EQ(money, 5u);  // 5.95

  std::uint64_t big = 0;
  // This value is beyond the signed 64-bit range and has more digits than a double can hold
  // exactly. Reaching it requires the end value itself to be written, not an interpolated one.
  const std::uint64_t end = 18'000'000'000'000'000'001ULL;
  DOTween::To([&] { return big; }, [&](std::uint64_t v) { big = v; }, end, 1.0f).SetEase(Ease::Linear);
  Frame(2.0f);
  EXPECT_EQ(big, end);  // exact at the end
}

TEST_F(TweenTest, SpeedBasedDurationFollowsDistance) {
  Vector3 p(0.0f);
  auto get = [&] { return p; };
  auto set = [&](const Vector3& v) { p = v; };
  // With SetSpeedBased the last number, 5, is a speed in units per second. The duration is worked
  // out from the distance, sqrt(36 + 64) = 10, giving 2 s.
  Tween t = DOTween::To(get, set, Vector3(6.0f, 8.0f, 0.0f), 5.0f).SetSpeedBased().SetEase(Ease::Linear);
  Frame(1.0f);
  EXPECT_FLOAT_EQ(t.Duration(), 2.0f);  // distance 10 at 5 per second
  EXPECT_NEAR(Distance(p, Vector3(3.0f, 4.0f, 0.0f)), 0.0f, 1e-5f);
  // Already there: completes on its first update.
  int done = 0;
  Vector3 q(1.0f);
  DOTween::To([&] { return q; }, [&](const Vector3& v) { q = v; }, Vector3(1.0f), 5.0f)
      .SetSpeedBased()
      .OnComplete([&] { ++done; });
  Frame(1.0f / 60.0f);
  // Zero distance gives nothing to travel, so one short frame is enough to complete.
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
  float a = 2.0f, b = 2.0f;
  // Relative treats 3 as an offset from the start value, 2, so the tween runs to 5 and passes 3.5
  // halfway.
  Linear(a, 3.0f, 1.0f).SetRelative();
  // From turns the direction round: b jumps to 10 and travels back to the 2 it held, passing 6
  // halfway.
  Linear(b, 10.0f, 1.0f).From();
  EXPECT_FLOAT_EQ(b, 10.0f);  // From sets the start at once
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 3.5f);
  EXPECT_FLOAT_EQ(b, 6.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(a, 5.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
}

TEST_F(TweenTest, TargetGroupsKillAndComplete) {
  // The integers serve only as distinct addresses to group tweens by; their values are not used.
  int targetA = 0, targetB = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int completes = 0;
  Linear(x, 1.0f, 1.0f).SetTarget(&targetA).OnComplete([&] { ++completes; });
  Linear(y, 1.0f, 1.0f).SetTarget(&targetA).OnComplete([&] { ++completes; });
  Linear(z, 1.0f, 1.0f).SetTarget(&targetB);
  EXPECT_TRUE(DOTween::IsTweening(&targetA));
  // Returns the number of tweens killed. Passing true also completes them, while the plain kill of
  // the other group below leaves z at 0.
  EXPECT_EQ(DOTween::Kill(&targetA, true), 2);
  EXPECT_EQ(completes, 2);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FALSE(DOTween::IsTweening(&targetA));
  EXPECT_EQ(DOTween::Kill(&targetB), 1);
  EXPECT_FLOAT_EQ(z, 0.0f);
  EXPECT_EQ(manager.TotalActiveTweens(), 0);
}

TEST_F(TweenTest, GotoAndElapsedShareIncludeLoops) {
  float v = 0.0f;
  Tween t = Linear(v, 10.0f, 1.0f).SetLoops(4);
  // Moves to 1.5 s across loops, one full loop and half of the next, without running a frame. The
  // tween is left paused.
  t.Goto(1.5f);
  EXPECT_FLOAT_EQ(v, 5.0f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  // By default the share covers all four loops, 1.5 of 4 s. With false it covers the current loop
  // alone.
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 1.5f / 4.0f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(false), 0.5f);
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, FailingCallbacksAndGettersDoNotEscape) {
  float v = 0.0f;
  Linear(v, 1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
  Tween bad = DOTween::To([]() -> float { throw std::runtime_error("gone"); }, [](float) {}, 1.0f, 1.0f);
  // A throwing update callback does not stop its tween, which still reaches 0.5. A throwing getter
  // leaves no start value, and that tween is ended instead.
  EXPECT_NO_THROW(Frame(0.25f));
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_FALSE(bad.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensWhileUpdating) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  Tween tb = Linear(b, 1.0f, 1.0f);
  Linear(a, 1.0f, 0.25f).OnComplete([&] {
    tb.Kill();
    Linear(c, 1.0f, 1.0f);
  });
  Frame(0.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FALSE(tb.IsActive());
  // The tween created inside the callback belongs to the next frame, so it has not moved yet. The
  // 0.5 s frame below then takes it to 0.5.
  EXPECT_FLOAT_EQ(c, 0.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweenTest, TextTypingKeepsTagsWhole) {
  std::string text = "abcd";
  const std::string end = "<b>Hi</b> yo";
  // Tags count as zero characters, leaving the five of "Hi yo". At 1 s in total, one character
  // appears per 0.2 s.
  EXPECT_EQ(TextTweener::VisibleLength(end, true), 5);
  DOTween::Text([&] { return text; }, [&](const std::string& s) { text = s; }, end, 1.0f).SetEase(Ease::Linear);
  Frame(0.2f);  // one visible character typed over the start text
  EXPECT_EQ(text, "<b>Hbcd");
  Frame(0.2f);
  // The closing tag arrives together with the last character inside it, and the untouched rest of
  // the start text follows.
  EXPECT_EQ(text, "<b>Hi</b>cd");
  Frame(0.6f);
  EXPECT_EQ(text, end);
  EXPECT_EQ(TextTweener::Compose("", "<color=#FF0000>x</color>y", 1, true), "<color=#FF0000>x</color>");
  EXPECT_EQ(TextTweener::Compose("", "a<b", 2, true), "a<");  // an unclosed '<' is a character
}

TEST_F(TweenTest, RotationModes) {
  Quaternion q = Quat::identity;
  auto get = [&] { return q; };
  auto set = [&](const Quaternion& v) { q = v; };
  // Shortest way to 270 degrees about y is -90.
  DOTween::ToRotation(get, set, Vector3(0.0f, 270.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  Frame(0.5f);
  EXPECT_NEAR(Angle(q, Euler(0.0f, -45.0f, 0.0f)), 0.0f, 1e-2f);
  // Runs the first tween to its end, so it is gone before q is reset and cannot write over the
  // next tween's values.
  Frame(0.5f);
  // Full turns kept: 720 degrees pass through 360 at the middle.
  q = Quat::identity;
  DOTween::ToRotation(get, set, Vector3(0.0f, 720.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frame(0.25f);
  // A quarter of 720 is 180 degrees. Taking the shortest way would show no movement at all, since
  // 720 degrees is the same pose as the start.
  EXPECT_NEAR(Angle(q, Euler(0.0f, 180.0f, 0.0f)), 0.0f, 1e-2f);
  Frame(0.75f);
  // Added to the present rotation.
  q = Euler(0.0f, 90.0f, 0.0f);
  DOTween::ToRotation(get, set, Vector3(0.0f, 0.0f, 90.0f), 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  Frame(1.0f);
  // The added turn stands on the right of the product, so it is made about the object's own axes
  // after its first 90 degrees. Swapping the factors would describe a different rotation.
  EXPECT_NEAR(Angle(q, Euler(0.0f, 90.0f, 0.0f) * Euler(0.0f, 0.0f, 90.0f)), 0.0f, 1e-2f);
}

TEST_F(TweenTest, PathTweenTravelsAtConstantSpeedAndLooksAhead) {
  Vector3 p(0.0f);
  Quaternion r = Quat::identity;
  Tween t = DOTween::Path([&] { return p; }, [&](const Vector3& v) { p = v; },
                          {Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 2.0f)}, 1.0f, PathType::Linear)
                .SetEase(Ease::Linear);
  // The cast is not checked at run time, so it is valid only for a tween built as a path. Rotation
  // and look-ahead are set before the first frame so that they apply from the first update.
  auto* path = static_cast<PathTweener*>(t.core().get());
  path->setRotation = [&](const Quaternion& q) { r = q; };
  path->lookAhead = 0.01f;
  Frame(0.25f);
  EXPECT_NEAR(Distance(p, Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(Angle(r, LookRotation(Vec3::right)), 0.0f, 1e-2f);
  Frame(0.5f);
  // The path starts at the present position and has two legs of 2 units. At 0.75 s, 3 of the 4
  // units are done: the whole first leg and half of the second, so the rotation now looks forward
  // along z.
  EXPECT_NEAR(Distance(p, Vector3(2.0f, 0.0f, 1.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(Angle(r, LookRotation(Vec3::forward)), 0.0f, 1e-2f);
  EXPECT_FLOAT_EQ(path->spline().length(), 4.0f);
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
  Vector3 s(1.0f), p(0.0f);
  DOTween::Punch([&] { return s; }, [&](const Vector3& v) { s = v; }, Vector3(0.5f), 1.0f, 4, 1.0f)
      .SetEase(Ease::Linear);
  DOTween::Shake([&] { return p; }, [&](const Vector3& v) { p = v; }, 1.0f, Vector3(2.0f), 10);
  Frame(0.125f);
  // Four half-waves in 1 s put 0.125 s at the first peak, where the envelope is 0.875, so s.x is 1
  // + 0.4375.
  EXPECT_NEAR(s.x, 1.0f + 0.5f * 0.875f, 1e-5f);
  // The shake is random, so the test asks only that it has moved.
  EXPECT_GT(Magnitude(p), 0.0f);
  Frame(1.0f);
  // Compared exactly and not within a tolerance: both motions must end on the start value with no
  // leftover offset.
  EXPECT_EQ(s, Vector3(1.0f));
  EXPECT_EQ(p, Vector3(0.0f));
}

}  // namespace
}  // namespace Engine::Tweening::Testing

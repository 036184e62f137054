/*
 * Runs the countdown timer against the test clock and compares the events it raises, in order,
 * with the whole seconds left. A running timer is listed in UserTimeTracker::workTimers and must
 * leave that set on completion or destruction. Start itself takes the first second, which is why
 * the expected values begin one below the length given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimeFixture.h"

namespace GameTimeTests {
namespace {

using Core::Helpers::Timer;

class TimerTest : public TimeTest {
 protected:
  // Records "event:seconds" for each of the timer's events.
  void Record(Timer& t) {
    t.OnStart.Add([this](Timer*, TimeSpan s) { events.push_back("start:" + Secs(s)); });
    t.OnUpdate.Add([this](Timer*, TimeSpan s) { events.push_back("update:" + Secs(s)); });
    t.OnComplete.Add([this](Timer*, TimeSpan s) { events.push_back("complete:" + Secs(s)); });
  }
  static std::string Secs(TimeSpan s) { return std::to_string(static_cast<int>(s.TotalSeconds())); }
  // Compares addresses, so a different timer with the same time left does not count.
  bool InClockSet(const Timer& t) const {
    for (auto* w : UserTimeTracker::workTimers)
      if (w == &t) return true;
    return false;
  }
  std::vector<std::string> events;
};

TEST_F(TimerTest, TicksOncePerSecondAndCompletesAfterItsLength) {
  Timer t(MakeOwner());
  Record(t);
  ASSERT_TRUE(t.Start(10));
  // The first update comes from inside Start and precedes the start event; both already report 9
  // of the 10 seconds.
  EXPECT_EQ(events, (std::vector<std::string>{"update:9", "start:9"}));
  EXPECT_TRUE(t.IsWork());
  EXPECT_TRUE(InClockSet(t));
  EXPECT_FALSE(t.Start(5)) << "a running timer refuses a new start";
  EXPECT_EQ(t.totalTime, TimeSpan::FromSeconds(10));

  Advance(9.9);
  EXPECT_EQ(events.back(), "update:0");
  EXPECT_TRUE(t.IsWork());
  Advance(0.2);
  EXPECT_EQ(events.back(), "complete:0");
  // Ten updates from 9 down to 0, one start and one completion. The update to 0 comes a second
  // before the completion, so the timer still works at 9.9 s.
  EXPECT_EQ(events.size(), 12u);
  EXPECT_FALSE(t.IsWork());
  EXPECT_FALSE(InClockSet(t));
}

TEST_F(TimerTest, NoLengthCompletesDuringStartAndLeavesTheClockSet) {
  for (int seconds : {0, -5}) {
    events.clear();
    Timer t(MakeOwner());
    Record(t);
    EXPECT_TRUE(t.Start(seconds));
    // With nothing to count down, completion precedes the start event and no update is raised, for
    // a negative length as for zero.
    EXPECT_EQ(events, (std::vector<std::string>{"complete:" + Secs(t.remainTime), "start:" + Secs(t.remainTime)}));
    EXPECT_FALSE(t.IsWork());
    EXPECT_FALSE(InClockSet(t)) << seconds;
  }
}

TEST_F(TimerTest, RemovingMoreThanLeftCompletesOnTheNextTick) {
  Timer t(MakeOwner());
  Record(t);
  t.Start(60);
  t.RemoveTime(100);
  // The remaining time stops at zero and does not go negative, but removing time does not complete
  // the timer by itself; that waits for the next tick.
  EXPECT_EQ(t.RemainTime(), TimeSpan::Zero());
  EXPECT_TRUE(t.IsWork());
  Advance(1.05);
  EXPECT_EQ(events.back(), "complete:0");
}

TEST_F(TimerTest, AddedTimeKeepsTheTotalAndPushesProgressBelowZero) {
  Timer t(MakeOwner());
  t.Start(60);
  Advance(9.5);  // 50 s left
  ASSERT_EQ(t.RemainTime(), TimeSpan::FromSeconds(50));
  t.AddTime(30);
  EXPECT_EQ(t.RemainTime(), TimeSpan::FromSeconds(80));
  EXPECT_EQ(t.totalTime, TimeSpan::FromSeconds(60));
  // Progress is measured against the unchanged total: 1 - 80/60 is about -0.33. The normalized
  // values are held within 0 and 1, hence 1 and 0 below.
  EXPECT_FLOAT_EQ(t.GetRelativeProgress(), 1.0f - 80.0f / 60.0f);
  EXPECT_FLOAT_EQ(t.InversedNormalizedProgress(), 1.0f);
  EXPECT_FLOAT_EQ(t.NormalizedProgress(), 0.0f);
}

TEST_F(TimerTest, RealTimeTimerTicksWhileGameTimeStands) {
  Timer scaled(MakeOwner());
  Timer real(MakeOwner());
  scaled.Start(5, false);
  real.Start(5, true);
  Engine::Time::SetTimeScale(0.0f);
  Advance(2.5);
  // Both timers lose one second in Start. The scaled one then stands at 4, while the real-time one
  // ticks twice in 2.5 s and reaches 2.
  EXPECT_EQ(scaled.RemainTime(), TimeSpan::FromSeconds(4));
  EXPECT_EQ(real.RemainTime(), TimeSpan::FromSeconds(2));
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimerTest, SecondsBecomeHoursMinutesAndSeconds) {
  EXPECT_EQ(Timer::ConvertSecondsToTimeSpan(3723), TimeSpan::FromParts(0, 1, 2, 3));
  // 90000 s is 25 hours, which carries over into one day and one hour.
  EXPECT_EQ(Timer::ConvertSecondsToTimeSpan(90000), TimeSpan::FromParts(1, 1, 0, 0));
  EXPECT_EQ(Timer::ConvertSecondsToTimeSpan(-61), -TimeSpan::FromSeconds(61));
}

TEST_F(TimerTest, DestroyedOwnerStopsTheTimerSilently) {
  Engine::Component* owner = MakeOwner();
  Timer t(owner);
  Record(t);
  t.Start(30);
  Engine::Object::Destroy(owner->gameObject());
  Advance(40);
  // The list ends with the events from Start: losing the owner raises no completion, even after
  // more than the full 30 seconds.
  EXPECT_EQ(events, (std::vector<std::string>{"update:29", "start:29"}));
  EXPECT_FALSE(t.Start(5)) << "nothing left to run on";
}

TEST_F(TimerTest, DestroyedTimerLeavesTheClockSet) {
  auto t = std::make_unique<Timer>(MakeOwner());
  t->Start(30);
  ASSERT_EQ(UserTimeTracker::workTimers.size(), 1u);
  t.reset();
  // The set holds plain pointers, so a timer that stayed listed after its destruction would leave
  // a dangling entry.
  EXPECT_TRUE(UserTimeTracker::workTimers.empty());
}

}  // namespace
}  // namespace GameTimeTests

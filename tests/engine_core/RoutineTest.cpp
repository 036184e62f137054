/*
 * Checks how coroutines start, wait, resume, nest, stop and fail when the world is stepped by
 * hand. A test starts a routine on a host component, moves time with Step or Advance, and compares
 * a trace or flag with what should have happened by that frame. The first half covers the kinds of
 * wait and the rules for stopping. The later half stresses the bookkeeping of timed waits: long
 * waits, huge frames, ends that are past or never come, and entries of stopped routines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

class Host : public Behaviour {};

class RoutineTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Ptr<Host> host;
  std::vector<std::string> trace;
};

// StartCoroutine runs the body up to its first co_await before returning, so "first" is there
// without a Step. The lambda is a named local because a coroutine reads captures through the
// lambda object, which has to outlive the last resume.
TEST_F(RoutineTest, FirstStepRunsInsideStartCall) {
  auto body = [this]() -> Routine {
    trace.push_back("first");
    co_await NextFrame{};
    trace.push_back("second");
  };
  auto h = host->StartCoroutine(body());
  EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(h.IsRunning());
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndZeroFreezesIt) {
  // Minus one means not resumed yet, as no frame has that number.
  int resumedFrame = -1;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    resumedFrame = Time::frameCount();
  };
  host->StartCoroutine(body());
  // At 60 frames per second 0.1 s is six frames: five steps fall short and the sixth resumes the
  // routine.
  Step(5);
  EXPECT_EQ(resumedFrame, -1);
  Step();
  EXPECT_EQ(resumedFrame, 6) << "0.1 s at 60 frames per second";

  resumedFrame = -1;
  Time::SetTimeScale(0.0f);
  host->StartCoroutine(body());
  // At scale zero scaled time stands still, so a hundred frames bring the wait no nearer. Once the
  // scale is back to one it needs its full six frames.
  Step(100);
  EXPECT_EQ(resumedFrame, -1);
  Time::SetTimeScale(1.0f);
  Step(6);
  EXPECT_NE(resumedFrame, -1);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
  bool done = false;
  Time::SetTimeScale(0.0f);
  auto body = [&]() -> Routine {
    co_await WaitForSecondsRealtime{0.5f};
    done = true;
  };
  host->StartCoroutine(body());
  // The 0.5 s wait is bracketed: 0.45 s falls short and a further 0.1 s passes it, while scaled
  // time stays frozen throughout.
  Advance(0.45);
  EXPECT_FALSE(done);
  Advance(0.1);
  EXPECT_TRUE(done);
}

// Even a wait of no length suspends the routine: done is still false when StartCoroutine returns
// and turns true in the next frame.
TEST_F(RoutineTest, ZeroSecondWaitStillResumesOnALaterFrame) {
  bool done = false;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.0f};
    done = true;
  };
  host->StartCoroutine(body());
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
}

// Four routines start at frame 0. At frame 6 the surviving late, the polled one and the second
// wait of twice come due together. That second wait began at frame 3, after the others, so it
// resumes last although its routine had already run once.
TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInTheOrderTheirWaitsBegan) {
  auto late = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    trace.push_back("late " + std::to_string(Time::frameCount()));
  };
  auto polled = [&]() -> Routine {
    co_await WaitUntil([] { return Time::frameCount() >= 6; });
    trace.push_back("polled " + std::to_string(Time::frameCount()));
  };
  auto twice = [&]() -> Routine {
    co_await WaitForSeconds{0.05f};
    trace.push_back("twice " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.05f};
    trace.push_back("twice " + std::to_string(Time::frameCount()));
  };
  host->StartCoroutine(late());
  auto stopped = host->StartCoroutine(late());
  host->StartCoroutine(polled());
  host->StartCoroutine(twice());
  Step(2);
  // Stopped at frame 2, halfway through its wait, so "late 6" appears once and not twice.
  host->StopCoroutine(stopped);
  Step(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"twice 3", "late 6", "polled 6", "twice 6"}));
}

// The flag is true from the outset, yet the predicate is not called at the co_await itself. The
// first poll comes in the next frame, and one poll is enough to resume.
TEST_F(RoutineTest, WaitUntilIsPolledOncePerFrameStartingNextFrame) {
  int polls = 0;
  bool flag = true;
  bool done = false;
  auto body = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++polls;
      return flag;
    }};
    done = true;
  };
  host->StartCoroutine(body());
  EXPECT_EQ(polls, 0);
  Step();
  EXPECT_EQ(polls, 1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitWhileResumesWhenPredicateTurnsFalse) {
  bool busy = true, done = false;
  auto body = [&]() -> Routine {
    co_await WaitWhile{[&] { return busy; }};
    done = true;
  };
  host->StartCoroutine(body());
  Step(3);
  EXPECT_FALSE(done);
  busy = false;
  Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  struct Late : Behaviour {
    std::vector<std::string>* trace;
    void LateUpdate() override { trace->push_back("late"); }
  };
  auto late = GameObject::Create("late")->AddComponent<Late>();
  late->trace = &trace;
  // Runs one frame before the trace is cleared, so what follows comes from the two frames after
  // Starter is added. In the first, Update starts the routine, LateUpdate writes "late", then
  // "eof" follows; the second adds one more "late".
  Step();
  trace.clear();
  struct Starter : Behaviour {
    std::vector<std::string>* trace;
    bool once = false;
    Routine Body() {
      co_await WaitForEndOfFrame{};
      trace->push_back("eof");
    }
    void Update() override {
      // Without the guard a new routine would start in the second frame as well and write another
      // "eof".
      if (!once) {
        once = true;
        StartCoroutine(Body());
      }
    }
  };
  auto s = GameObject::Create("s")->AddComponent<Starter>();
  s->trace = &trace;
  Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"late", "eof", "late"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAsChildAndParentResumesWhenItEnds) {
  auto child = [&]() -> Routine {
    trace.push_back("child start");
    co_await NextFrame{};
    trace.push_back("child end");
  };
  auto parent = [&]() -> Routine {
    trace.push_back("parent start");
    // Awaiting a fresh Routine runs the child at once up to its own first wait, so "child start"
    // is traced within StartCoroutine. When the child ends, the parent goes on in that same frame,
    // as the single Step shows.
    co_await child();
    trace.push_back("parent end");
  };
  host->StartCoroutine(parent());
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

// Covers two things a routine can await besides a time: a Completion that outside code completes,
// and the handle of a routine already running.
TEST_F(RoutineTest, AwaitingAnotherStartedRoutineAndACompletion) {
  Completion signal;
  auto waiter = [&]() -> Routine {
    co_await signal;
    trace.push_back("signalled");
  };
  host->StartCoroutine(waiter());
  Step(3);
  EXPECT_TRUE(trace.empty());
  signal.Complete();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"signalled"}));

  auto slow = [&]() -> Routine { co_await WaitForSeconds{0.2f}; };
  RoutineHandle slowHandle = host->StartCoroutine(slow());
  // The handle is captured by value while the rest is by reference, so the follower holds its own
  // copy to await.
  auto follower = [&, slowHandle]() -> Routine {
    co_await slowHandle;
    trace.push_back("after slow");
  };
  host->StartCoroutine(follower());
  Advance(0.3);
  EXPECT_EQ(trace.back(), "after slow");
}

// One way of trying to stop a routine. endsRoutine tells whether the routine should be cut off or
// still run to its end.
struct StopCase {
  const char* name;
  std::function<void(Host&, RoutineHandle&)> stop;
  bool endsRoutine;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopRules) {
  bool resumed = false;
  bool destroyedLocal = false;
  // Sets its flag when the coroutine's local variables are destroyed, which happens both on a
  // normal finish and when a suspended routine is thrown away.
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  };
  auto body = [&]() -> Routine {
    Guard g{&destroyedLocal};
    co_await WaitForSeconds{0.1f};
    resumed = true;
  };
  RoutineHandle h = host->StartCoroutine(body());
  // The routine is already suspended in its 0.1 s wait here, since StartCoroutine ran it that far.
  // The 0.5 s that follow leave ample time for a wrong resume to show.
  GetParam().stop(*host, h);
  Advance(0.5);
  EXPECT_EQ(resumed, !GetParam().endsRoutine);
  // Expected in both kinds of case: a stopped routine must release its locals just as a finished
  // one does.
  EXPECT_EQ(destroyedLocal, true);
  EXPECT_FALSE(h.IsRunning());
}

// Deactivating the object ends its routines, while disabling just the component does not. The last
// lambda names the cases; gtest needs those names unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineStopTest,
    ::testing::Values(
        StopCase{"ByHandle", [](Host& host, RoutineHandle& h) { host.StopCoroutine(h); }, true},
        StopCase{"StopAll", [](Host& host, RoutineHandle&) { host.StopAllCoroutines(); }, true},
        StopCase{"HostObjectDeactivated", [](Host& host, RoutineHandle&) { host.gameObject()->SetActive(false); }, true},
        StopCase{"HostDestroyed", [](Host& host, RoutineHandle&) { Object::Destroy(&host); }, true},
        StopCase{"HostComponentDisabledKeepsRunning", [](Host& host, RoutineHandle&) { host.SetEnabled(false); }, false},
        StopCase{"EmptyHandleIsANoOp", [](Host& host, RoutineHandle&) { host.StopCoroutine(RoutineHandle()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The routine destroys its own host while it is executing. It runs on to its next co_await, so
// "after destroy" is traced, and it is not resumed after that. The trace belongs to the fixture
// and the lambda to the test, so both outlive the host.
TEST_F(RoutineTest, RoutineMayStopItselfAndDestroyItsHost) {
  RoutineHandle self;
  auto body = [&]() -> Routine {
    co_await NextFrame{};
    Object::DestroyImmediate(host->gameObject());
    trace.push_back("after destroy");
    co_await NextFrame{};
    trace.push_back("never");
  };
  self = host->StartCoroutine(body());
  Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"after destroy"}));
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
  host->gameObject()->SetActive(false);
  auto body = [&]() -> Routine {
    trace.push_back("ran");
    // Makes the lambda a coroutine although it waits for nothing. The empty trace then proves that
    // not even the first step ran on the inactive object.
    co_return;
  };
  auto h = host->StartCoroutine(body());
  EXPECT_FALSE(h.valid());
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, HostKeptAcrossSceneChangesKeepsItsRoutines) {
  SceneManager::Register("Empty", [](Scene) {});
  // Has to come before LoadScene, whose default mode replaces the loaded scenes and would take the
  // host and its routine along.
  Object::DontDestroyOnLoad(host->gameObject());
  bool done = false;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.2f};
    done = true;
  };
  host->StartCoroutine(body());
  SceneManager::LoadScene("Empty");
  Advance(0.3);
  EXPECT_TRUE(host);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ExceptionInsideRoutineIsLoggedAndEndsIt) {
  auto body = [&]() -> Routine {
    // Waiting first makes the throw happen inside Step rather than inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  };
  auto h = host->StartCoroutine(body());
  Step();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine failed"));
}

}  // namespace

namespace {

class RoutineTemporaryTest : public TestSupport::WorldTest {};

// Predicates that own their captures are named before they are awaited (see WaitUntil).
TEST_F(RoutineTemporaryTest, WaitOnANamedPredicateThatOwnsItsCaptures) {
  auto host = GameObject::Create("host")->AddComponent<Host>();
  bool done = false;
  auto body = [&]() -> Routine {
    // The predicates share ownership of the flag, and the raw pointer lets the body change it
    // without going through them.
    auto flag = std::make_shared<int>(0);
    int* raw = flag.get();
    co_await NextFrame{};
    *raw = 1;
    WaitUntil until{[flag] { return *flag == 1; }};
    co_await until;
    WaitWhile whileZero{[flag] { return *flag == 0; }};
    co_await whileZero;
    done = true;
  };
  host->StartCoroutine(body());
  // Three frames, one for each wait: the first sets the flag to 1, the second satisfies until, and
  // the third finds whileZero false.
  Step(3);
  EXPECT_TRUE(done);
}

}  // namespace

namespace {

// Runs frames until `done` or `maxFrames`; returns the world time of the frame before the last one.
double StepUntil(Engine::World& world, const bool& done, int maxFrames) {
  double before = world.time().time;
  for (int i = 0; i < maxFrames && !done; ++i) {
    before = world.time().time;
    world.AdvanceFrames(1);
  }
  return before;
}

struct TimedWaitCase {
  const char* name;
  float seconds;
  float timeScale;
};

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedWaitCase> {};

// Whatever the length of the wait and the size of the frame, a wait ends at the first frame whose
// time reaches its end, and not a frame earlier.
TEST_P(TimedWaitTest, EndsAtTheFirstFrameThatReachesIt) {
  Time::SetTimeScale(GetParam().timeScale);
  Step();
  double until = 0.0;
  bool done = false;
  double resumedAt = 0.0;
  auto body = [&]() -> Routine {
    // Taken inside the routine, at the moment the wait begins, so the expected end uses the same
    // starting time as the wait.
    until = world->time().time + GetParam().seconds;
    co_await WaitForSeconds{GetParam().seconds};
    resumedAt = world->time().time;
    done = true;
  };
  host->StartCoroutine(body());
  // The cap is far from being reached: the longest case, 1000 s at scale 60, moves one second per
  // frame and needs about 1000 frames.
  double before = StepUntil(*world, done, 5000);
  ASSERT_TRUE(done);
  // Together the two checks pin the frame: the resuming one has reached the end, and the one
  // before had not. The small margin absorbs rounding in the summed frame times.
  EXPECT_GE(resumedAt + 1e-6, until);
  EXPECT_LT(before + 1e-6, until);
}

// Scale and length together set the frame count: 0.05 s at scale 0.01 takes about 300 frames,
// whereas at scale 3600 one frame spans 60 s and passes the 30 s wait at once.
INSTANTIATE_TEST_SUITE_P(Cases, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{"ShorterThanAFrame", 0.004f, 1.0f},
                                           TimedWaitCase{"AFewFrames", 0.1f, 1.0f},
                                           TimedWaitCase{"NearTheRingsEnd", 3.99f, 1.0f},
                                           TimedWaitCase{"JustPastTheRing", 4.02f, 1.0f},
                                           TimedWaitCase{"FarPastTheRing", 1000.0f, 60.0f},
                                           TimedWaitCase{"FramesLongerThanTheRing", 30.0f, 3600.0f},
                                           TimedWaitCase{"SlowTime", 0.05f, 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A routine waiting in the frame list (NextFrame) rather than for seconds.
const std::optional<float> kNextFrame;

struct OnePassCase {
  const char* name;
  // Started in this order.
  std::vector<std::optional<float>> waits;
  float timeScale;
};

class OnePassOrderTest : public RoutineTest, public ::testing::WithParamInterface<OnePassCase> {};

// Waits that come due in one frame, from any bucket, the overflow or the frame list, resume in the
// order they began.
TEST_P(OnePassOrderTest, WaitsDueTogetherResumeInTheOrderTheyBegan) {
  Step();
  std::vector<std::string> expected;
  const auto& waits = GetParam().waits;
  for (size_t i = 0; i < waits.size(); ++i) {
    std::string name = std::to_string(i);
    expected.push_back(name);
    if (!waits[i]) {
      // These lambdas are temporaries that die at the end of the statement, so they capture
      // nothing. The name and length are passed by value and live in the coroutine itself; the
      // trace reference stays good because the fixture owns it.
      host->StartCoroutine([](std::vector<std::string>& out, std::string n) -> Routine {
        co_await NextFrame{};
        out.push_back(n);
      }(trace, name));
    } else {
      host->StartCoroutine([](std::vector<std::string>& out, std::string n, float s) -> Routine {
        co_await WaitForSeconds{s};
        out.push_back(n);
      }(trace, name, *waits[i]));
    }
  }
  // Raised after the waits have begun, so they share one starting time and a single frame carries
  // the clock past the longest of them.
  Time::SetTimeScale(GetParam().timeScale);
  Step();
  EXPECT_EQ(trace, expected);
}

// Each scale makes one frame outlast its longest wait: 30 gives 0.5 s against 0.3 s, 3600 gives 60
// s against 40 s, and 216000 gives 3600 s against 1000 s. In the last case the ends are already
// past, and the order must still be that of starting, not of end time.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnePassOrderTest,
    ::testing::Values(OnePassCase{"AcrossBuckets", {0.3f, 0.02f, kNextFrame, 0.2f, 0.05f, 0.25f}, 30.0f},
                      OnePassCase{"FromTheOverflow", {40.0f, 1.0f, 25.0f, kNextFrame, 0.5f, 17.0f}, 3600.0f},
                      OnePassCase{"JumpLongerThanTheRing", {5.0f, 1000.0f, kNextFrame, 3.0f, 999.0f}, 216000.0f},
                      OnePassCase{"AlreadyPast", {-1.0f, 0.0f, kNextFrame, -1e30f, -INFINITY}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A wait begun in a frame is due at the next frame's pass at the soonest, even when its end has
// passed: begun in Update, or by a routine the pass itself resumed.
TEST_F(RoutineTest, WaitBegunInAFrameIsDueNoEarlierThanTheNextFrame) {
  struct Starter : Behaviour {
    std::vector<std::string>* trace;
    float seconds = 0.0f;
    bool once = false;
    Routine Body() {
      trace->push_back("start " + std::to_string(Time::frameCount()));
      co_await WaitForSeconds{seconds};
      trace->push_back("first " + std::to_string(Time::frameCount()));
      co_await WaitForSeconds{seconds};
      trace->push_back("second " + std::to_string(Time::frameCount()));
    }
    void Update() override {
      if (!once) {
        once = true;
        StartCoroutine(Body());
      }
    }
  };
  // Starters from earlier rounds stay alive but are silent, because once is set. If the start is
  // in frame 4, the waits must resume in frames 5 and 6, however far back their ends lie.
  for (float seconds : {0.0f, -1.0f, -INFINITY}) {
    trace.clear();
    auto s = GameObject::Create("s")->AddComponent<Starter>();
    s->trace = &trace;
    s->seconds = seconds;
    int frame = Time::frameCount() + 1;
    Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"start " + std::to_string(frame), "first " + std::to_string(frame + 1),
                                               "second " + std::to_string(frame + 2)}))
        << seconds;
  }
}

// An end that is not a number or infinite never comes, and holds no other wait back.
TEST_F(RoutineTest, WaitsThatNeverEndHoldNoOtherBack) {
  auto wait = [](std::vector<std::string>& out, std::string n, float s) -> Routine {
    co_await WaitForSeconds{s};
    out.push_back(n);
  };
  host->StartCoroutine(wait(trace, "nan", NAN));
  host->StartCoroutine(wait(trace, "inf", INFINITY));
  host->StartCoroutine(wait(trace, "short", 0.05f));
  host->StartCoroutine(wait(trace, "long", 20.0f));
  EXPECT_EQ(world->routines().PendingCount(), 4u);
  // The 0.05 s wait needs three frames, so four are enough for it and far too few for the 20 s
  // one.
  Step(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"short"}));
  EXPECT_EQ(world->routines().PendingCount(), 3u);
  // One frame now spans 3600 s, which ends the 20 s wait. The NaN and infinite waits remain
  // pending, hence the count of two.
  Time::SetTimeScale(216000.0f);
  Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"short", "long"}));
  EXPECT_EQ(world->routines().PendingCount(), 2u);
}

// Stopped routines never resume, and their waits do not pile up, wherever they wait.
TEST_F(RoutineTest, WaitsOfStoppedRoutinesAreDropped) {
  int resumed = 0;
  auto wait = [&resumed](float s) -> Routine {
    co_await WaitForSeconds{s};
    ++resumed;
  };
  // Mixes short, longer and never-ending waits, so that dropping is checked for different lengths.
  const float lengths[] = {0.5f, 10.0f, 100.0f, NAN};
  for (int i = 0; i < 8000; ++i) {
    RoutineHandle h = host->StartCoroutine(wait(lengths[i % 4]));
    host->StopCoroutine(h);
    if (i % 1000 == 0) Step();
  }
  // The last Step in the loop is at i = 7000, after which 999 more routines are started and
  // stopped. The bound leaves room for those to await clearing by a later frame, but not for the
  // 8000 to pile up.
  EXPECT_LT(world->routines().PendingCount(), 1100u);
  host->StartCoroutine(wait(1.0f));
  Time::SetTimeScale(60.0f);
  // At one second per frame this runs past 100 s, the longest finite wait above, so a stopped
  // routine that was still queued would raise the count beyond one.
  Step(250);
  EXPECT_EQ(resumed, 1);
}

}  // namespace

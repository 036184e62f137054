#include <gtest/gtest.h>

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
  int resumedFrame = -1;
  auto body = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    resumedFrame = Time::frameCount();
  };
  host->StartCoroutine(body());
  Step(5);
  EXPECT_EQ(resumedFrame, -1);
  Step();
  EXPECT_EQ(resumedFrame, 6) << "0.1 s at 60 frames per second";

  resumedFrame = -1;
  Time::SetTimeScale(0.0f);
  host->StartCoroutine(body());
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
  Advance(0.45);
  EXPECT_FALSE(done);
  Advance(0.1);
  EXPECT_TRUE(done);
}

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
  host->StopCoroutine(stopped);
  Step(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"twice 3", "late 6", "polled 6", "twice 6"}));
}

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
    co_await child();
    trace.push_back("parent end");
  };
  host->StartCoroutine(parent());
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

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
  auto follower = [&, slowHandle]() -> Routine {
    co_await slowHandle;
    trace.push_back("after slow");
  };
  host->StartCoroutine(follower());
  Advance(0.3);
  EXPECT_EQ(trace.back(), "after slow");
}

struct StopCase {
  const char* name;
  std::function<void(Host&, RoutineHandle&)> stop;
  bool endsRoutine;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopRules) {
  bool resumed = false;
  bool destroyedLocal = false;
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
  GetParam().stop(*host, h);
  Advance(0.5);
  EXPECT_EQ(resumed, !GetParam().endsRoutine);
  EXPECT_EQ(destroyedLocal, true);
  EXPECT_FALSE(h.IsRunning());
}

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
    co_return;
  };
  auto h = host->StartCoroutine(body());
  EXPECT_FALSE(h.valid());
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, HostKeptAcrossSceneChangesKeepsItsRoutines) {
  SceneManager::Register("Empty", [](Scene) {});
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
  Step(3);
  EXPECT_TRUE(done);
}

}  // namespace

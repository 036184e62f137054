/*
 * Checks a step that moves a target along a path at a speed read from a curve, and a latch step
 * that completes when such a run has finished. The paths have known lengths, so travel times
 * follow from length divided by speed, with a few frames of tolerance at 60 frames a second. A run
 * starts either through DoNeedInteraction, whose events land in the journal, or through DoPath
 * with the caller's own target, lap counter and callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/SplinePath.h"
#include "game/Core/Interactable/InteractionBehavior/Path_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/WaitPathComplete_InteractionBehavior.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using namespace Core::Interactable::InteractionBehavior;

namespace {

using Node = Path_InteractionBehavior::SpeedNode;

// The weight is the same along the whole path, so the speed is constant: Speed(2, 8, 0.5) gives 2
// + 6 * 0.5 = 5.
Node Speed(float min, float max, float weight) { return {min, max, AnimationCurve::Constant(0.0f, 1.0f, weight)}; }

class PathStepTest : public TestSupport::WorldTest {
 protected:
  // A straight path along x through the given waypoints.
  static std::shared_ptr<WaypointPath> Line(std::vector<float> xs, bool looped = false) {
    std::vector<WaypointPath::Waypoint> points;
    for (float x : xs) points.push_back({Vector3(x, 0, 0), Vector3(0.0f), 0.0f});
    return std::make_shared<WaypointPath>(points, looped);
  }
  // A looped square of side 5 (length 20).
  static std::shared_ptr<WaypointPath> Square() {
    // The fourth side runs from the last waypoint back to the first because the path is looped, so
    // the first point is not repeated.
    return std::make_shared<WaypointPath>(
        std::vector<WaypointPath::Waypoint>{{Vector3(0, 0, 0), Vector3(0.0f), 0.0f},
                                            {Vector3(5, 0, 0), Vector3(0.0f), 0.0f},
                                            {Vector3(5, 0, 5), Vector3(0.0f), 0.0f},
                                            {Vector3(0, 0, 5), Vector3(0.0f), 0.0f}},
        true);
  }

  // PathReferenceChanged has to follow the assignment so that the step takes up the new path.
  // Speed, stop distance and laps are set by the tests after Init, so the step must read them no
  // earlier than the run. Both listeners write to one journal, which keeps their order.
  Ptr<Path_InteractionBehavior> NewPath(std::shared_ptr<PathBase> path) {
    auto step = GameObject::Create("Path")->AddComponent<Path_InteractionBehavior>();
    step->path = std::move(path);
    step->PathReferenceChanged();
    step->target = GameObject::Create("Cart")->transform();
    step->OnCompleteInteraction.Add([this](InteractionBehaviorBase*) { journal.push_back("complete"); });
    step->OnComplete.Add([this] { journal.push_back("path done"); });
    step->Init();
    return step;
  }
  // Returns the seconds until the first journal entry, so the journal must be empty beforehand. A
  // run that does not finish is given up after 30 s and shows as a time far too long.
  double Travel(Path_InteractionBehavior& step) {
    const double start = Time::timeAsDouble();
    step.DoNeedInteraction();
    RunUntil([&] { return !journal.empty(); }, 30.0);
    return Time::timeAsDouble() - start;
  }

  std::vector<std::string> journal;
};

struct SpeedCase {
  std::string name;
  Node speed;
  double seconds;  // to cover 10 m
};

class PathSpeedTest : public PathStepTest, public ::testing::WithParamInterface<SpeedCase> {};

// Over 10 units, Halfway moves at 5 and needs 2 s. A weight of 3 is held at 1, giving speed 10 and
// 1 s; a weight of -2 is held at 0, giving speed 4 and 2.5 s.
TEST_P(PathSpeedTest, TheSpeedFollowsTheCurveBetweenMinAndMax) {
  const SpeedCase c = GetParam();
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = c.speed;
  // Up to a frame more for the follower to end after arriving (the sums land either side of the
  // end), one for the step to see it.
  EXPECT_NEAR(c.seconds + 1.5 / 60.0, Travel(*step), 1.0 / 60.0);
  // Travel stops at the first entry, yet both are expected, so the step must raise the two events
  // in the same frame and in this order.
  EXPECT_EQ((std::vector<std::string>{"complete", "path done"}), journal);
  EXPECT_NEAR(10.0f, step->target->position().x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PathSpeedTest,
                         ::testing::Values(SpeedCase{"AtMin", Speed(5, 20, 0), 2.0}, SpeedCase{"Halfway", Speed(2, 8, 0.5f), 2.0},
                                           SpeedCase{"AtMax", Speed(1, 10, 1), 1.0},
                                           SpeedCase{"WeightAboveOneIsMax", Speed(1, 10, 3), 1.0},
                                           SpeedCase{"WeightBelowZeroIsMin", Speed(4, 10, -2), 2.5}),
                         [](const auto& info) { return info.param.name; });

// The one segment entry covers waypoints 0 to 1 at speed 10, and the stretch from 10 to 20 falls
// back to the default of 5. The trip therefore takes 10/10 + 10/5 = 3 s, plus the frames needed to
// notice the end.
TEST_F(PathStepTest, PerSegmentCurvesSetTheSpeedOfTheirSegment) {
  auto step = NewPath(Line({0, 10, 20}));
  EXPECT_EQ(3, step->waypointsCount.Value());
  EXPECT_EQ((std::vector<int>{0, 1, 2}), step->SegmentIndices());
  step->mode = Path_InteractionBehavior::SpeedMode::Complex;
  step->defaultSpeedSettings = Speed(5, 5, 0);
  step->segments = {{0, 1, Speed(10, 10, 0), {}}};
  EXPECT_FLOAT_EQ(10.0f, step->SpeedAt(3.0f));
  EXPECT_FLOAT_EQ(5.0f, step->SpeedAt(15.0f));
  EXPECT_FLOAT_EQ(5.0f, step->SpeedAt(20.0f));  // the end belongs to the last segment
  EXPECT_NEAR(3.0 + 2.0 / 60.0, Travel(*step), 1.5 / 60.0);
}

TEST_F(PathStepTest, AStepThatDoesNotWaitCompletesAtOnceAndReportsTheArrivalLater) {
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = Speed(10, 10, 0);
  step->waitComplete = false;
  step->DoNeedInteraction();
  EXPECT_EQ((std::vector<std::string>{"complete"}), journal);
  Advance(1.1);
  EXPECT_EQ((std::vector<std::string>{"complete", "path done"}), journal);
}

TEST_F(PathStepTest, AStopDistanceBeyondTheLengthEndsAtOnceWithoutMoving) {
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = Speed(10, 10, 0);
  step->stopDistance = 12.0f;
  // Height 3 is off the path, so even placing the target at the start of the path would show as a
  // change.
  step->target->SetPosition(Vector3(0, 3, 0));
  bool done = false;
  step->DoPath(step->target.get(), std::make_shared<LoopCounter>(), [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(Vector3(0, 3, 0), step->target->position());
}

// The target should stop at 10 - 4 = 6. At speed 6 it covers 0.1 per frame, so it may overshoot by
// less than two frames of movement.
TEST_F(PathStepTest, AStopDistanceEndsThatFarBeforeTheEnd) {
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = Speed(6, 6, 0);
  step->stopDistance = 4.0f;
  Travel(*step);
  EXPECT_GE(step->target->position().x, 6.0f);
  EXPECT_LT(step->target->position().x, 6.2f);
}

// A lap of 20 units at speed 20 takes 1 s. The counter shows the laps done so far and goes back to
// 0 in the same frame as the callback, so the loop ends before it can record that last 0.
TEST_F(PathStepTest, ALoopedPathLapsItsCountSharingTheCounterThatEndsAtZero) {
  auto step = NewPath(Square());
  step->defaultSpeedSettings = Speed(20, 20, 0);
  step->loopsCount = 2;
  EXPECT_TRUE(step->IsShowLoopsCount());
  auto counter = std::make_shared<LoopCounter>();
  std::vector<int> seen;
  bool done = false;
  auto cart = GameObject::Create("Cart")->transform();
  auto handle = step->DoPath(cart, counter, [&] { done = true; });
  while (!done && seen.size() < 1000) {
    if (seen.empty() || seen.back() != counter->Value) seen.push_back(counter->Value);
    Step();
  }
  EXPECT_TRUE(done);
  EXPECT_EQ((std::vector<int>{0, 1, 2}), seen);
  EXPECT_EQ(0, counter->Value);
  EXPECT_NEAR(0.0f, Distance(Vector3(0, 0, 0), cart->position()), 1e-3f);  // back at the start
}

TEST_F(PathStepTest, ALoopedPathWithoutLapsEndsInsideTheCall) {
  auto step = NewPath(Square());
  bool done = false;
  step->DoPath(step->target.get(), std::make_shared<LoopCounter>(), [&] { done = true; });
  EXPECT_TRUE(done);
}

// At the end a has travelled for 0.75 s and b for 0.25 s, hence 7.5 and 2.5. The tolerance is a
// little more than one frame of movement.
TEST_F(PathStepTest, TwoCallersMoveTheirTargetsIndependently) {
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = Speed(10, 10, 0);
  auto a = GameObject::Create("A")->transform();
  auto b = GameObject::Create("B")->transform();
  step->DoPath(a, std::make_shared<LoopCounter>());
  Advance(0.5);
  step->DoPath(b, std::make_shared<LoopCounter>());
  Advance(0.25);
  EXPECT_NEAR(7.5f, a->position().x, 0.2f);
  EXPECT_NEAR(2.5f, b->position().x, 0.2f);
  EXPECT_TRUE(journal.empty());  // not the step's own run
}

// With no constraint set the path's rotation is taken whole. With X and Z constrained, the result
// mixes the object's own 10 and 30 with the path's 50 around y.
TEST_F(PathStepTest, ConstrainedAxesKeepTheObjectsOwnAngles) {
  auto step = NewPath(Line({0, 10}));
  const Quaternion own = Euler(10, 20, 30);
  const Quaternion along = Euler(40, 50, 60);
  EXPECT_EQ(along, step->ConstrainedRotation(own, along));
  step->constraints = static_cast<int>(Path_InteractionBehavior::Axis::X) | static_cast<int>(Path_InteractionBehavior::Axis::Z);
  const Vector3 e = EulerAngles(step->ConstrainedRotation(own, along));
  EXPECT_NEAR(10.0f, e.x, 1e-2f);
  EXPECT_NEAR(50.0f, e.y, 1e-2f);
  EXPECT_NEAR(30.0f, e.z, 1e-2f);
}

TEST_F(PathStepTest, TheEditorPreviewPlacesTheTarget) {
  auto step = NewPath(Line({0, 10}));
  // A fraction of the path and not seconds: 0.25 of 10 units puts the target at 2.5.
  step->simulationTime = 0.25f;
  step->SimulationTimeValueChanged();
  EXPECT_NEAR(2.5f, step->target->position().x, 0.02f);  // distances come from a sampled table
}

// The latch is initialised before the run, so it can remember a finish that comes before its own
// start. It then completes inside DoNeedInteraction, even before its start event goes out, and the
// remembered finish is used up.
TEST_F(PathStepTest, TheLatchCompletesAtOnceWhenThePathFinishedFirst) {
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = Speed(20, 20, 0);
  auto wait = GameObject::Create("Wait")->AddComponent<WaitPathComplete_InteractionBehavior>();
  wait->pathBehavior = step;
  wait->Init();
  std::vector<std::string> order;
  wait->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { order.push_back("complete"); });
  wait->OnStartInteraction.Add([&](InteractionBehaviorBase*) { order.push_back("start"); });
  Travel(*step);
  wait->DoNeedInteraction();
  EXPECT_EQ((std::vector<std::string>{"complete", "start"}), order);
  EXPECT_FALSE(wait->isCompleted);
}

// The other order: the latch is already waiting, completes once when the path ends and drops its
// started mark.
TEST_F(PathStepTest, TheLatchStartedFirstCompletesWhenThePathFinishes) {
  auto step = NewPath(Line({0, 10}));
  step->defaultSpeedSettings = Speed(20, 20, 0);
  auto wait = GameObject::Create("Wait")->AddComponent<WaitPathComplete_InteractionBehavior>();
  wait->pathBehavior = step;
  wait->Init();
  int completions = 0;
  wait->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { ++completions; });
  wait->DoNeedInteraction();
  EXPECT_EQ(0, completions);
  Travel(*step);
  EXPECT_EQ(1, completions);
  EXPECT_FALSE(wait->isStartedBehavior);
}

// Setting a path of one kind replaces the other, so the count goes from 2 to 3 and the first
// pointer is emptied. A null leaves the stored path alone.
TEST(WaypointCountTest, KeepsOnePathOfEitherKind) {
  WaypointCount count;
  EXPECT_FALSE(count.IsInitialized());
  EXPECT_EQ(0, count.Value());
  count.Set(std::make_shared<WaypointPath>(std::vector<WaypointPath::Waypoint>(2)));
  EXPECT_EQ(2, count.Value());
  count.Set(std::make_shared<SmoothPath>(std::vector<SmoothPath::Waypoint>(3)));
  EXPECT_EQ(3, count.Value());
  EXPECT_FALSE(count.path);
  count.Set(nullptr);  // neither kind: ignored
  EXPECT_EQ(3, count.Value());
}

}  // namespace

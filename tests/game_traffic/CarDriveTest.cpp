#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarMoveController.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"
#include "TrafficFixtures.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarMoveController;
using Core::TrafficSystem::MoveDirection;
using Core::TrafficSystem::PathNode;
using Engine::Vector3;

// A straight road of three 10-unit nodes A, B, C along x, and one customer car at its start.
class DriveTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    road.Add("A", {{0, 0, 0}, {10, 0, 0}});
    road.Add("B", {{10, 0, 0}, {20, 0, 0}});
    road.Add("C", {{20, 0, 0}, {30, 0, 0}});
    car = TrafficFixtures::SpawnCar();
    controller = static_cast<CarMoveController*>(car->MoveController());
    car->OnStopMove.Add([this](MoveDirection d) { events.push_back(d == MoveDirection::Forward ? "stop forward" : "stop backward"); });
  }
  std::vector<PathNode*> Route(const std::vector<std::string>& names) { return road.Route(names); }
  void Forward(const std::vector<std::string>& names, const Engine::Transform* stopPoint = nullptr) {
    car->MoveByPathForward(Route(names), [this] { events.push_back("arrived"); }, stopPoint);
  }
  float X() const { return car->transform()->position().x; }
  // Runs frame by frame, keeping each frame's speed and the distance left of a route of `total`.
  void Record(float total, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      Step();
      speeds.push_back(controller->curMoveSpeed);
      remaining.push_back(total - controller->allTraveledDistance);
    }
  }

  TrafficFixtures::Road road;
  Car* car = nullptr;
  CarMoveController* controller = nullptr;
  std::vector<std::string> events;
  std::vector<float> speeds;
  std::vector<float> remaining;
};

TEST_F(DriveTest, AThirtyUnitRouteSpeedsUpTowardsTheMaximumAndBrakesToTheMinimum) {
  Forward({"A", "B", "C"});
  Record(30.0f, 7.0);
  size_t drop = 0;
  for (size_t i = 1; i < speeds.size() && !drop; ++i)
    if (speeds[i] < speeds[i - 1]) drop = i;
  ASSERT_GT(drop, 1u);
  float top = 0.0f;
  for (float v : speeds) top = std::max(top, v);
  EXPECT_LE(top, 7.0f);
  EXPECT_GT(top, 6.5f);
  // The frame before the first slower one decided to brake: the rest of the route had come within
  // half the speed times one second, and the frame before that it had not.
  EXPECT_LE(remaining[drop - 1], 0.5f * speeds[drop - 2]);
  EXPECT_GT(remaining[drop - 2], 0.5f * speeds[drop - 3]);
  for (size_t i = drop; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1]) << "frame " << i;
  EXPECT_EQ(events, (std::vector<std::string>{"stop forward", "arrived"}));
  EXPECT_FLOAT_EQ(speeds.back(), 0.5f) << "it stands at the end at the minimum speed, never at rest";
  EXPECT_NEAR(X(), 30.0f, 0.01f);
}

TEST_F(DriveTest, AStopPointHaltsTheBodyThere) {
  car->gfx->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));  // the body's centre 1 unit from the controller
  auto stop = Engine::GameObject::Create("StopPoint");
  stop->transform()->SetPosition(Vector3(27, 0, 0));  // 3 units before the end
  Forward({"A", "B", "C"}, stop->transform());
  Advance(8.0);
  EXPECT_EQ(events, (std::vector<std::string>{"stop forward", "arrived"}));
  EXPECT_GE(X(), 28.0f);
  EXPECT_LT(X(), 28.0f + 7.0f / 60.0f) << "2 units short of the end, give or take the last frame's step";
}

TEST_F(DriveTest, AStopPointAtTheEndOfThePathIsReachedThoughTheBodysCentreIsAhead) {
  car->gfx->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
  auto stop = Engine::GameObject::Create("StopPoint");
  stop->transform()->SetPosition(Vector3(30, 0, 0));  // the path's end
  Forward({"A", "B", "C"}, stop->transform());
  Advance(8.0);
  EXPECT_EQ(events, (std::vector<std::string>{"stop forward", "arrived"}));
  EXPECT_NEAR(X(), 30.0f, 0.01f);
}

TEST_F(DriveTest, WithinATenthOfAUnitOfTheEndTheSpeedIsLeftAlone) {
  Forward({"A"});
  Advance(4.0);
  ASSERT_FLOAT_EQ(controller->curMoveSpeed, 0.5f);
  // Short routes from where the car stands: C's start is its nearest point, so the drive is C.
  const struct {
    float length;
    bool speedsUp;
  } cases[] = {{0.1f, false}, {0.3f, true}};
  for (const auto& c : cases) {
    PathNode* piece = road.Add("Short", {Vector3(X(), 0, 0), Vector3(X() + c.length, 0, 0)});
    events.clear();
    car->MoveByPathForward({piece}, [this] { events.push_back("arrived"); });
    float top = controller->curMoveSpeed;
    for (int i = 0; i < 120; ++i) {
      Step();
      top = std::max(top, controller->curMoveSpeed);
    }
    EXPECT_EQ(top > 0.5f, c.speedsUp) << c.length;
    EXPECT_EQ(events, (std::vector<std::string>{"stop forward", "arrived"})) << c.length;
    EXPECT_FLOAT_EQ(controller->curMoveSpeed, 0.5f) << c.length;
  }
}

TEST_F(DriveTest, ABlockedCarStandsAtTheMinimumSpeedAndGoesOnWhenReleased) {
  auto obstacle = Engine::GameObject::Create("Parked");
  obstacle->transform()->SetPosition(Vector3(0, 0, 500));
  obstacle->AddComponent<Core::TrafficSystem::ObstacleMarker>();
  auto* marker = obstacle->AddComponent<Engine::BoxCollider>().get();
  auto* checker = car->movePathChecker.get();
  const struct {
    const char* what;
    int releaseFrames;  // frames from the release until it moves again
  } cases[] = {{"crossing", 1}, {"obstacle", 18}, {"obstacle disabled", 18}};
  Forward({"A", "B", "C"});
  Advance(1.0);
  for (const auto& c : cases) {
    const std::string what = c.what;
    ASSERT_GT(controller->curMoveSpeed, 0.5f) << what;
    if (what == "crossing") car->SetIsCanMove(false);
    else checker->OnTriggerEnter(marker);
    Step();
    EXPECT_FLOAT_EQ(controller->curMoveSpeed, 0.5f) << what << ": at once";
    const float heldAt = X();
    Advance(1.0);
    EXPECT_FLOAT_EQ(X(), heldAt) << what;
    EXPECT_FLOAT_EQ(controller->curMoveSpeed, 0.5f) << what;
    if (what == "crossing") car->SetIsCanMove(true);
    else if (what == "obstacle") checker->OnTriggerExit(marker);
    else obstacle->SetActive(false);
    Step(c.releaseFrames - 1);
    EXPECT_FLOAT_EQ(X(), heldAt) << what << ": not yet";
    Step(3);
    EXPECT_GT(X(), heldAt) << what;
    Advance(0.5);
    EXPECT_GT(controller->curMoveSpeed, 2.0f) << what << ": speeding up again";
    obstacle->SetActive(true);
  }
}

TEST_F(DriveTest, ReversingDrivesEachPathFromItsEndToItsStart) {
  const struct {
    const char* how;
    float distanceOnC;  // the distance the car stands at, or -1 for after a drive in
    float startX;       // where the reverse begins on C
  } cases[] = {{"after driving in", -1.0f, 30.0f}, {"put in place", 0.0f, 30.0f}, {"midway", 5.0f, 25.0f}};
  for (const auto& c : cases) {
    if (c.distanceOnC < 0.0f) {
      Forward({"A", "B", "C"});
      Advance(8.0);
    } else {
      controller->SetPositionOnPath(road.nodes["C"], 1.0f);  // leaves the distance as it was
      controller->currentPositionOnPath = c.distanceOnC;
    }
    events.clear();
    car->MoveByPathBackward(Route({"C", "B"}), [this] { events.push_back("back"); });
    EXPECT_NEAR(X(), c.startX, 0.05f) << c.how;
    const PathNode* onC = road.nodes["C"];
    float switchedAt = -1.0f;
    float lastX = X();
    for (int i = 0; i < 60 * 8 && events.empty(); ++i) {
      Step();
      if (switchedAt < 0.0f && controller->currentPath != onC->path) switchedAt = lastX;
      EXPECT_LE(X(), lastX + 1e-4f) << c.how << ": never forward";
      lastX = X();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"stop backward", "back"})) << c.how;
    EXPECT_NEAR(switchedAt, 20.0f, 0.05f) << c.how << ": C driven to its start, then B from its end";
    EXPECT_NEAR(X(), 10.0f, 0.01f) << c.how << ": B's start";
  }
}

TEST_F(DriveTest, StoppingTheDriveRaisesNothing) {
  Forward({"A", "B", "C"});
  Advance(1.0);
  car->StopMoveByPath();
  const float at = X();
  Advance(5.0);
  EXPECT_FLOAT_EQ(X(), at);
  EXPECT_TRUE(events.empty());
}

TEST_F(DriveTest, TheWheelsTurnAgainstTheMaximumForwardAndTheMinimumBackward) {
  const struct {
    float speed, forward, backward;
  } cases[] = {{0.5f, 0.5f / 7.0f, 1.0f}, {7.0f, 1.0f, 14.0f}, {3.5f, 0.5f, 7.0f}};
  for (const auto& c : cases) {
    controller->curMoveSpeed = c.speed;
    EXPECT_FLOAT_EQ(controller->ForwardWheelsRatio(), c.forward) << c.speed;
    EXPECT_FLOAT_EQ(controller->BackwardWheelsRatio(), c.backward) << c.speed;
  }
}

// A drive that starts while another is under way brings its own speed control: the earlier one's
// distances no longer push the speed up once the car stands at the end.
TEST_F(DriveTest, ANewDriveReplacesTheEarlierSpeedControl) {
  Forward({"A", "B", "C"});
  Advance(1.0);
  Forward({"C"});
  Advance(6.0);
  ASSERT_EQ(events, (std::vector<std::string>{"stop forward", "arrived"}));
  EXPECT_FLOAT_EQ(controller->curMoveSpeed, 0.5f);
  Advance(2.0);
  EXPECT_FLOAT_EQ(controller->curMoveSpeed, 0.5f);
}

}  // namespace

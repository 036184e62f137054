#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Cars.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"
#include "game/Core/TrafficSystem/Cars/CarMoveController.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Path/CrossRoadsTrigger.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "test_support/RoadNetworkCheck.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TrafficSystem::Car;
using Engine::Vector3;

class CarsContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    static bool registered = false;
    if (!registered) Content::RegisterCarTemplates();
    registered = true;
  }
  Car* Spawn(size_t kind, const Vector3& at, float yaw) {
    return Engine::Pool::Spawn<Car>(Content::CustomerCarTemplates()[kind], at, Engine::Euler(0, yaw, 0)).get();
  }
};

TEST_F(CarsContentTest, EveryCarTemplateCarriesTheParts) {
  ASSERT_EQ(Content::CustomerCarTemplates().size(), 2u);
  for (size_t kind = 0; kind < 2; ++kind) {
    Car* car = Spawn(kind, Vector3(100.0f * static_cast<float>(kind + 1), 0, 0), 0);
    ASSERT_NE(car, nullptr) << kind;
    EXPECT_TRUE(car->GetComponent<Core::TrafficSystem::CarMoveController>()) << kind;
    EXPECT_EQ(car->MoveController(), car->GetComponent<Core::TrafficSystem::CarMoveController>().get());
    ASSERT_TRUE(car->movePathChecker) << kind;
    EXPECT_TRUE(car->movePathChecker->forwardTrigger && car->movePathChecker->forwardTrigger->isTrigger()) << kind;
    EXPECT_TRUE(car->movePathChecker->backwardTrigger && car->movePathChecker->backwardTrigger->isTrigger()) << kind;
    ASSERT_TRUE(car->actorSlot && car->actorSlot->sitPlace) << kind;
    ASSERT_TRUE(car->ActorsHolder()) << kind;
    EXPECT_EQ(car->ActorsHolder()->Slots().size(), 1u) << "the driver's return spot";
    EXPECT_TRUE(car->interactor) << kind;
    EXPECT_TRUE(car->GetComponent<Engine::Rigidbody>()->isKinematic());
    // The body: a solid collider whose marker finds this car among its parents.
    int bodies = 0;
    for (const auto& marker : car->GetComponentsInChildren<Core::TrafficSystem::ObstacleMarker>(true)) {
      auto collider = marker->GetComponent<Engine::Collider>();
      ASSERT_TRUE(collider);
      EXPECT_FALSE(collider->isTrigger());
      EXPECT_EQ(marker->GetComponentInParent<Car>().get(), car);
      ++bodies;
    }
    EXPECT_EQ(bodies, 1) << kind;
  }
}

// A small network as a business authors one: an entry road, a split to two bays and a pump,
// a loop back, and the exit. A lane that only leaves the network makes a faulty place.
TEST_F(CarsContentTest, EveryCarPlaceOfANetworkIsReachableBothWays) {
  auto net = Content::BuildRoadNetwork("Roads",
                                       {{"Entry", {{-30, 0, 0}, {-10, 0, 0}}, {"Split"}},
                                        {"Split", {{-10, 0, 0}, {0, 0, 0}}, {"BayLane", "PumpLane"}},
                                        {"BayLane", {{0, 0, 0}, {5, 0, 5}}, {"Bay_1", "Bay_2"}},
                                        {"Bay_1", {{5, 0, 5}, {10, 0, 5}}, {"Out"}},
                                        {"Bay_2", {{5, 0, 5}, {5, 0, 10}}, {"Out"}},
                                        {"PumpLane", {{0, 0, 0}, {10, 0, 0}}, {"Pump", "Split"}},
                                        {"Pump", {{10, 0, 0}, {15, 0, 0}}, {"Out"}},
                                        {"Out", {{15, 0, 0}, {30, 0, 0}}, {"Exit"}},
                                        {"Exit", {{30, 0, 0}, {40, 0, 0}}, {}},
                                        {"Dead", {{0, 0, -5}, {0, 0, -10}}, {}},
                                        {"Orphan", {{50, 0, 0}, {60, 0, 0}}, {"Exit"}}},
                                       "Entry", "Exit");
  auto places = [&](std::vector<std::string> names) {
    std::vector<Core::TrafficSystem::PathNode*> nodes;
    for (const auto& n : names) nodes.push_back(net.nodes.at(n));
    return nodes;
  };
  EXPECT_TRUE(TestSupport::RoadNetworkFaults(*net.creator, places({"Bay_1", "Bay_2", "Pump"})).empty());
  net.nodes["Split"]->nextNodes.push_back(net.nodes["Dead"]);
  EXPECT_EQ(TestSupport::RoadNetworkFaults(*net.creator, places({"Bay_2", "Dead", "Orphan"})),
            (std::vector<std::string>{"the exit node is not reachable from Dead",
                                      "Orphan is not reachable from the entry node"}));
}

// Real cars from the templates, real physics: a car gives way at a crossing to the car inside,
// and stops behind a parked car.
TEST_F(CarsContentTest, CarsGiveWayAtACrossingAndStopBehindAParkedCar) {
  auto net = Content::BuildRoadNetwork("Roads",
                                       {{"EastWest", {{-30, 0, 0}, {30, 0, 0}}, {}},
                                        {"SouthNorth", {{0, 0, -30}, {0, 0, 30}}, {}},
                                        {"Parking", {{0, 0, 40}, {30, 0, 40}}, {}}},
                                       "EastWest", "EastWest");
  Content::BuildCrossing("Crossing", Vector3(0, 1, 0), Vector3(8, 2, 8));
  Car* first = Spawn(0, Vector3(-30, 0, 0), 90);
  Car* second = Spawn(1, Vector3(0, 0, -30), 0);
  bool firstIn = false, secondIn = false, secondHeld = false;
  first->MoveByPathForward({net.nodes["EastWest"]}, [&] { firstIn = true; });
  Advance(1.0);  // the first reaches the crossing a second before the second does
  second->MoveByPathForward({net.nodes["SouthNorth"]}, [&] { secondIn = true; });
  ASSERT_TRUE(RunUntil([&] {
    secondHeld = secondHeld || !second->IsCanMove();
    return firstIn && secondIn;
  }, 30.0));
  EXPECT_TRUE(secondHeld) << "the second waited at the crossing";
  EXPECT_TRUE(second->IsCanMove()) << "released when the first left";

  Car* parked = Spawn(0, Vector3(25, 0, 40), 90);
  Car* follower = Spawn(1, Vector3(0, 0, 40), 90);
  bool followerIn = false;
  follower->MoveByPathForward({net.nodes["Parking"]}, [&] { followerIn = true; });
  Advance(10.0);
  EXPECT_FALSE(followerIn);
  EXPECT_FALSE(follower->movePathChecker->IsPathFree());
  const float gap = parked->transform()->position().x - follower->transform()->position().x;
  EXPECT_GT(gap, 4.6f) << "behind the parked car's body";
  EXPECT_LT(gap, 9.0f);
  Engine::Pool::Despawn(parked->gameObject());  // the parked car leaves: its marker goes off
  ASSERT_TRUE(RunUntil([&] { return followerIn; }, 10.0));
}

}  // namespace

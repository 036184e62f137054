#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/CarLooks.h"
#include "content/Cars.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"
#include "game/Core/TrafficSystem/Cars/CarAnimator.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarAudio.h"
#include "game/Core/TrafficSystem/Cars/CarLights.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/TrafficSystem/Cars/CarMoveController.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Cars/CarMoveShakeEffect.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/TrafficSystem/Cars/CarVfxHolder.h"
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"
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

// The looks the car service works on: every template has each part kind it swaps, the stock
// bumpers shown and their tuned replacements and the spoiler hidden, a body painted from the pool
// on each spawn, and the effects, motions and sounds wired to the car.
TEST_F(CarsContentTest, EveryCarTemplateCarriesItsLooksAndServiceParts) {
  using Core::TrafficSystem::CarPart;
  struct Row {
    ItemType kind;
    size_t count;
    bool shown;
  };
  const Row rows[] = {{ItemType::Engine, 1, true},         {ItemType::Battery, 1, true},
                      {ItemType::Wheel, 4, true},          {ItemType::Spoiler, 1, false},
                      {ItemType::BumperFrontOld, 1, true}, {ItemType::BumperFrontNew, 1, false},
                      {ItemType::BumperRearOld, 1, true},  {ItemType::BumperRearNew, 1, false}};
  const auto tuningMeshes = Content::CarTuningMeshes();
  for (size_t kind = 0; kind < 2; ++kind) {
    Car* car = Spawn(kind, Vector3(100.0f * static_cast<float>(kind + 1), 0, 0), 0);
    car->Init();
    auto* assembly = car->Assembly();
    ASSERT_TRUE(assembly) << kind;
    for (const Row& row : rows) {
      const auto parts = assembly->GetCarParts(row.kind);
      ASSERT_EQ(parts.size(), row.count) << ToString(row.kind) << " on " << kind;
      for (CarPart* part : parts) {
        EXPECT_EQ(part->gameObject()->activeInHierarchy(), row.shown) << ToString(row.kind);
        ASSERT_TRUE(part->meshHolder && part->meshHolder->MeshFilter()) << ToString(row.kind);
        EXPECT_TRUE(part->meshHolder->disableAnimation);
      }
    }
    // Each stock bumper's mesh is one the tuning machine knows, with its own tuned mesh.
    for (const auto& p : Content::kCarTuningParts) {
      const auto stockMesh = assembly->GetCarPart(p.stock)->meshHolder->MeshFilter()->sharedMesh;
      const auto tunedMesh = assembly->GetCarPart(p.tuned)->meshHolder->MeshFilter()->sharedMesh;
      int known = 0;
      for (const auto& m : tuningMeshes) known += m.stock == stockMesh && m.tuned == tunedMesh ? 1 : 0;
      EXPECT_EQ(known, 1) << ToString(p.stock) << " on " << kind;
    }
    assembly->ApplyTuning(true);
    EXPECT_TRUE(assembly->GetCarPart(ItemType::BumperFrontNew)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(assembly->GetCarPart(ItemType::BumperFrontOld)->gameObject()->activeInHierarchy());
    assembly->ApplyTuning(false);

    auto* changer = car->MaterialChanger();
    ASSERT_TRUE(changer) << kind;
    ASSERT_FALSE(changer->bodyMeshes.empty());
    EXPECT_GT(changer->randomMaterialsPool.size(), 1u);
    const auto paint = changer->bodyMeshes.front()->sharedMaterial();
    EXPECT_NE(std::find(changer->randomMaterialsPool.begin(), changer->randomMaterialsPool.end(), paint),
              changer->randomMaterialsPool.end())
        << "painted from the pool";
    EXPECT_EQ(assembly->GetCarPart(ItemType::BumperFrontOld)->meshHolder->MeshRenderer()->sharedMaterial(), paint);
    ASSERT_TRUE(changer->transparentMaterial);
    EXPECT_EQ(car->WheelsRotator() ? car->WheelsRotator()->wheels.size() : 0u, 4u);
    ASSERT_TRUE(car->Animator() && car->Animator()->hood && car->Animator()->doorAnimator) << kind;
    ASSERT_TRUE(car->AudioPlayer()) << kind;
    for (const auto* sounds : {&car->AudioPlayer()->enterSounds, &car->AudioPlayer()->exitSounds,
                               &car->AudioPlayer()->openHoodSounds, &car->AudioPlayer()->closeHoodSounds})
      EXPECT_FALSE(sounds->empty());
    ASSERT_TRUE(car->vfxHolder);
    EXPECT_FALSE(car->vfxHolder->trailVfx.empty());
    EXPECT_FALSE(car->vfxHolder->exhaustVfx.empty());
    auto lights = car->GetComponentInChildren<Core::TrafficSystem::CarLights>(true);
    ASSERT_TRUE(lights);
    EXPECT_FALSE(lights->lights.empty());
    EXPECT_TRUE(car->GetComponentInChildren<Core::TrafficSystem::CarMoveShakeEffect>(true));
  }
  EXPECT_FALSE(Content::CarPaintPresets().empty());
  EXPECT_FALSE(Content::CarWashPresets().empty());
}

// A car that left the car service tuned, with its front bumper swapped and a spoiler fitted, comes
// out of its pool for the next customer with the look it was authored with.
TEST_F(CarsContentTest, APooledCarComesBackWithItsAuthoredLook) {
  for (size_t kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind);
    Car* car = Spawn(kind, Vector3(100.0f, 0, 0), 0);
    car->Init();
    auto* assembly = car->Assembly();
    ASSERT_TRUE(assembly);
    auto shown = [&](ItemType part) { return assembly->GetCarPart(part)->gameObject()->activeSelf(); };
    assembly->ApplyTuning(true);
    assembly->GetCarPart(ItemType::BumperFrontOld)->gameObject()->SetActive(false);
    assembly->GetCarPart(ItemType::BumperFrontNew)->gameObject()->SetActive(true);
    assembly->GetCarPart(ItemType::Spoiler)->gameObject()->SetActive(true);
    Engine::Ptr<Car> served = car;
    car->Despawn();
    Car* next = Spawn(kind, Vector3(100.0f, 0, 0), 0);
    ASSERT_EQ(next, served.get()) << "the pool hands out the same car";
    next->Init();
    EXPECT_TRUE(shown(ItemType::BumperFrontOld));
    EXPECT_TRUE(shown(ItemType::BumperRearOld));
    EXPECT_FALSE(shown(ItemType::BumperFrontNew));
    EXPECT_FALSE(shown(ItemType::BumperRearNew));
    EXPECT_FALSE(shown(ItemType::Spoiler));
    next->Despawn();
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

/*
 * Plays the arrival scene of a bus and checks the order and timing of what it raises.
 * PlayStartScene hides the player and drives the bus in along one path; on arrival the player is
 * put out at the spawn point, and half a second later the bus leaves along a second path. The
 * listeners from SetUp write each start and complete into a shared journal, which the tests both
 * wait on and compare as a sequence.
 */
#include "VehicleFixture.h"

#include <string>
#include <vector>

#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"

namespace VehicleTests {
namespace {

using Core::TrafficSystem::Bus;
using Core::TrafficSystem::BusController;

class BusTest : public VehicleFixture {
 protected:
  void SetUp() override {
    VehicleFixture::SetUp();
    hero = MakeHero();
    auto busGo = Engine::GameObject::Create("Bus");
    // The drive in begins here, so it runs from -10 through 0 to 10, and the drive out continues
    // from 10 to 30.
    busGo->transform()->SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
    bus = busGo->AddComponent<Bus>();
    bus->OnMoveStart.Add([this](Bus* b) {
      EXPECT_EQ(b, bus.get());
      journal.push_back("start");
    });
    bus->OnMoveComplete.Add([this](Bus* b) {
      EXPECT_EQ(b, bus.get());
      // Read inside the event: the bus is still on at its first arrival but already switched off
      // when the second is raised.
      journal.push_back(b->gameObject()->activeSelf() ? "complete" : "complete, bus off");
    });
    busGo->SetActive(false);
    auto sceneGo = Engine::GameObject::Create("BusScene");
    scene = sceneGo->AddComponent<BusController>();
    scene->bus = bus;
    scene->playerSpawn = Point(Vector3(5.0f, 0.0f, 3.0f));
    // 20 units in, 20 units out: 2 s each at 10 units a second.
    scene->enterScenePath.movePoints = {Point(Vector3(0.0f, 0.0f, 0.0f)), Point(Vector3(10.0f, 0.0f, 0.0f))};
    scene->leaveScenePath.movePoints = {Point(Vector3(20.0f, 0.0f, 0.0f)), Point(Vector3(30.0f, 0.0f, 0.0f))};
  }
  static Engine::Transform* Point(Vector3 at) {
    auto go = Engine::GameObject::Create("Point");
    go->transform()->SetPosition(at);
    return go->transform();
  }

  Engine::Ptr<Hero> hero;
  Engine::Ptr<Bus> bus;
  Engine::Ptr<BusController> scene;
  std::vector<std::string> journal;
};

TEST_F(BusTest, TheArrivalSceneRaisesBothDrivesEventsWithTheCallbackBeforeTheFirstComplete) {
  scene->PlayStartScene(hero.get(), [this] {
    journal.push_back("callback");
    EXPECT_TRUE(hero->gameObject()->activeSelf()) << "the player is out before the callback";
  });
  EXPECT_TRUE(bus->gameObject()->activeSelf());
  EXPECT_FALSE(hero->gameObject()->activeSelf()) << "the player rides hidden";
  EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
  ASSERT_TRUE(RunUntil([&] { return journal.size() >= 3; }, 3.0));
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "callback", "complete"}));
  // The limit of 4 s covers the half-second pause and the 2 s drive out.
  ASSERT_TRUE(RunUntil([&] { return journal.size() >= 5; }, 4.0));
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "callback", "complete", "start", "complete, bus off"}));
  EXPECT_NEAR(bus->transform()->position().x, 30.0f, 1e-3f);
}

TEST_F(BusTest, ThePlayerAppearsAtTheSpawnPointOnArrivalAndMovesTwoSecondsLater) {
  double arrivedAt = -1.0;
  scene->PlayStartScene(hero.get(), nullptr);
  bus->OnMoveComplete.Add([&](Bus*) {
    // The drive out raises this event too, so only the first time is kept.
    if (arrivedAt < 0.0) arrivedAt = Engine::Time::timeAsDouble();
  });
  ASSERT_TRUE(RunUntil([&] { return arrivedAt >= 0.0; }, 3.0));
  EXPECT_NEAR(arrivedAt, 2.0, 0.1) << "20 units at 10 a second";
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_NEAR(Engine::Distance(hero->transform()->position(), Vector3(5.0f, 0.0f, 3.0f)), 0.0f, 1e-4f) << "no ground offset";
  EXPECT_FALSE(hero->IsWork());
  // 1.9 s and then 2.1 s after the arrival bracket the two-second wait.
  Advance(1.9);
  EXPECT_FALSE(hero->IsWork());
  Advance(0.2);
  EXPECT_TRUE(hero->IsWork());
}

TEST_F(BusTest, TheBusLeavesHalfASecondAfterTheArrivalIndependentOfTheTimeScale) {
  scene->PlayStartScene(hero.get(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return journal.size() >= 2; }, 3.0));
  // At a quarter of the speed, 0.55 s would be only about 0.14 s of scaled time, so a departure by
  // then shows that the pause ignores the scale.
  Engine::Time::SetTimeScale(0.25f);
  Advance(0.45);
  EXPECT_EQ(journal.size(), 2u);
  Advance(0.1);
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal.back(), "start");
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(BusTest, ASceneDestroyedBeforeTheDepartureSendsNoBus) {
  scene->PlayStartScene(hero.get(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return journal.size() >= 2; }, 3.0));
  // Falls within the half-second pause. The bus is an object of its own, so it outlives the scene
  // and stays where it arrived.
  Engine::Object::Destroy(scene->gameObject());
  Advance(2.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
  EXPECT_TRUE(bus->gameObject()->activeSelf());
}

TEST_F(BusTest, ADriveLooksAheadAndABusSwitchedOffMidwayNeverArrives) {
  bus->gameObject()->SetActive(true);
  int called = 0;
  bus->MoveByPath({Vector3(0.0f), Vector3(10.0f, 0.0f, 0.0f)}, [&] { ++called; });
  // Halfway through a 2 s drive from -10, so x is about 0.
  Advance(1.0);
  EXPECT_NEAR(bus->transform()->position().x, 0.0f, 0.5f);
  EXPECT_GT(bus->transform()->forward().x, 0.99f);
  // Switching off ends the drive for good: switching on again does not resume it, and 2 s is
  // longer than the second that was left.
  bus->gameObject()->SetActive(false);
  bus->gameObject()->SetActive(true);
  Advance(2.0);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
}

}  // namespace
}  // namespace VehicleTests

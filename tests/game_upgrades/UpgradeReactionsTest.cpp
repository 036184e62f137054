#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StuffFixture.h"
#include "engine/core/Pool.h"
#include "game/Core/Businesses/Upgrade_ActorSpawner.h"
#include "game/Core/Businesses/Upgrade_InteractionCounter.h"
#include "game/Core/Businesses/Upgrade_ObjectMover.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionsCounter.h"
#include "test_support/SceneBuilders.h"

namespace UpgradeTest {
namespace {

using Core::Upgrade_ActorSpawner;
using Engine::Ptr;
using Engine::Vector3;
using Node = Core::UpgradableNode<Upgrade_ActorSpawner::StuffUpgradeStyleData>;

class ActorSpawnerTest : public StuffTest {
 protected:
  void SetUp() override {
    StuffTest::SetUp();
    customer = TestSupport::CustomerTemplate("T/UpgradeCustomer", 1000.0f);
  }
  // A place with `slots` free slots.
  TestSupport::PlaceParts Place(const std::string& name, int slots) {
    return TestSupport::BuildPlace({.name = name, .at = Vector3(3.0f, 0.0f, 0.0f), .slots = slots, .areaAndPile = false});
  }
  std::shared_ptr<Upgrade_ActorSpawner::StuffUpgradeStyleData> Entry(int count, const TestSupport::PlaceParts& place,
                                                                     StyleType style = StyleType::None) {
    auto entry = std::make_shared<Upgrade_ActorSpawner::StuffUpgradeStyleData>();
    entry->Style = style;
    entry->Actors = {{customer, count}};
    entry->Places = {place.place};
    return entry;
  }
  // A spawner of the stuff with `points` spawn points, awake before the stuff shows.
  Ptr<Upgrade_ActorSpawner> Spawner(const Ptr<Core::UpgradableStuff>& stuff, int points, std::vector<Node> upgrades,
                                    float delay = 0.0f) {
    auto go = Engine::GameObject::Create("Spawner");
    go->SetActive(false);
    auto spawner = go->AddComponent<Upgrade_ActorSpawner>();
    spawner->upgradableStuff = stuff;
    spawner->delay = delay;
    spawner->upgrades = std::move(upgrades);
    for (int i = 0; i < points; ++i) {
      auto point = Engine::GameObject::Create("Point" + std::to_string(i));
      point->transform()->SetPosition(Vector3(static_cast<float>(i), 0.0f, -2.0f));
      spawner->spawnPoints.push_back(point->transform());
    }
    spawner->OnActorSpawned().Add([this](Core::Characters::ICharacter*) { ++spawned; });
    go->SetActive(true);
    return spawner;
  }
  size_t Recorded(const Upgrade_ActorSpawner& spawner) const {
    auto it = spawner.spawnedActors.find(customer.key());
    return it == spawner.spawnedActors.end() ? 0 : it->second.size();
  }
  int Taken(const TestSupport::PlaceParts& place) const {
    int taken = 0;
    for (const auto& slot : place.slots) taken += !slot->IsEmpty();
    return taken;
  }

  Engine::Template customer;
  int spawned = 0;
};

TEST_F(ActorSpawnerTest, EachLevelAddsOnlyTheDifferenceToWhatWasBroughtAndNeverMoreThanItsPoints) {
  auto line = Place("Line", 6);
  auto stuff = MakeStuff(1, false);
  // Level 2's first entry is for any style; the Style_1 entry after it is never reached.
  auto spawner = Spawner(stuff, 3, {Node(1, {Entry(2, line)}), Node(2, {Entry(3, line), Entry(6, line, StyleType::Style_1)})});
  Start(*stuff);
  Step(3);
  EXPECT_EQ(spawned, 2) << "level 1 brings two";
  EXPECT_EQ(Taken(line), 2) << "each is sent to a free slot of the place";

  Upgrade(*stuff);
  Step(3);
  EXPECT_EQ(spawned, 3) << "level 2 adds the one more it counts";
  EXPECT_EQ(Recorded(*spawner), 3u);

  // Three more wanted with two points: two come and the pass ends.
  auto more = MakeStuff(1, false);
  auto second = Spawner(more, 2, {Node(1, {Entry(3, line)})});
  Start(*more);
  Step(4);
  EXPECT_EQ(Recorded(*second), 2u);
}

TEST_F(ActorSpawnerTest, AFullPlaceSpawnsNobodyAndAPlaceLostBeforeDispatchReturnsTheActorWhichStillCounts) {
  auto full = Place("Full", 1);
  TestSupport::SendTo(*TestSupport::NewCustomer("Sitting", Vector3(3.0f, 0.0f, 0.0f)), full.slots[0].get());
  auto stuff = MakeStuff(1, false);
  auto spawner = Spawner(stuff, 2, {Node(1, {Entry(2, full)})});
  log.Clear();
  Start(*stuff);
  Step(3);
  EXPECT_EQ(spawned, 0);
  EXPECT_FALSE(log.Contains(Upgrade_ActorSpawner::kNoSlotsLog)) << "a full place is passed over quietly";

  // The place goes away between the spawn and the dispatch one frame later.
  auto lost = Place("Lost", 2);
  auto other = MakeStuff(1, false);
  auto second = Spawner(other, 2, {Node(1, {Entry(1, lost)})});
  Start(*other);
  ASSERT_EQ(Recorded(*second), 1u);
  lost.root->SetActive(false);
  Step(2);
  EXPECT_TRUE(log.Contains(Upgrade_ActorSpawner::kNoSlotsLog));
  const auto& actor = second->spawnedActors.at(customer.key()).front();
  EXPECT_FALSE(Engine::Pool::IsSpawned(actor->gameObject())) << "back in the pool";
  // A later pass of the same level counts it: nobody more comes.
  lost.root->SetActive(true);
  second->StartSpawnActors();
  Step(3);
  EXPECT_EQ(Recorded(*second), 1u);

  // A place destroyed in that frame is passed over the same way.
  auto gone = Place("Gone", 2);
  auto third = MakeStuff(1, false);
  auto spawner3 = Spawner(third, 2, {Node(1, {Entry(1, gone)})});
  Start(*third);
  ASSERT_EQ(Recorded(*spawner3), 1u);
  log.Clear();
  Engine::Object::DestroyImmediate(gone.root.get());
  Step(2);
  EXPECT_TRUE(log.Contains(Upgrade_ActorSpawner::kNoSlotsLog));
  EXPECT_FALSE(Engine::Pool::IsSpawned(spawner3->spawnedActors.at(customer.key()).front()->gameObject()));
}

TEST_F(ActorSpawnerTest, APassEndsWithItsSpawnerAndSkipsSpawnPointsDestroyedMeanwhile) {
  auto line = Place("Line", 4);
  auto stuff = MakeStuff(1, false);
  auto spawner = Spawner(stuff, 2, {Node(1, {Entry(2, line)})}, 1.0f);
  Start(*stuff);
  ASSERT_EQ(spawner->RunningPasses(), 1u);
  // The scene goes while the pass waits out its delay: nothing is spawned for a spawner that is gone.
  Engine::Object::Destroy(spawner->gameObject());
  Advance(2.0);
  EXPECT_EQ(spawned, 0);
  EXPECT_EQ(Taken(line), 0);

  // The points go between the first actor and the second: the pass ends rather than spawn at one.
  auto other = MakeStuff(1, false);
  auto second = Spawner(other, 2, {Node(1, {Entry(2, line)})});
  Start(*other);
  ASSERT_EQ(Recorded(*second), 1u) << "the first comes at once";
  for (const auto& point : second->spawnPoints) Engine::Object::DestroyImmediate(point->gameObject());
  Advance(1.0);
  EXPECT_EQ(Recorded(*second), 1u);
  EXPECT_EQ(second->RunningPasses(), 0u);
}

class OtherReactionsTest : public StuffTest {};

TEST_F(OtherReactionsTest, TheCounterTakesTheConditionOfTheLevelAndTheMoverByABuilderUsesItsFirstEntry) {
  using Counter = Core::Interactable::InteractionBehavior::InteractionsCounter;
  auto stuff = MakeStuff(1, false);
  auto go = Engine::GameObject::Create("Counter");
  go->SetActive(false);
  auto counter = go->AddComponent<Counter>();
  auto reaction = go->AddComponent<Core::Upgrade_InteractionCounter>();
  reaction->upgradableStuff = stuff;
  auto entry = std::make_shared<Core::Upgrade_InteractionCounter::InteractionCounterUpgrade>();
  entry->Condition = {Counter::Operations::LessEqual, 4};
  reaction->upgrades = {Core::UpgradableNode<Core::Upgrade_InteractionCounter::InteractionCounterUpgrade>(1, {entry})};
  go->SetActive(true);
  Start(*stuff);
  EXPECT_EQ(counter->equalOperator, Counter::Operations::LessEqual);

  // Driven by a builder (an equipment found built at load, through its build callbacks): the first
  // entry's first style data, whatever the level and style.
  auto box = Engine::GameObject::Create("Box");
  auto target = Engine::GameObject::Create("Target");
  target->transform()->SetPosition(Vector3(4.0f, 0.0f, 0.0f));
  auto later = MakeStuff(2, false);
  auto moverGo = Engine::GameObject::Create("Mover");
  moverGo->SetActive(false);
  auto mover = moverGo->AddComponent<Core::Upgrade_ObjectMover>();
  mover->isUseUpgradableStuff = false;
  mover->isInvokeAfterLoad = true;
  mover->iBuildedCallbackOwner_editor = later->gameObject();
  mover->stuffUpgrades = {{7, {{StyleType::Style_3, {{box->transform(), target->transform(), 0.5f}}}}}};
  moverGo->SetActive(true);
  Start(*later);
  Advance(0.6);
  EXPECT_NEAR(box->transform()->position().x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace UpgradeTest

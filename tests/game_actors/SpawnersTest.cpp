#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/Characters/Actors/ActorPlaceFillHelper.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Characters/Actors/BuilderListenerActorSpawner.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/SceneBuilders.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/WorldFixture.h"

namespace ActorsTest {
namespace {

using Core::Characters::Actors::Actor;
using Core::Interactable::InteractablePlace;
using Core::Spawners::ActorSpawner;
using Core::Spawners::AutoActorSpawn;
using Engine::Vector2;
using Engine::Vector3;

using TestSupport::ReservableStub;

class SpawnersTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&skins);
    male.characterType = PersonType::Male;
    female.characterType = PersonType::Female;
    presets.actorsPresets = {&male, &female};
    spawnerGo = Engine::GameObject::Create("Spawner");
    spawnerGo->SetActive(false);
    auto points = Engine::GameObject::Create("Points");
    points->transform()->SetParent(spawnerGo->transform(), false);
    auto point = Engine::GameObject::Create("Point");
    point->transform()->SetParent(points->transform(), false);
    point->transform()->SetPosition(Vector3(0, 0, -10));
    spawner = spawnerGo->AddComponent<ActorSpawner>();
    spawner->spawnPointsParent = points->transform();
    spawner->spawnPoints = {point->transform()};
    spawner->actorsPresetsData = &presets;
    spawner->actorTemplate = TestSupport::CustomerTemplate("spawned_customer", 50.0f);
    spawner->OnActorSpawned().Add([this](Core::Characters::ICharacter*) { ++spawned; });
  }

  // An automatic spawn that waits for `builder`, over start places of `slots` slots each.
  void AutoSpawn(std::vector<int> slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      places.push_back(TestSupport::BuildPlace({.name = "Start" + std::to_string(i),
                                                .at = Vector3(i * 4.0f, 0, 0),
                                                .slots = slots[i],
                                                .areaAndPile = false}));
    }
    builderGo = Engine::GameObject::Create("Builder");
    builder = builderGo->AddComponent<Core::StuffBuilder>();
    autoSpawn = spawnerGo->AddComponent<AutoActorSpawn>();
    autoSpawn->triggerType = AutoActorSpawn::TriggerType::StuffBuilder;
    autoSpawn->stuffBuilder = builder;
    for (auto& p : places) autoSpawn->startPlaces.push_back(p.place);
    autoSpawn->OnActorHasTask.Add([this](Core::Characters::ICharacter*, InteractablePlace*) { ++sent; });
    spawnerGo->SetActive(true);
    spawner->ManualAwake();
  }

  int Queued() const {
    int n = 0;
    for (const auto& p : places) n += static_cast<int>(p.slots.size()) - p.holder->AvailableSlotsCount();
    return n;
  }
  // The customer leaving the front of place `i` frees its slot and says so.
  void FreeFront(size_t i) {
    Actor* front = places[i].slots.front()->Actor();
    ASSERT_TRUE(front);
    front->TaskManager()->SetDespawnTask();
    if (places[i].holder->AvailableSlotsCount() > 0) places[i].place->InvokeOnSlotAvailable();
  }

  Infrastructure::Services::ServiceLocator locator;
  AllSkinsData skins;
  SkinPreset male, female;
  Core::ActorsPresetsData presets;
  Engine::Ptr<Engine::GameObject> spawnerGo, builderGo;
  Engine::Ptr<ActorSpawner> spawner;
  Engine::Ptr<AutoActorSpawn> autoSpawn;
  Engine::Ptr<Core::StuffBuilder> builder;
  std::vector<TestSupport::PlaceParts> places;
  int spawned = 0, sent = 0;
};

TEST_F(SpawnersTest, TheLookJustDrawnSitsOutTheNextDraw) {
  spawnerGo->SetActive(true);
  spawner->ManualAwake();
  std::vector<PersonType> looks;
  for (int i = 0; i < 6; ++i) looks.push_back(spawner->Spawn()->CharacterSexType);
  for (size_t i = 1; i < looks.size(); ++i) EXPECT_NE(looks[i], looks[i - 1]) << i;
  // After the last draw: the drawn one weighs 0, the other 10 per draw since it came.
  auto weights = spawner->skinPreset_WeightedGenerator->GetGeneratedValues();
  ASSERT_EQ(weights.size(), 2u);
  const bool lastWasMale = looks.back() == PersonType::Male;
  EXPECT_FLOAT_EQ(weights[lastWasMale ? 0 : 1].second, 0.0f);
  EXPECT_FLOAT_EQ(weights[lastWasMale ? 1 : 0].second, 10.0f);
  EXPECT_EQ(spawned, 6);
  EXPECT_EQ(spawner->ActorName(), "spawned_customer");
  EXPECT_FALSE(spawner->Spawn(nullptr)) << "no spawn point: logged, nothing spawned";
  EXPECT_EQ(spawned, 6);

  presets.actorsPresets = {&female};  // one look: always that one
  auto single = Engine::GameObject::Create("Single")->AddComponent<ActorSpawner>();
  single->spawnPoints = spawner->spawnPoints;
  single->actorsPresetsData = &presets;
  single->actorTemplate = spawner->actorTemplate;
  single->ManualAwake();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(single->Spawn()->CharacterSexType, PersonType::Female);
}

// A long visit's draws weigh the looks exactly as one rule per draw would (a generator that gets
// those rules one by one shows the weights to expect), while the generator keeps a rule count of
// its own, not one per customer. A rule of another owner in between is kept in its place.
TEST_F(SpawnersTest, DrawsWeighAsOneRulePerDrawWhileTheRulesStayFew) {
  using Kind = Core::Generation::GenerationRuleCalculateType;
  using Generator = Core::Generation::SkinPreset_WeightedGenerator;
  SkinPreset third;
  Core::ActorsPresetsData three;
  three.actorsPresets = {&male, &female, &third};
  struct Case {
    const char* name;
    bool authoredRule;    // the generator comes with a rule of its own
    int foreignRuleAt;    // before this draw another owner adds a rule; -1: never
  };
  for (const Case c : {Case{"created", false, -1}, Case{"authored", true, -1}, Case{"another owner's rule", false, 40}}) {
    SCOPED_TRACE(c.name);
    auto drawing = ActorSpawner::CreateSkinGenerator("drawing", &three);
    auto expected = ActorSpawner::CreateSkinGenerator("expected", &three);
    if (c.authoredRule) {
      for (Generator* g : {drawing.get(), expected.get()})
        g->default_GenerationRules.push_back(std::make_shared<Generator::Rule>(
            Generator::Rule::PartList{{Engine::Ptr<SkinPreset>(&third), 50.0f, Kind::Percent}}));
    }
    auto foreign = std::make_shared<Generator::Rule>(Generator::Rule::PartList{{Engine::Ptr<SkinPreset>(&male), 5.0f, Kind::Set}});
    for (int draw = 0; draw < 200; ++draw) {
      if (draw == c.foreignRuleAt) {
        drawing->AddRule(foreign);
        expected->AddRule(foreign);
      }
      SkinPreset* drawn = ActorSpawner::DrawSkinPreset(*drawing, &three);
      ASSERT_TRUE(drawn);
      Generator::Rule::PartList parts;
      for (const auto& preset : three.actorsPresets)
        parts.emplace_back(preset, preset.get() == drawn ? 0.0f : 10.0f, preset.get() == drawn ? Kind::Set : Kind::Constant);
      expected->AddRule(std::make_shared<Generator::Rule>(std::move(parts)));
      const auto got = drawing->GetGeneratedValues();
      const auto want = expected->GetGeneratedValues();
      ASSERT_EQ(got.size(), want.size());
      for (size_t i = 0; i < got.size(); ++i) ASSERT_FLOAT_EQ(got[i].second, want[i].second) << "draw " << draw << ", look " << i;
    }
    EXPECT_LE(drawing->RuleCount(), (c.authoredRule ? 1u : 0u) + (c.foreignRuleAt >= 0 ? 3u : 1u));
  }
}

TEST_F(SpawnersTest, AfterTheBuildCustomersComeEveryFewSecondsUntilThePlacesAreFull) {
  AutoSpawn({2, 1});
  std::vector<bool> built;
  std::vector<float> at;
  autoSpawn->OnBuilded.Add([&](bool b) { built.push_back(b); });
  autoSpawn->OnActorSpawned.Add([&](Core::Characters::ICharacter*) { at.push_back(Engine::Time::time()); });
  Advance(3.0);
  EXPECT_EQ(spawned, 0) << "nothing before the building is up";
  builder->Build();
  const float builtAt = Engine::Time::time();
  EXPECT_EQ(built, std::vector<bool>{true});
  Advance(6.0);
  // The endless routine keeps the first interval (0.8 to 1.5 s) until a freed slot restarts it.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(sent, 3);
  for (size_t i = 0; i < at.size(); ++i) {
    const float gap = at[i] - (i == 0 ? builtAt : at[i - 1]);
    EXPECT_GE(gap, 0.8f - 0.02f) << i;
    EXPECT_LE(gap, 1.5f + 0.02f) << i;
  }
  EXPECT_EQ(Queued(), 3);
  EXPECT_FALSE(autoSpawn->IsCanSpawn());
  Advance(30.0);
  EXPECT_EQ(spawned, 3) << "with every place full the routine has ended";
  EXPECT_TRUE(autoSpawn->runningTokens.empty());
  FreeFront(0);
  Advance(4.9);
  EXPECT_EQ(spawned, 3) << "a freed slot starts a wait of 5 to 12 s";
  EXPECT_TRUE(RunUntil([&] { return spawned == 4; }, 7.2));
  Advance(13.0);
  EXPECT_EQ(spawned, 4);
  EXPECT_TRUE(autoSpawn->runningTokens.empty());
}

TEST_F(SpawnersTest, ACancelledWaitStillEndsWithOneSpawnAndFreedSlotsStartNewWaits) {
  AutoSpawn({5});
  autoSpawn->triggerType = AutoActorSpawn::TriggerType::None;
  autoSpawn->StartAutoSpawn(Vector2(1.0f, 1.0f), AutoActorSpawn::kEndless);
  Advance(0.5);
  autoSpawn->StopAutoSpawn();
  Advance(0.6);
  EXPECT_EQ(spawned, 1) << "cancelled during its wait, it spawns once when the wait ends";
  Advance(3.0);
  EXPECT_EQ(spawned, 1);
  EXPECT_TRUE(autoSpawn->runningTokens.empty());

  // Two routines alive at once: the old one finishing its wait, the new one starting its own.
  autoSpawn->StartAutoSpawn(Vector2(1.0f, 1.0f), AutoActorSpawn::kEndless);
  Advance(0.5);
  autoSpawn->StartAutoSpawn(Vector2(1.0f, 1.0f), AutoActorSpawn::kEndless);
  EXPECT_EQ(autoSpawn->runningTokens.size(), 2u);
  Advance(0.6);
  EXPECT_EQ(spawned, 2);
  Advance(0.5);
  EXPECT_EQ(spawned, 3);
  autoSpawn->DisableAutoSpawn();
  EXPECT_FALSE(autoSpawn->isWork);

  // A routine waiting on the shared host when its spawner goes ends without touching it.
  autoSpawn->isWork = true;
  autoSpawn->StartAutoSpawn(Vector2(1.0f, 1.0f), AutoActorSpawn::kEndless);
  Advance(0.5);
  Engine::Object::Destroy(spawnerGo.get());
  Advance(2.0);
  EXPECT_EQ(spawned, 3);
}

TEST_F(SpawnersTest, SpawningACountStopsAtTheCountOrWhenThePlacesAreFull) {
  struct Case {
    int slots;
    int count;
    int expected;
  };
  for (const Case& c : {Case{5, 3, 3}, Case{2, 3, 2}}) {
    SCOPED_TRACE(c.slots);
    places.clear();
    spawned = 0;
    if (autoSpawn) Engine::Object::Destroy(autoSpawn.get());
    Step(1);
    AutoSpawn({c.slots});
    autoSpawn->Spawn(c.count);
    Advance(0.39);
    EXPECT_EQ(spawned, 0);
    Advance(0.12);
    EXPECT_EQ(spawned, 1);
    Advance(3.0);
    EXPECT_EQ(spawned, c.expected);
    for (auto& p : places) Engine::Object::Destroy(p.root.get());
  }
}

TEST_F(SpawnersTest, AReservedStartPlaceKeepsSpawnsAwayButTakesAHandedOverCustomer) {
  AutoSpawn({3});
  auto reservable = places[0].root->AddComponent<ReservableStub>();
  reservable->reserved = true;
  EXPECT_FALSE(autoSpawn->IsCanSpawn());
  EXPECT_EQ(autoSpawn->GetAllPossibleActorSlots().size(), 1u) << "reservations are not looked at there";
  auto customer = spawner->Spawn();
  EXPECT_TRUE(autoSpawn->TryMoveActorToStartPlace(customer.get()));
  EXPECT_EQ(places[0].slots.front()->Actor(), customer.get());
  EXPECT_EQ(sent, 1);

  places[0].root->SetActive(false);
  auto another = spawner->Spawn();
  EXPECT_FALSE(autoSpawn->TryMoveActorToStartPlace(another.get()));
  EXPECT_FALSE(another->TaskManager()->currentSlot) << "left untouched";
}

// The fill draw: every fillable place stands 1 + weight times; the share is drawn from the range.
TEST_F(SpawnersTest, TheLocationFillPutsCustomersStraightIntoTheirPlaces) {
  struct Case {
    float percent;
    int expectedSpawns;
    int expectedSeated;
  };
  for (const Case& c : {Case{0.0f, 0, 0}, Case{100.0f, 4, 3}}) {
    SCOPED_TRACE(c.percent);
    spawned = 0;
    spawnerGo->SetActive(true);
    spawner->ManualAwake();
    auto fillGo = Engine::GameObject::Create("Fill");
    auto fill = fillGo->AddComponent<Core::Spawners::ActorLocationFillHelper>();
    fill->minMaxFillPercent = Vector2(c.percent, c.percent);
    fill->workSpawners = {spawner};
    std::vector<TestSupport::PlaceParts> fillPlaces;
    for (int slots : {1, 3}) {
      auto parts = TestSupport::BuildPlace({.name = "Fill" + std::to_string(slots), .at = Vector3(slots * 5.0f, 0, 8),
                                            .slots = slots, .areaAndPile = false});
      fill->workPlaces.push_back(parts.root->AddComponent<Core::Spawners::ActorPlaceFillHelper>());
      fillPlaces.push_back(parts);
    }
    int tasks = 0;
    fill->OnSetTask.Add([&](Actor*, InteractablePlace*) { ++tasks; });
    fill->ManualStart();
    Advance(0.45);
    EXPECT_EQ(spawned, 0) << "the fill waits its delay";
    Advance(0.1);
    EXPECT_EQ(spawned, c.expectedSpawns);
    EXPECT_EQ(tasks, c.expectedSpawns);
    Step(3);
    int seated = 0;
    for (auto& p : fillPlaces) {
      for (auto& slot : p.slots) seated += slot->Actor() && slot->Actor()->transform()->position() == slot->transform()->position();
    }
    EXPECT_EQ(seated, c.expectedSeated) << "the surplus went back to the pool";
    for (auto& p : fillPlaces) Engine::Object::Destroy(p.root.get());
    Engine::Object::Destroy(fillGo.get());
    Step(1);
  }
}

TEST_F(SpawnersTest, ABuildingPlacesOneCustomerWithoutATaskEachTimeItIsBuilt) {
  builderGo = Engine::GameObject::Create("Builder");
  builder = builderGo->AddComponent<Core::StuffBuilder>();
  auto go = Engine::GameObject::Create("Builder spawner");
  go->SetActive(false);
  auto listener = go->AddComponent<Core::Spawners::BuilderListenerActorSpawner>();
  listener->builderCallbackEditor = builderGo;
  listener->actorTemplate = spawner->actorTemplate;
  listener->spawnPointsParent = spawner->spawnPointsParent;
  listener->CollectSpawnPoints();
  go->SetActive(true);
  std::vector<Actor*> seen;
  listener->OnActorSpawned().Add([&](Core::Characters::ICharacter* c) { seen.push_back(dynamic_cast<Actor*>(c)); });
  builder->Build();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0]->transform()->parent(), go->transform());
  EXPECT_LT(Engine::Distance(seen[0]->transform()->position(), Vector3(0, 0, -10)), 1e-4f);
  EXPECT_FALSE(seen[0]->TaskManager()->currentTask);
}

}  // namespace
}  // namespace ActorsTest
